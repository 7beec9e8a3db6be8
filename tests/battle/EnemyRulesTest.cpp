/*
 * Checks the rules that decide what an enemy does and what its hit costs, without playing a battle
 * scene. Most tests feed a schedule text to a throwaway Monster through choice or preemptiveChoice
 * and compare the skill name that comes back with the one the board and HP of the shared GameData
 * should allow. Others build small skill tables from dictionaries, or call the draw, damage and
 * cool-down functions directly. The data starts at 1000 of 1000 HP with 23 fire orbs, and a test
 * that needs another situation changes it between two calls.
 */
#include "battle/enemies/EnemyRules.h"

#include <algorithm>
#include <climits>
#include <map>

#include "battle/GameData.h"
#include "battle/enemies/ESkillManager.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/PSkillManager.h"
#include "engine/services/PropertyList.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using namespace enemy_rules;
using testing::ElementsAre;

/// A team at full HP in front of a board of fire orbs.
class EnemyRulesTest : public StageTest {
protected:
    EnemyRulesTest() {
        data->totalBufferHP = 1000;
        data->setCurrentHP(1000);
        data->points.resize(23);
        for (GridPoint& point : data->points) point.setGridPointAttribute(Attribute::Fire);
    }

    // The monster's maximum HP is 100, so hp reads directly as the percentage that the bands of
    // the schedule are compared with.
    std::string choice(const std::string& schedule, int hp = 100, const std::string& used = "") {
        const auto monster =
            Monster::create({.hp = 100, .eSkillInfo = schedule, .usedESkillInfo = used});
        monster->setCurrentHP(hp);
        return suggestESkill(*monster, *data);
    }

    // Gives an empty name when no entry can be used, whereas choice falls back to kDefaultESkill.
    std::string preemptiveChoice(const std::string& schedule,
                                 const PSkillManager& table = PSkillManager::getInstance()) {
        return suggestPSkill(*Monster::create({.hp = 100, .pSkillInfo = schedule}), *data, table);
    }

    Ref<GameData> data = GameData::create();
};

TEST_F(EnemyRulesTest, SchedulesAreRead) {
    // A round bracket leaves its bound out and a square one includes it. The upper bound 30.5
    // therefore holds 30 but not 31, and 0 is outside the first band. The semicolon at the end
    // adds no third packet.
    const auto packets = ESkillPacket::sToESkillPacketList("(0-30.5]A:-1,B:0;[0-0)C:70;");
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_THAT(packets[0].skills, ElementsAre(ScheduledSkill{"A", -1}, ScheduledSkill{"B", 0}));
    EXPECT_FALSE(packets[0].holds(0));
    EXPECT_TRUE(packets[0].holds(30));
    EXPECT_FALSE(packets[0].holds(31));
    EXPECT_TRUE(packets[1].isLowerInclusive);
    EXPECT_FALSE(packets[1].isUpperInclusive);

    const auto preemptive = PSkillPacket::sToPSkillPacketList("A:5,B:-1");
    ASSERT_EQ(preemptive.size(), 2u);
    EXPECT_EQ(preemptive[1], (ScheduledSkill{"B", -1}));
}

TEST_F(EnemyRulesTest, AnyErrorEmptiesTheWholeSchedule) {
    const std::pair<std::string, std::string> cases[] = {
        {"0-100]A:1", "incorrect format of [ or ]"}, {"[]A:1", "incorrect format of [ or ]"},
        {"[100]A:1", "incorrect format of range"},   {"[-5-9]A:1", "incorrect format of range"},
        {"[low-9]A:1", "incorrect range number"},    {"[60-40]A:1", "incorrect range number"},
        {"[0-9]A", "incorrect eskill format"},       {"[0-9]A:1,:2", "incorrect eskill format"},
        {"[0-9]A:x", "incorrect ratio number"},
    };
    // Each faulty band follows a sound one, so an empty result shows that bands already read are
    // thrown away too. In "[-5-9]" the minus sign counts as a separator, which makes it an error
    // of format, while "[60-40]" has the right form and fails on its numbers.
    for (const auto& [text, message] : cases) {
        EXPECT_TRUE(ESkillPacket::sToESkillPacketList("[0-100]Good:1;" + text).empty()) << text;
        EXPECT_TRUE(logged(message)) << text;
    }
    EXPECT_TRUE(PSkillPacket::sToPSkillPacketList("A:1,B").empty());
    EXPECT_TRUE(logged("incorrect pskill format"));
}

