/*
 * Plays whole battles to check what a teammate's charged skill does to enemies, HP, orbs and turn
 * order. A test fills `team` and `waves`, which the fixture base holds, and then begins the
 * battle, so both must be set before that call. A skill is fired either through its slot or
 * straight from a hand-written table entry. Damage, HP, buffers and the dimming of the skill
 * button are read once the turn is back. Table-driven tests begin a new battle for each case, so
 * that no damage or buffer carries over.
 */
#include "battle/save/GameSaveManager.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateActiveSkill.h"
#include "battle/skills/TeammateSkillData.h"
#include "battle/team/TeamBattleTest.h"
#include "engine/base/Random.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;

class ActiveSkills : public TeamBattleTest {
protected:
    /// Starts a battle whose fire leader has that skill charged.
    void beginWith(const std::string& code) {
        // Set before `begin()`, which starts the battle from `team`.
        team[0].activeSkill = code;
        begin();
    }
    /// Runs a skill that the table does not hold, as the leader's.
    void runSkillFrom(const Dictionary& entry) {
        // The skill gets a pointer to this local, which lives until the turn is back and so
        // outlasts the whole run.
        const Value skill = entry;
        teammate(0).addChild(createActiveSkill(&teammate(0), &skill))->executeSkill();
        // Without this check, a skill that did nothing at all would pass, because the wait below
        // would find the player's turn already there. A failure here leaves only this helper, and
        // the calling test goes on.
        ASSERT_TRUE(isLocked());
        waitForPlayerTurn();
    }
    // Asks the slot's skill manager whether the button should be dimmed, without opening the
    // dialog.
    bool isDimmed(int slot = 0) {
        return teammate(slot).getActiveSkillManager()->shouldDimActiveDialogButton();
    }
};

// Each case fixes both the damage and the HP left. For `life_drain`, 1500 damage takes the HP from
// 3001 to 3751, a gain of 750 or half the damage; `last_stand` and `blood_pact` spend all but 1
// HP.
TEST_F(ActiveSkills, HitsDealTheirDamageAndHandTheTurnBack) {
    struct Case {
        const char* code;
        int toWood;
        int toDark;
        int teamHP;
    };
    // The leader's attack is 100, both enemies' defence 101, and the team has 3001 of 6000 HP.
    const Case cases[]{
        {"fire_strike", 1500, 0, 3001},     {"water_storm", 400, 900, 3001},
        {"vigour_strike", 6400, 0, 3001},   {"last_stand", 29900, 0, 1},
        {"blood_pact", 3900, 0, 1},         {"piercing_needle", 1000, 0, 3001},
        {"needle_rain", 500, 500, 3001},    {"crushing_weight", 25000, 25000, 3001},
        {"banish_dark", 0, 7900, 3001},     {"life_drain", 1500, 0, 3751},
        {"phoenix_dance", 1900, 900, 3501}, {"twin_stars", 1600, 900, 3001},
        {"first_aid", 0, 0, 3801},          {"healing_spring", 0, 0, 3501},
        {"full_heal", 0, 0, 6000},
    };
    waves = {{TestEnemy{Wood}, TestEnemy{Dark}}};
    for (auto& enemy : waves[0]) enemy.defend = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        beginWith(c.code);
        data().setCurrentHP(3001);
        // Picks the wood enemy as the target, so a single hit such as `fire_strike` must leave the
        // dark one at 0.
        tap(enemy(0).getWorldCentre());
        useSkill(0);
        EXPECT_THAT(damageDealt(), ElementsAre(c.toWood, c.toDark));
        EXPECT_EQ(data().getCurrentHP(), c.teamHP);

        // The save must date from after the skill. An earlier one would still hold 3001 HP and an
        // active skill, and resuming from it would let the player use the skill twice.
        const Ref<GameData> saved = GameSaveManager::getSavedGameData();
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->teammates[0]->isActiveSkillActive);
        EXPECT_EQ(saved->getCurrentHP(), c.teamHP);
    }
}

