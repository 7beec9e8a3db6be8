/*
 * Draws random battles and plays them through simulated touches, checking around each move that
 * the battle is still sound. One generator, seeded from the test parameter, feeds the team, the
 * waves and the moves, so an added or reordered draw changes everything that follows it under that
 * seed. For each battle the test draws a team and waves, and then `playBattle` alternates one
 * random move with a wait for the turn. That loop ends when the battle is decided or a check
 * fails.
 */
#include <random>

#include "battle/team/TeamBattleTest.h"
#include "battle_scene/team/ActiveSkillAlert.h"
#include "engine/base/Random.h"

namespace emberlyn {
namespace {

/// Plays whole battles without a plan, with teams and enemies drawn from all the skill tables. Its
/// parameter is the seed. Whatever it does, the battle must keep coming back to the player.
class RandomPlayer : public TeamBattleTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to bound - 1. The bound must be positive: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number.
    int below(int bound) { return static_cast<int>(dice_() % bound); }
    int between(int low, int high) { return low + below(high - low + 1); }

    // The table must have an entry, or the bound passed to `below` would be zero. The code is
    // returned as a copy, since the table goes when the function ends.
    std::string anyCode(const std::string& file) {
        const Dictionary table = skillTable(file);
        return (table.begin() + below(static_cast<int>(table.size())))->first;
    }

    void drawTeam() {
        for (std::size_t slot = 0; slot < team.size(); ++slot) {
            TestTeammate& member = team[slot];
            member = memberOf(static_cast<Attribute>(between(1, 5)));
            member.faction = static_cast<Faction>(between(1, 7));
            member.recovery = between(-20, 100);
            member.leaderSkill = anyCode("leaderskill.plist");
            member.activeSkill = anyCode("activeskill.plist");
            member.coolDown = below(3);
            // Empties about one slot in ten after its member is drawn. Slot 0 is exempt, so a team
            // has at least its leader.
            if (slot > 0 && below(10) == 0) member = {Attribute::None};
        }
        team.back().isFriend = below(4) > 0;
    }

    void drawWaves() {
        // Fresh waves drop what the last battle drew, so an enemy that gets no drop or preemptive
        // skill below has the default and not an old one.
        waves.assign(between(2, 3), {});
        for (auto& wave : waves) {
            wave.resize(between(1, 4));
            for (auto& enemy : wave) {
                enemy.attribute = static_cast<Attribute>(between(1, 5));
                enemy.kind = between(1, 60);
                enemy.hp = between(1, 2000);
                enemy.attack = between(50, 900);
                enemy.defend = below(60);
                enemy.coolDown = between(1, 3);
                enemy.credit = below(2) * 40;
                if (below(4) == 0) enemy.drop = "1";
                enemy.eSkills = "[0-100]ESkill_0_0:50," + anyCode("enemyskill.plist") + ":50";
                if (below(4) == 0) enemy.pSkills = anyCode("preemptiveskill.plist") + ":-1";
            }
        }
    }

    /// Wanders from orb to orb, mostly to one of the same colour, and sometimes jumps.
    void dragAtRandom() {
        const auto& points = data().points;
        const GridPoint* at = &points[below(kGridPointCount)];
        touchDown(at->pointPosition);
        for (int steps = between(1, 12); steps > 0; --steps) {
            const GridPoint* next = &points[below(kGridPointCount)];
            // A near orb replaces the choice on each try, and one of the same colour ends the
            // search. If 30 tries find no colour match, the last near orb stays. If they find no
            // near orb either, the orb drawn first stays, however far it is: that is the jump.
            for (int tries = 0; tries < 30; ++tries) {
                const GridPoint* other = &points[below(kGridPointCount)];
                if (other == at || (other->pointPosition - at->pointPosition).length() > 130)
                    continue;
                next = other;
                if (next->gridPointAttribute == at->gridPointAttribute) break;
            }
            at = next;
            touchMove(at->pointPosition + Point(between(-9, 9), between(-9, 9)));
            runFrames(below(8) == 0 ? 45 : 2);
        }
        touchUp(at->pointPosition);
        runFrames();
    }

    void tryASkill() {
        tap(teammate(below(6)).getPosition());
        if (!find<ActiveSkillAlert>()) return;
        // Even when the skill can be used, one time in eight the alert is closed instead.
        const bool use = findButton(kUseButton) && below(8) > 0;
        press(use ? kUseButton : kCloseButton);
        waitUntil(
            "the alert to close", [this] { return !find<ActiveSkillAlert>(); }, 1);
        // Impatient taps skip the show, and must do no harm after it.
        for (int taps = below(4); taps > 0 && isLocked(); --taps)
            tap(Point(below(640), below(1000)));
    }

    void move() {
        // Of ten equally likely numbers, 0 to 4 try a skill, 5 taps an enemy and 6 to 9 drag.
        const int choice = below(10);
        if (choice < 5) {
            tryASkill();
        } else if (choice < 6) {
            const auto alive = game().getMonsterLayer()->getAllAliveMonsters();
            // `playBattle` has just asserted that an enemy is alive, so the list has an entry to
            // pick.
            tap(alive[below(static_cast<int>(alive.size()))]->getWorldCentre());
        } else {
            dragAtRandom();
        }
    }

    void playBattle() {
        begin();
        for (int moves = 0; !isDecided(); ++moves) {
            // A failed assertion leaves only this function. The test's own loop looks at
            // `HasFailure` to stop before the next battle.
            ASSERT_LT(moves, 1000) << "the battle does not end";
            ASSERT_GT(game().getMonsterLayer()->aliveMonstersCount(), 0);
            ASSERT_THAT(data().getCurrentHP(),
                        testing::AllOf(testing::Gt(0), testing::Le(data().totalBufferHP)));
            if (below(15) == 0) resume();
            const int wave = data().currentWave;
            move();
            waitUntil(
                "the turn to come back", [this] { return isDecided() || isPlayersTurn(); }, 90);
            // No move reaches into the next wave, so it ends one wave at the most.
            const bool won = data().gameState == GameState::QuestWon;
            // Starting in wave 1, a move may end in wave 2, or win in wave 1, which counts as 1 +
            // 1. Winning in wave 2 would count as 3 and fail, as a whole wave went by without a
            // turn.
            ASSERT_LE(data().currentWave + (won ? 1 : 0), wave + 1) << "a wave was skipped";
        }
    }

    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayer, NeverCrashesAndNeverWaitsForGood) {
    // The game's own generators are seeded once for all eight battles, so a late battle repeats
    // only if those before it are played too.
    Random::seed32(GetParam());
    Random::seed48(GetParam());
    for (int battle = 0; battle < 8 && !HasFailure(); ++battle) {
        SCOPED_TRACE(testing::Message() << "battle " << battle);
        drawTeam();
        drawWaves();
        playBattle();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(0, 8));

}  // namespace
}  // namespace emberlyn