TEST_F(EnemyRulesTest, ThePackagedTablesLoadToTheirEnd) {
    const auto enemy = PropertyList::readDictionary("enemyskill.plist").value();
    // Reading stops at a bad entry, so a single mistake in the packaged file would leave the names
    // behind it without a skill. Looking up each name finds both that and a misspelt type.
    for (const auto& [name, entry] : enemy) {
        const ESkill* skill = ESkillManager::getInstance().getESkill(name);
        EXPECT_TRUE(skill && !std::holds_alternative<UnknownESkill>(skill->kind)) << name;
    }
    const auto preemptive = PropertyList::readDictionary("preemptiveskill.plist").value();
    for (const auto& [name, entry] : preemptive) {
        const PSkill* skill = PSkillManager::getInstance().getPSkill(name);
        EXPECT_TRUE(skill && !std::holds_alternative<UnknownPSkill>(skill->kind)) << name;
    }
    EXPECT_NE(ESkillManager::getInstance().getESkill(kDefaultESkill), nullptr);
}

TEST_F(EnemyRulesTest, ATableEndsAtItsFirstBadEntry) {
    allowLog("lacks a key");
    const auto entry = [](const char* type) {
        return Dictionary{{"description", "x"}, {"type", type}, {"isUseOnceOnly", false}};
    };
    // The order of the entries matters: sorted by name, "late" would be read before the entry that
    // ends the table. A type nobody knows does not end it, but a missing key does, and "late" is
    // lost although nothing is wrong with it.
    const ESkillManager table(Dictionary{
        {"odd", entry("dance")}, {"noFactor", entry("big_hit")}, {"late", entry("rest")}});
    EXPECT_NE(table.getESkill("odd"), nullptr);
    EXPECT_EQ(table.getESkill("noFactor"), nullptr);
    EXPECT_EQ(table.getESkill("late"), nullptr);
}

TEST_F(EnemyRulesTest, OnlyTheFirstBandThatHoldsTheHPCounts) {
    const std::string bands = "[0-50]ESkill_2_1:1;(50-99]ESkill_3_1:1";
    EXPECT_EQ(choice(bands, 50), "ESkill_2_1");
    EXPECT_EQ(choice(bands, 51), "ESkill_3_1");
    // 100 lies in neither band, since the second stops at 99.
    EXPECT_EQ(choice(bands, 100), kDefaultESkill);
    // The first band holds the HP but names no usable skill. The second is not tried in its place.
    EXPECT_EQ(choice("[0-100]Unknown:1;[0-100]ESkill_2_1:1"), kDefaultESkill);
    // A weight of -1 means the skill is taken without a draw. It goes before a weight of 900, and
    // the first of two such entries wins.
    EXPECT_EQ(choice("[0-100]ESkill_2_1:900,ESkill_3_1:-1,ESkill_1_1:-1"), "ESkill_3_1");
}

TEST_F(EnemyRulesTest, SkillsThatWouldDoNothingArePassedOver) {
    data->addBufferToPlayer(BufferToPlayer::createTileRegenBuffer("", 2, 50, {Attribute::Fire}));
    // Used once already, healing itself, changing water, healing the player, regenerating orbs.
    for (const std::string name :
         {"ESkill_2_3", "ESkill_4_1", "ESkill_5_2", "ESkill_6_1", "ESkill_7_1"}) {
        // With -1 the tried skill would be certain if it were usable, so ESkill_1_1 can come up
        // only when the other was passed over. ESkill_1_1 is itself in the used list and still
        // chosen, because having been used rules out only skills meant for one use.
        EXPECT_EQ(choice("[0-100]" + name + ":-1,ESkill_1_1:1", 100, "ESkill_1_1,ESkill_2_3"),
                  "ESkill_1_1");
    }
    // Down to the HP it has, healing, changing water, an all-fire-and-water board, regenerating.
    for (const std::string name :
         {"Unknown", "PSkill_2_3", "PSkill_4_1", "PSkill_5_2", "PSkill_6_4", "PSkill_7_1"}) {
        EXPECT_EQ(preemptiveChoice(name + ":-1"), "");
    }
    // This one brings the team down to half its maximum. That is a change at 1000 HP, but at 500
    // there is nothing left to take.
    EXPECT_EQ(preemptiveChoice("PSkill_3_2:-1"), "PSkill_3_2");
    data->setCurrentHP(500);
    EXPECT_EQ(preemptiveChoice("PSkill_3_2:-1"), "");
}