// Samples each skill six times within one battle and checks the spread only; the exact ends of the
// range are left to the next test.
TEST_F(ActiveSkills, RandomHitsStayBetweenTheirBounds) {
    waves = {{TestEnemy{Light}}};
    for (const auto& [code, least] : {std::pair{"lucky_strike", 300}, {"meteor_shower", 500}}) {
        beginWith(code);
        std::set<int> seen;
        for (int use = 0; use < 6; ++use) {
            // Damage adds up over the battle, so one use is the difference between two readings.
            const int before = damageDealt()[0];
            // The same skill is fired again and again in this battle, so its owner is enabled anew
            // before each use.
            teammate(0).setEnable(true);
            useSkill(0);
            seen.insert(damageDealt()[0] - before);
        }
        // A constant factor would leave one value in the set. Six equal draws from sixteen
        // factors, as from 5 to 20, come about once in a million runs.
        EXPECT_GT(seen.size(), 1u) << code;
        EXPECT_GE(*seen.begin(), least) << code;
        EXPECT_LE(*seen.rbegin(), 2000) << code;
    }
}

// Forces the lowest and the highest draw by choosing the seed. For factors 3 to 20 the bound is
// 18: a draw of 0 gives 3 and 300 damage, a draw of 17 gives 20 and 2000 damage.
TEST_F(ActiveSkills, RandomFactorsReachBothEndsOfTheirRange) {
    // Each use draws its whole factor once, from the uniform generator reduced by modulo.
    const auto seedSoThatNextDrawIs = [](int wanted, int bound) {
        // Tries seeds from 1 upwards until the first draw after seeding is the wanted one.
        std::uint32_t seed = 1;
        while (Random::seed32(seed), Random::below(bound) != wanted) ++seed;
        // The trial used up the draw, so the same seed is set again to make it the next one.
        Random::seed32(seed);
    };
    struct Case {
        const char* code;
        int lowest;
        int highest;
    };
    waves = {{TestEnemy{Light}}};
    for (const Case& c : {Case{"lucky_strike", 3, 20}, Case{"meteor_shower", 5, 20}}) {
        for (const int factor : {c.lowest, c.highest}) {
            SCOPED_TRACE(testing::Message() << c.code << " with " << factor);
            begin();
            const Value* entry =
                TeammateSkillData::sharedInstance().getActiveSkillDataWithSkillID(c.code);
            auto* skill = teammate(0).addChild(createActiveSkill(&teammate(0), entry));
            // Seeded last, after the battle and the skill exist: any draw in between would shift
            // the sequence and change the factor.
            seedSoThatNextDrawIs(factor - c.lowest, c.highest - c.lowest + 1);
            skill->executeLogic();
            waitForPlayerTurn();
            // The leader's attack of 100, neither raised nor cut by the light enemy.
            EXPECT_THAT(damageDealt(), ElementsAre(100 * factor));
        }
    }
}

// Uses the skill, then plays one turn. `war_cry` lifts the usual 400 to 600, `guardian_wall`
// halves the enemy's 100 to 50, and `giant_heart` takes 3000 HP to 6000 before the hit leaves
// 5900. `spring_breeze` runs hearts: 3000 plus 600 healed, less 100, is 3500.
TEST_F(ActiveSkills, BuffersChangeTheNextTurnAndDimTheirSkill) {
    struct Case {
        const char* code;
        char run;
        int toWood;
        int toWater;
        int teamHP;
    };
    // A run of two fire orbs makes the leader and the helper hit the wood enemy for 200 each.
    // Only that enemy attacks, for 100, and the team starts from 3000 HP.
    const Case cases[]{
        {"war_cry", 'F', 600, 0, 2900},          {"beast_rage", 'F', 600, 0, 2900},
        {"sweeping_blows", 'F', 400, 100, 2900}, {"pure_force", 'F', 200, 0, 2900},
        {"guardian_wall", 'F', 400, 0, 2950},    {"fire_ward", 'F', 400, 0, 2900},
        {"thorn_mail", 'F', 1000, 0, 2900},      {"giant_heart", 'F', 400, 0, 5900},
        {"spring_breeze", 'H', 0, 0, 3500},
    };
    // Gives the helper another faction than the leader, so that a boost bound to a faction can
    // raise one of the two attacks alone.
    team[5].faction = Faction::Elf;
    waves = {{attackerOf(Wood), TestEnemy{Water}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        beginWith(c.code);
        data().setCurrentHP(3000);
        EXPECT_FALSE(isDimmed());
        useSkill(0);
        EXPECT_TRUE(isDimmed());
        // One use must leave exactly one buffer, even where it affects several teammates.
        EXPECT_EQ(data().buffersToPlayer.size(), 1u);

        playRun(c.run);
        EXPECT_THAT(damageDealt(), ElementsAre(c.toWood, c.toWater));
        EXPECT_EQ(data().getCurrentHP(), c.teamHP);
    }
}

// Defence 40 turns each attack of 100 into 61, hence 122 for the two. `poison_mist` adds 200 to
// both enemies, giving 322 and 200; `armour_break` lets each attack deal 91, giving 182; `lullaby`
// keeps the enemy from attacking, so no HP is lost.
TEST_F(ActiveSkills, DebuffsChangeTheNextTurnAndDimTheirSkill) {
    struct Case {
        const char* code;
        int toFire;
        int toWater;
        int hpLost;
    };
    // Undisturbed, the two fire teammates hit the fire enemy for 61 each, and it attacks.
    const Case cases[]{
        {"poison_mist", 322, 200, 100}, {"withering_spores", 122, 500, 100},
        {"armour_break", 182, 0, 100},  {"lullaby", 122, 0, 0},
        {"overgrowth", 322, 0, 100},
    };
    waves = {{attackerOf(Fire), TestEnemy{Water}}};
    waves[0][0].defend = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        beginWith(c.code);
        tap(enemy(0).getWorldCentre());
        EXPECT_FALSE(isDimmed());
        useSkill(0);
        // Compares the button with the target's own state, so the two must agree whether or not
        // the skill leaves a debuffer.
        EXPECT_EQ(isDimmed(), enemy(0).haveDebuffer());

        playRun('F');
        EXPECT_THAT(damageDealt(), ElementsAre(c.toFire, c.toWater));
        EXPECT_EQ(6000 - data().getCurrentHP(), c.hpLost);
    }
}

// After the first run the debuffer is gone but the enemy has not yet attacked, and another
// teammate's delay skill must still be dimmed. Only the second run, in which the enemy hits, frees
// it.
TEST_F(ActiveSkills, ATurnDelayDimsTheWholeTeamsUntilTheEnemiesHaveAttacked) {
    team[1].activeSkill = "frozen_hour";
    waves = {{attackerOf(Wood)}};
    beginWith("lullaby");
    useSkill(0);
    playRun('F');
    ASSERT_FALSE(enemy(0).haveDebuffer());
    EXPECT_TRUE(isDimmed(1));
    playRun('F');
    ASSERT_LT(data().getCurrentHP(), 6000);
    EXPECT_FALSE(isDimmed(1));
}

TEST_F(ActiveSkills, OrbSkillsChangeTheBoard) {
    const auto orbsOf = [this](Attribute attribute) {
        return std::ranges::count(data().points, attribute, &GridPoint::gridPointAttribute);
    };
    team[1].activeSkill = "three_colours";
    team[2].activeSkill = "polish_fire";
    team[3].activeSkill = "water_spring";
    beginWith("fire_orbs");

    useSkill(1);
    ASSERT_EQ(orbsOf(Fire) + orbsOf(Water) + orbsOf(Wood), kGridPointCount);
    // Counted before `fire_orbs`, which must turn all the wood to fire and spare the water.
    const auto water = orbsOf(Water);
    useSkill(0);
    EXPECT_EQ(orbsOf(Fire), kGridPointCount - water);
    EXPECT_TRUE(isDimmed(0));
    useSkill(2);
    for (const GridPoint& point : data().points) {
        EXPECT_FLOAT_EQ(point.strengthenFactor, point.gridPointAttribute == Fire ? 0.2f : 0);
    }

    // Only the skill can bring water to a quest that deals none, and it is dimmed there.
    useSkill(3);
    data().setRegenAttributes({Light, Dark, Heart});
    const auto dealsWater = [&] {
        // Wipes out any water left on the board, so that water counted after the turn can only
        // have come with the new orbs.
        for (GridPoint& point : data().points) point.setGridPointAttribute(Dark);
        dragOrbs("FFFFFFFFF");
        waitForPlayerTurn();
        return orbsOf(Water) > 0;
    };
    // New orbs are random, so a second turn is played if the first brings no water.
    EXPECT_TRUE(dealsWater() || dealsWater());
    // With no buffer left, the dimming can only come from the quest's own attributes.
    data().buffersToPlayer.clear();
    EXPECT_TRUE(isDimmed(3));
}