TEST_F(EnemyRulesTest, PreemptiveEntriesThatWouldKillOrEmptyTheBoardAreDropped) {
    const struct {
        const char* type;
        const char* key;
        Value value;
        bool kept;
    } cases[] = {
        {"p_hp_to_amount", "amount", "1", true},
        {"p_hp_to_amount", "amount", "0", false},
        {"p_hp_to_amount", "amount", "-5", false},
        {"p_hp_to_ratio", "ratio", "0", false},
        {"p_all_orbs_change", "changeToList", Array{"2"}, true},
        {"p_all_orbs_change", "changeToList", Array{}, false},
        {"p_all_orbs_change", "noList", "", false},
    };
    // Both entries are certain and the first usable one wins, so "next" as the answer means that
    // "tried" was dropped. The smallest amount kept is 1, as 0 would kill the team. An entry with
    // no "changeToList" at all is dropped as well, yet it does not end the table, since "next"
    // behind it is still found.
    for (const auto& c : cases) {
        const PSkillManager table(Dictionary{
            {"tried", Dictionary{{"description", "x"}, {"type", c.type}, {c.key, c.value}}},
            {"next", Dictionary{{"description", "x"}, {"type", "p_rest"}}}});
        // The loop variable refers to the array element itself, so the pointer difference is the
        // index of the case.
        EXPECT_EQ(preemptiveChoice("tried:-1,next:-1", table), c.kept ? "tried" : "next")
            << "case " << &c - cases;
    }
}

TEST_F(EnemyRulesTest, AMissingDefaultSkillOrAnUnknownTypeIsANormalAttack) {
    const ESkillManager table(Dictionary{
        {"odd", Dictionary{{"description", "x"}, {"type", "dance"}, {"isUseOnceOnly", false}}}});
    for (const char* name : {kDefaultESkill, "odd"}) {
        EXPECT_TRUE(std::holds_alternative<NormalAttackESkill>(eSkillNamed(name, table).kind))
            << name;
    }
}

TEST_F(EnemyRulesTest, TheDrawFollowsTheWeights) {
    std::map<std::string, int> drawn;
    // The weights add up to 4, so "rare" should come in 1000 of 4000 draws. The standard deviation
    // is about 27, which the tolerance of 100 covers more than three times. That the two others
    // make up all 4000 shows that a weight of 0 is never drawn.
    for (int i = 0; i < 4000; ++i) ++drawn[drawSkill({{"rare", 1}, {"never", 0}, {"common", 3}})];
    EXPECT_NEAR(drawn["rare"], 1000, 100);
    EXPECT_EQ(drawn["rare"] + drawn["common"], 4000);
    EXPECT_EQ(drawSkill({{"never", 0}}), "");

    // A table's weights saturate; the draw must neither overflow nor come up empty.
    drawn.clear();
    for (int i = 0; i < 4000; ++i) {
        // The weights add up to about 6.4 billion, more than 32 bits can hold. Beside the three
        // large ones the 6 hardly counts, so "d" should get a third of the draws, about 1333.
        ++drawn[drawSkill({{"a", 6}, {"b", INT_MAX}, {"c", INT_MAX}, {"d", INT_MAX}})];
    }
    EXPECT_EQ(drawn[""], 0);
    EXPECT_NEAR(drawn["d"], 1333, 150);
}