// `fire_lord` doubles the HP of the two fire teammates, 6000 to 8000, while `prism` adds none. The
// trade therefore cuts the HP to 6000, and trading back restores the maximum of 8000 but not the
// HP.
TEST_F(ActiveSkills, ALeaderChangeMovesTheLeaderSkillThereAndBack) {
    team[0].leaderSkill = "fire_lord";
    team[2].leaderSkill = "prism";
    team[0].activeSkill = team[2].activeSkill = team[5].activeSkill = "take_command";
    begin();
    Teammate& first = teammate(0);
    Teammate& deputy = teammate(2);
    // Neither the helper nor the leader whom the player chose has anyone to trade with.
    EXPECT_TRUE(isDimmed(5));
    EXPECT_TRUE(isDimmed(0));
    EXPECT_FALSE(isDimmed(2));
    ASSERT_EQ(data().totalBufferHP, 8000);

    useSkill(2);
    // The references stay with their teammates while the slots change, which shows that the two
    // really swapped places.
    EXPECT_EQ(&teammate(0), &deputy);
    EXPECT_FALSE(isDimmed(0));
    EXPECT_FALSE(isDimmed(2));
    EXPECT_TRUE(deputy.isLeader && !first.isLeader);
    EXPECT_NEAR(deputy.getPositionX(), 56, 0.01);
    EXPECT_NEAR(first.getPositionX(), 266, 0.01);
    EXPECT_EQ(data().getCurrentHP(), 6000);
    EXPECT_TRUE(deputy.getSkillAttributeBar());

    resume();
    teammate(0).setEnable(true);
    useSkill(0);
    EXPECT_EQ(teammate(0).leaderSkillID, "fire_lord");
    EXPECT_EQ(data().totalBufferHP, 8000);
    EXPECT_EQ(data().getCurrentHP(), 6000);
    EXPECT_FALSE(teammate(2).getSkillAttributeBar());
}

// The first wave dies to the skill itself. Ending it twice would skip to wave 3, so three waves
// are set up.
TEST_F(ActiveSkills, ALethalSkillKeepsTheLockAndEndsItsWaveOnce) {
    auto weakling = TestEnemy{Wood};
    weakling.hp = 10;
    for (const char* code : {"life_drain", "phoenix_dance", "twin_stars", "fire_storm"}) {
        SCOPED_TRACE(code);
        waves = {{weakling}, {TestEnemy{Dark}}, {TestEnemy{Dark}}};
        // `twin_stars` hits two enemies, so both need to be weak for the wave to end. The
        // `std::string` makes this compare text, not pointers.
        if (code == std::string("twin_stars")) waves[0].push_back(weakling);
        beginWith(code);
        data().setCurrentHP(100);
        fireSkill(0);
        EXPECT_TRUE(runUntil([this] { return !isLocked(); }));
        EXPECT_EQ(data().currentWave, 2);
        // Gives a late second ending time to show itself.
        runSeconds(5);
        EXPECT_EQ(data().currentWave, 2);
        EXPECT_TRUE(data().mayPlayerMove());
    }
}

// Whatever the entry says, the skill must take the lock and release it. With factors 3 and 2 the
// lower bound wins, 100 times 3 being 300; an entry with no factor still deals 1.
TEST_F(ActiveSkills, OddTableEntriesStillHandTheTurnBack) {
    struct Case {
        const char* what;
        Dictionary entry;
        int damage;
    };
    const Case cases[]{
        {"poison without a target",
         {{"skilltype", "TeammateActivePoisonSkill"}, {"affectedmonsterattributes", Array{"5"}}},
         0},
        {"a volley without a target",
         {{"skilltype", "TeammateActiveMultipleAttackSkill"},
          {"affectedmonsterattributes", Array{"5"}}},
         0},
        {"no new attribute", {{"skilltype", "TeammateActiveMonsterChangeAttributeSkill"}}, 0},
        {"a refused step among unknown ones",
         {{"skilltype", "TeammateActiveCombineSkill"},
          {"combineskills", Array{"nothing", "twin_stars", "last_stand"}}},
         0},
        {"an upper factor below the lower",
         {{"skilltype", "TeammateActiveSingleAttackSkill"},
          {"skillsubtype", "TeammateActiveAttackSkillSingleRandomHurt"},
          {"affectedfactor", "3"},
          {"affectedfactorto", "2"}},
         300},
        {"an attribute that has no automatic target",
         {{"skilltype", "TeammateActiveHPAbsorbSkill"},
          {"affectedfactor", "2"},
          {"affectedteammateattributes", Array{"6"}}},
         200},
        {"no factor", {{"skilltype", "TeammateActiveHPAbsorbSkill"}}, 1},
        {"a maximum HP of 1",
         TeammateSkillData::sharedInstance()
             .getActiveSkillDataWithSkillID("vigour_strike")
             ->asDictionary(),
         6000},
    };
    waves = {{TestEnemy{Light}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        // With both at 1, skills that depend on HP run at their smallest values.
        data().totalBufferHP = 1;
        data().setCurrentHP(1);
        runSkillFrom(c.entry);
        EXPECT_THAT(damageDealt(), ElementsAre(c.damage));
        EXPECT_FALSE(enemy(0).haveDebuffer());
    }
}

// Entry 5 stands for dark here: the unknown subtype is no obstacle, and only the dark enemy is
// poisoned.
TEST_F(ActiveSkills, APoisonOfAnySubtypeGoesByTheListedAttributes) {
    waves = {{TestEnemy{Light}, TestEnemy{Dark}}};
    begin();
    runSkillFrom({{"skilltype", "TeammateActivePoisonSkill"},
                  {"skillsubtype", "Unheard"},
                  {"affectedmonsterattributes", Array{"5"}}});
    EXPECT_FALSE(enemy(0).haveDebuffer());
    EXPECT_TRUE(enemy(1).haveDebuffer());
}

// The first step kills the only enemy of wave 1. The two after it must neither spend HP, as
// `last_stand` otherwise does, nor strike the enemy of wave 2.
TEST_F(ActiveSkills, AHitThatFindsNoEnemyLeftCostsNothing) {
    waves = {{TestEnemy{.hp = 10}}, {TestEnemy{}}, {TestEnemy{}}};
    begin();
    runSkillFrom({{"skilltype", "TeammateActiveCombineSkill"},
                  {"combineskills", Array{"fire_strike", "last_stand", "life_drain"}}});
    EXPECT_EQ(data().currentWave, 2);
    EXPECT_EQ(data().getCurrentHP(), 6000);
    EXPECT_EQ(damageTo(), 0);
}

// Four entries give three buffers: one each for 1 and 2, and one for the -1 itself, which has no
// faction. The 3 behind the mark is not read.
TEST_F(ActiveSkills, ABoostMakesOneBufferForEachEntryUpToTheEndMark) {
    begin();
    runSkillFrom({{"skilltype", "TeammateActiveAttackUpSkill"},
                  {"affectedfactor", "2"},
                  {"affectedteammateattributes", Array{"1", "2", "-1", "3"}}});
    const auto& buffers = data().buffersToPlayer;
    ASSERT_EQ(buffers.size(), 3u);
    EXPECT_THAT(buffers[1].affectedAttributes, ElementsAre(Water));
    EXPECT_THAT(buffers[2].affectedFactions, ElementsAre(Faction::None));
    // The leader matches two of them, and is boosted once.
    EXPECT_EQ(teammate(0).activeSkillBufferAttackFactor, 2);
}

}  // namespace
}  // namespace emberlyn