TEST_F(EnemyRulesTest, ReductionsApplyOneAfterTheOther) {
    using enum LeaderSkillSubType;
    const auto attacker = Monster::create({.hp = 1, .attribute = Attribute::Water});
    const auto hit = [&](std::vector<LeaderGuard> guards) {
        return reducedDamage(1000, *attacker, guards, *data);
    };
    // Each guard takes its share of what the one before left: 1000 becomes 500, then 250. The
    // full-HP guard counts because the team has 1000 of 1000.
    EXPECT_EQ(hit({{HurtReduceAllHurt, 50}, {HurtReduceAllHurtHPFull, 50}}), 250);
    // The guard marked false is passed over, so only the quarter comes off.
    EXPECT_EQ(hit({{HurtReduceSingleAttribute, 50, false}, {HurtReduceSingleAttribute, 25, true}}),
              750);
    // One HP short of full switches the full-HP guard off, and FightingWill does not reduce
    // damage, so the hit stays whole.
    data->setCurrentHP(999);
    EXPECT_EQ(hit({{HurtReduceAllHurtHPFull, 50}, {FightingWill, 50}}), 1000);
    // A buffer against the attacker's attribute multiplies with the leader's guard in the same
    // way: half of half is 250.
    data->addBufferToPlayer(BufferToPlayer::createHurtReduceBuffer("", 2, 50, {Attribute::Water}));
    EXPECT_EQ(hit({{HurtReduceAllHurt, 50}}), 250);
}

TEST_F(EnemyRulesTest, FightingWillNeedsEnoughHPBeforeTheHit) {
    const LeaderGuard guards[] = {{LeaderSkillSubType::FightingWill, 70},
                                  {LeaderSkillSubType::FightingWill, 20}};
    // 200 of 1000 is exactly 20 percent, which is enough. The guard that asks for 70 fails first,
    // and the next must still be tried. A hit of 150 leaves 50 as usual, and one of 200 leaves 1
    // instead of 0. At 190, or 19 percent, neither guard helps.
    data->setCurrentHP(200);
    EXPECT_EQ(hpAfterHit(150, guards, *data), 50);
    EXPECT_EQ(hpAfterHit(200, guards, *data), 1);
    EXPECT_EQ(hpAfterHit(200, {}, *data), 0);
    data->setCurrentHP(190);
    EXPECT_EQ(hpAfterHit(5000, guards, *data), 0);
}

TEST_F(EnemyRulesTest, AnEnemyAttacksWhenItsCounterRunsOut) {
    for (const auto& [initial, expected] :
         {std::pair(2, ".A..A.."), {1, "A..A..A"}, {0, "A..A..A"}}) {
        const auto monster = Monster::create({.hp = 1, .initialCoolDown = initial, .coolDown = 3});
        std::string turns;
        // Each pass is one turn: count down, note whether the monster attacks, then ready the
        // counter for the next turn. Starting at 2, it waits once, attacks, and then attacks every
        // third turn. A start of 0 acts like 1 and must not take the counter below zero.
        while (turns.size() < 7) {
            monster->updateCoolDown();
            turns += monster->willAttack ? 'A' : '.';
            EXPECT_GE(monster->getCoolDownToAttackLeft(), 0);
            monster->newTurnStartMonsterCoolDownUpdate();
        }
        EXPECT_EQ(turns, expected);
    }
}

TEST_F(EnemyRulesTest, ADropIsCollectedOnce) {
    EXPECT_FALSE(Monster::create({.hp = 10})->canCapture);
    // Credit alone is enough to make an enemy worth collecting.
    const auto monster = Monster::create({.hp = 10, .credit = 1});
    monster->reduceHPBy(99);
    EXPECT_EQ(monster->getCurrentHP(), 0);
    EXPECT_EQ(monster->captureStatus, CaptureStatus::Running);
    monster->captureStatus = CaptureStatus::Done;
    // A further hit on a dead enemy must not start the collection again, or its reward would be
    // given twice.
    monster->reduceHPBy(1);
    EXPECT_EQ(monster->captureStatus, CaptureStatus::Done);
}

}  // namespace
}  // namespace emberlyn
