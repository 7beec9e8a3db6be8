#include "battle/BattleNotifications.h"
#include "battle/board/TeamHPBar.h"
#include "battle/save/GameSaveManager.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateLeaderSkill.h"
#include "battle/team/TeamBattleTest.h"
#include "battle/team/TeammateSkillAttributeBar.h"
#include "ui/IndividualPopup.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;
using LeaderSkills = TeamBattleTest;

TEST_F(LeaderSkills, EachChangesATurnAsItSays) {
    struct Case {
        const char* code;
        int hpBefore;
        char run;
        int damage;
        int hpAfter;
    };
    // Undisturbed, two fire orbs deal 200 to the enemy, and it takes 100 of the team's 6000 HP.
    const Case cases[]{
        {"fire_might", 6000, 'F', 300, 5900},     {"water_might", 6000, 'F', 200, 5900},
        {"beast_banner", 6000, 'F', 400, 5900},   {"elf_banner", 6000, 'F', 200, 5900},
        {"kindred_bond", 6000, 'W', 130, 5900},   {"kindred_care", 3000, 'H', 0, 3300},
        {"desperate_fury", 1790, 'F', 600, 1690}, {"desperate_fury", 1810, 'F', 200, 1710},
        {"high_spirits", 4810, 'F', 400, 4710},   {"high_spirits", 4790, 'F', 200, 4690},
        {"follow_up", 6000, 'F', 400, 5900},      {"riposte", 6000, 'F', 300, 5900},
        {"light_guard", 6000, 'F', 200, 5950},    {"dark_guard", 6000, 'F', 200, 5900},
        {"iron_wall", 3000, 'F', 200, 2925},      {"flawless_guard", 6000, 'F', 200, 5961},
        {"flawless_guard", 5999, 'F', 200, 5899}, {"gentle_rain", 3000, 'F', 200, 3050},
    };
    waves = {{attackerOf(Light)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.hpBefore);
        team[0].leaderSkill = c.code;
        begin();
        setTeamHP(c.hpBefore);
        playRun(c.run);
        EXPECT_THAT(damageDealt(), ElementsAre(c.damage));
        EXPECT_EQ(data().getCurrentHP(), c.hpAfter);
    }
}

TEST_F(LeaderSkills, ABonusForLowHPIsGivenOnceAndTakenBack) {
    team[0].leaderSkill = "desperate_fury";
    begin();
    for (const auto& [hp, factor] : {std::pair{1000, 3}, {500, 3}, {3000, 1}}) {
        setTeamHP(hp);
        EXPECT_EQ(teammate(3).leaderSkillBufferAttackFactor, factor) << hp;
    }
}

TEST_F(LeaderSkills, ABonusForATurnsRunsLastsForThatTurn) {
    struct Case {
        const char* code;
        const char* orbs;
        bool met;
    };
    const Case cases[]{
        {"three_elements", "FFWWGG", true}, {"three_elements", "FFWWLL", false},
        {"prism", "FFWWLL", true},          {"prism", "FFWWHH", false},
        {"prism", "FFWWDD", false},  // Nobody is dark.
        {"combo_rhythm", "FFHHFF", true},   {"combo_master", "FFHH", false},
    };
    team[4] = {None};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << (c.met ? " met" : " missed"));
        team[0].leaderSkill = c.code;
        begin();
        dragOrbs(c.orbs);
        waitUntil("the attack", [&] { return data().gameState == GameState::TeammatesAttacking; });
        // Combos alone add 15 per cent each, and the least of these bonuses doubles.
        EXPECT_EQ(teammate(0).totalAttack >= 2 * teammate(0).attributeAttack, c.met);
        EXPECT_EQ(teammate(0).leaderSkillBufferAttackFactor, 1);
        waitForPlayerTurn();
    }
}

/// Leader skills that raise the HP and the attack of the whole team on a condition. No packaged
/// skill does, but a table that replaces them may: these take the packaged table's place while a
/// test runs.
class HPBonuses : public TeamBattleTest {
protected:
    static Dictionary bonus(const char* subType, const char* factor, const char* condition,
                            Array abilities = {"2", "1"}) {
        return ReplacedSkillTables::leaderBonus(subType, factor, condition, std::move(abilities));
    }

    static constexpr char kBelow[] = "TeammateLeaderAttributeSkillBufferWithHPConditionSmallerThan";
    static constexpr char kAtLeast[] =
        "TeammateLeaderAttributeSkillBufferWithHPConditionEqualBiggerThan";
    static constexpr char kLasting[] = "TeammateLeaderSkillAttributeSingle";

    void lead(const char* leader, const char* helper = "") {
        team[0].leaderSkill = leader;
        team[5].leaderSkill = helper;
        team[5].isFriend = !team[5].leaderSkill.empty();
    }

    /// A leader and a helper, each named by its skill.
    struct Leaders {
        const char* leader;
        const char* helper = "";
    };

    void beginLedBy(const Leaders& leaders) {
        lead(leaders.leader, leaders.helper);
        begin();
    }

    /// Saves the battle, gives `skill` another bonus in the table, and resumes from the save.
    void saveAndResumeWith(const char* skill, Dictionary changed) {
        GameSaveManager::saveGameWithData(&data());
        Dictionary table = skillTable("leaderskill.plist");
        table.set(skill, std::move(changed));
        replaceSkillTable("leaderskill.plist", table);
        resume();
    }

    void SetUp() override {
        Dictionary table = skillTable("leaderskill.plist");
        table.set("last_stand", bonus(kBelow, "3", "30"));
        table.set("back_to_the_wall", bonus(kBelow, "2", "50"));
        table.set("high_heart", bonus(kAtLeast, "2", "80"));
        table.set("bold_heart", bonus(kAtLeast, "1.5", "50"));
        table.set("steady_heart", bonus("TeammateLeaderSkillAttributeSingle", "2", "0"));
        table.set("combo_heart",
                  bonus("TeammateLeaderAttributeSkillBufferWithComboQuantity", "2", "3"));
        // Tables as a content maker might write them: factors under 1, an ability listed twice.
        table.set("cornered", bonus(kBelow, "0.9", "50", {"1"}));
        table.set("twice_cornered", bonus(kBelow, "0.9", "50", {"1", "1"}));
        table.set("low_surge", bonus(kBelow, "1.5", "50", {"1"}));
        table.set("wary", bonus(kBelow, "2", "60"));
        table.set("guarded", bonus(kBelow, "2", "70", {"1"}));
        table.set("wary_shrink", bonus(kBelow, "0.9", "70", {"1"}));
        table.set("steady_heal", bonus(kLasting, "2", "0", {"4"}));
        table.set("twice_steady", bonus(kLasting, "1.5", "0", {"1", "1"}));
        table.set("brave_heart", bonus(kAtLeast, "2", "50"));
        table.set("proud_heart", bonus(kAtLeast, "0.9", "100", {"1"}));
        table.set("deep_cut", bonus(kBelow, "0.4", "50", {"1", "2"}));
        table.set("twice_bold", bonus(kAtLeast, "1.5", "40", {"1", "2", "1"}));
        table.set("sharp_edge", bonus(kAtLeast, "2", "50", {"2"}));
        table.set("firm_heart", bonus(kAtLeast, "2", "50", {"1"}));
        replaceSkillTable("leaderskill.plist", table);
    }

    struct Settling {
        int busiestFrame = 0;  ///< The most HP reports that one frame carried.
        int maximumChanges = 0;
    };

    /// Sets the HP as a hit or a heal does, and watches two seconds of frames. It stops early at a
    /// busy frame: bonuses that switch each other on and off report more at every frame.
    Settling changeHP(int hp) {
        data().setCurrentHP(hp);
        panel().updateHPBarWithHP(hp);
        Settling settling;
        int maximum = data().totalBufferHP;
        for (int frame = 0; frame < 80 && settling.busiestFrame <= 10; ++frame) {
            reports_ = 0;
            runFrames();
            settling.busiestFrame = std::max(settling.busiestFrame, reports_);
            if (data().totalBufferHP != maximum) ++settling.maximumChanges;
            maximum = data().totalBufferHP;
        }
        return settling;
    }

    /// However the table is written, a change of HP gives at most one report a frame and moves
    /// the maximum at most once.
    static void expectSettled(const Settling& settling) {
        EXPECT_LE(settling.busiestFrame, 1);
        EXPECT_LE(settling.maximumChanges, 1);
    }

    int reports_ = 0;
    std::vector<int> reported_;  ///< Every per cent that the HP bar has reported.
    const Subscription counter_ = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kHPPercentageDidChange, [this](const Value& payload) {
            ++reports_;
            reported_.push_back(payload[battle_notification::kPercentageKey].asInt());
        });
};

TEST_F(HPBonuses, FillTheHPOnlyAtTheStartOfANewBattle) {
    // Below 30 per cent the team's HP is tripled, and the HP stays as it was.
    team[0].leaderSkill = "last_stand";
    begin();
    EXPECT_EQ(data().totalBufferHP, 6000);
    EXPECT_LE(changeHP(1500).maximumChanges, 1);
    EXPECT_EQ(data().totalBufferHP, 18000);
    EXPECT_EQ(data().getCurrentHP(), 1500);

    // From 80 per cent it is doubled: at once in a new battle, which starts full.
    team[0].leaderSkill = "high_heart";
    begin();
    EXPECT_EQ(data().totalBufferHP, 12000);
    EXPECT_EQ(data().getCurrentHP(), 12000);
    EXPECT_EQ(changeHP(12000).maximumChanges, 0);

    // A turn of three runs doubles it for that turn.
    team[0].leaderSkill = "combo_heart";
    begin();
    setTeamHP(3000);
    dragOrbs("FFWWGG");
    waitUntil("the attack", [&] { return data().gameState == GameState::TeammatesAttacking; });
    EXPECT_EQ(data().totalBufferHP, 6000);
    EXPECT_EQ(data().getCurrentHP(), 3000);
}

TEST_F(HPBonuses, OppositeConditionsSettleAfterAHit) {
    // The leader doubles the HP from 80 per cent, the helper below 50.
    team[0].leaderSkill = "high_heart";
    team[5].leaderSkill = "back_to_the_wall";
    team[5].isFriend = true;
    begin();
    ASSERT_EQ(data().totalBufferHP, 12000);
    struct Case {
        int hp;
        int maximum;
    };
    // 5400 is 90 per cent of the team's own 6000 HP, and 45 per cent of the 12000 that the
    // leader gives it. From 12000 of 24000 the helper's bonus is off again.
    for (const Case& c : {Case{5400, 24000}, {12000, 12000}, {5400, 24000}}) {
        SCOPED_TRACE(c.hp);
        const Settling settling = changeHP(c.hp);
        ASSERT_LE(settling.busiestFrame, 1);
        EXPECT_LE(settling.maximumChanges, 1);
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.hp);
        EXPECT_EQ(teammate(2).leaderSkillBufferAttackFactor, c.maximum / 6000);
        if (c.maximum == 24000) screenshot("both_hp_bonuses_on");
    }
}

TEST_F(HPBonuses, ABonusForHighHPFollowsEachChangeOfTheHP) {
    team[0].leaderSkill = "bold_heart";
    begin();
    struct Case {
        int hp;
        bool on;
    };
    // Half of the team's own 6000 HP, whether the bonus of 1.5 is on or not.
    for (const Case& c : {Case{3100, true}, {3000, true}, {2999, false}, {3000, true}}) {
        SCOPED_TRACE(c.hp);
        changeHP(c.hp);
        EXPECT_EQ(data().totalBufferHP, c.on ? 9000 : 6000);
        EXPECT_EQ(data().getCurrentHP(), c.hp);
        EXPECT_EQ(teammate(1).leaderSkillBufferAttackFactor, c.on ? 1.5f : 1);
    }
}

TEST_F(HPBonuses, ABonusForLowHPLastsUntilTheBarShowsItsCondition) {
    team[0].leaderSkill = "last_stand";
    begin();
    struct Case {
        int hp;
        bool on;
    };
    // 2500 shows as 14 per cent of the tripled 18000, and 5400 as 30.
    for (const Case& c : {Case{1500, true},
                          {2500, true},
                          {5399, true},
                          {5400, false},
                          {2500, false},
                          {1799, true}}) {
        SCOPED_TRACE(c.hp);
        EXPECT_LE(changeHP(c.hp).maximumChanges, 1);
        EXPECT_EQ(data().totalBufferHP, c.on ? 18000 : 6000);
        EXPECT_EQ(data().getCurrentHP(), c.hp);
    }
}

TEST_F(HPBonuses, AResumedBattleKeepsTheBonusesWhoseConditionsHold) {
    struct Case {
        const char* leader;
        const char* helper;
        std::vector<int> hps;  ///< In the order the battle met them.
        int maximum;
        float factor;  ///< Of every teammate's attack and HP.
    };
    const Case cases[]{
        {"bold_heart", "", {3500}, 9000, 1.5f},
        {"bold_heart", "", {8000}, 9000, 1.5f},
        {"bold_heart", "", {2900}, 6000, 1},
        {"last_stand", "", {1500, 2500}, 18000, 3},
        {"last_stand", "", {2500}, 6000, 1},
        {"high_heart", "back_to_the_wall", {5400}, 24000, 4},
        // The leader's lasting bonus alone gives 12000.
        {"steady_heart", "bold_heart", {15000}, 18000, 3},
        // Two thirds of the team's base HP, but a third of the maximum with the lasting bonus.
        {"steady_heart", "bold_heart", {4000}, 12000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.leader << " and '" << c.helper << "' at " << c.hps.back());
        team[0].leaderSkill = c.leader;
        team[5].leaderSkill = c.helper;
        team[5].isFriend = !team[5].leaderSkill.empty();
        begin();
        for (int hp : c.hps) changeHP(hp);
        GameSaveManager::saveGameWithData(&data());
        resume();
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.hps.back());
        EXPECT_EQ(teammate(3).leaderSkillBufferAttackFactor, c.factor);
        EXPECT_EQ(teammate(3).leaderSkillBufferHPFactor, c.factor);
        EXPECT_EQ(changeHP(c.hps.back()).maximumChanges, 0);
    }
}

TEST_F(HPBonuses, AResumedBattleJudgesABonusForAttackAsTheBarShowedIt) {
    // The leader's bonus for HP holds at 5000, judged against the team's own 6000; the helper's
    // for attack is judged by the bar, at 41 per cent of the 12000 that the other gives.
    team[0].leaderSkill = "firm_heart";
    team[5].leaderSkill = "sharp_edge";
    team[5].isFriend = true;
    begin();
    changeHP(5000);
    ASSERT_EQ(data().totalBufferHP, 12000);
    ASSERT_EQ(teammate(3).leaderSkillBufferAttackFactor, 1);
    GameSaveManager::saveGameWithData(&data());
    resume();
    EXPECT_EQ(data().totalBufferHP, 12000);
    EXPECT_EQ(data().getCurrentHP(), 5000);
    EXPECT_EQ(teammate(3).leaderSkillBufferHPFactor, 2);
    EXPECT_EQ(teammate(3).leaderSkillBufferAttackFactor, 1);
}

TEST_F(HPBonuses, AResumedBattleWorksItsMaximumOutAgain) {
    team[0].leaderSkill = "bold_heart";
    begin();
    changeHP(3500);
    ASSERT_EQ(data().totalBufferHP, 9000);
    // The bonus that the saved maximum holds now raises the attack alone.
    saveAndResumeWith("bold_heart", bonus(kAtLeast, "1.5", "50", {"2"}));
    EXPECT_EQ(data().totalBufferHP, 6000);
    EXPECT_EQ(data().getCurrentHP(), 3500);
    EXPECT_EQ(teammate(3).leaderSkillBufferAttackFactor, 1.5f);
}

TEST_F(HPBonuses, BonusesThatMoveTheirOwnPerCentSettle) {
    // Each bonus multiplies every teammate's 1000 HP by 0.9 twice, to 809: on at 48 per cent of
    // 6000, the HP of 2900 shows as 59 per cent of the 4854 it gives, and the bonus stays.
    for (const Leaders& c : {Leaders{"cornered", "cornered"}, {"twice_cornered"}}) {
        SCOPED_TRACE(testing::Message() << c.leader << " and '" << c.helper << "'");
        beginLedBy(c);
        expectSettled(changeHP(2900));
        EXPECT_EQ(data().totalBufferHP, 4854);
        EXPECT_EQ(data().getCurrentHP(), 2900);

        // Full again, the bonus goes, and the HP stays as it was.
        EXPECT_LE(changeHP(4854).busiestFrame, 1);
        EXPECT_EQ(data().totalBufferHP, 6000);
        EXPECT_EQ(data().getCurrentHP(), 4854);
        EXPECT_EQ(teammate(2).leaderSkillBufferHPFactor, 1);
    }
}

TEST_F(HPBonuses, AnyPairOfBonusesSettlesAtEachHP) {
    const Leaders cases[]{
        {"cornered", "proud_heart"},    {"twice_cornered", "brave_heart"},
        {"proud_heart", "proud_heart"}, {"low_surge", "wary_shrink"},
        {"deep_cut", "twice_bold"},     {"twice_bold", "last_stand"},
        {"deep_cut", "deep_cut"},       {"twice_steady", "cornered"},
    };
    for (const Leaders& c : cases) {
        beginLedBy(c);
        for (int hp : {2900, 1500, 100, 6000, 4500}) {
            SCOPED_TRACE(testing::Message() << c.leader << " and " << c.helper << " at " << hp);
            // A heal is capped at the maximum of the moment, and after it only a bonus that
            // lowers the maximum below the HP cuts it.
            const int healed = std::min(hp, data().totalBufferHP);
            expectSettled(changeHP(hp));
            EXPECT_EQ(data().getCurrentHP(), std::min(healed, data().totalBufferHP));
            EXPECT_EQ(changeHP(data().getCurrentHP()).maximumChanges, 0);
        }
    }
}

TEST_F(HPBonuses, ABonusThatComesAsTheTeamFallsEndsTheBattleOnce) {
    // At 0 HP the bonus below 30 per cent comes and the bar is told of the new maximum.
    team[0].leaderSkill = "last_stand";
    beginAndTakeAnEndingHit();
    runSeconds(6);
    EXPECT_EQ(data().gameState, GameState::PlayerDead);
    EXPECT_EQ(data().totalBufferHP, 18000);
    EXPECT_EQ(findAll<IndividualPopup>().size(), 1);
}

TEST_F(HPBonuses, ANewBattleBeginsFullWithTheBonusesOfAFullTeam) {
    struct Case {
        const char* leader;
        const char* helper;
        int maximum;
        float hpFactor;
    };
    const Case cases[]{
        // The helper's "below 60 per cent" would hold at the team's own 6000 of 12000.
        {"steady_heart", "wary", 12000, 2},
        {"brave_heart", "wary", 12000, 2},
        {"wary", "", 6000, 1},
        {"proud_heart", "", 5400, 0.9f},
        // The helper's lasting bonus comes after the leader's judgement at the start.
        {"proud_heart", "steady_heart", 10800, 1.8f},
        {"steady_heart", "proud_heart", 10800, 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leader << " and '" << c.helper << "'");
        lead(c.leader, c.helper);
        reported_.clear();
        begin();
        runSeconds(1);
        // The bar never showed a battle less than full.
        EXPECT_THAT(reported_, testing::Each(100));
        EXPECT_FALSE(reported_.empty());
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.maximum);
        EXPECT_EQ(teammate(3).leaderSkillBufferHPFactor, c.hpFactor);
        EXPECT_EQ(find<TeamHPBar>()->getShownPercentage(), 100);
        if (c.maximum == 5400) screenshot("full_under_its_own_bonus");
    }
}

TEST_F(HPBonuses, TheHPStaysWhenBonusesGo) {
    struct Case {
        const char* leader;
        const char* helper;
        std::vector<int> hps;  ///< The last one turns every bonus off.
    };
    // On together, x1.5 and x0.9 give 1349 of each teammate's 1000 HP, 8094 in all.
    const Case cases[]{
        // Both go at once: 6000 is 74 per cent of 8094.
        {"low_surge", "cornered", {2900, 6000}},
        {"cornered", "low_surge", {2900, 6000}},
        // One at a time: at 4500 (55 per cent) the helper's stays, until 5000 of its 5394.
        {"low_surge", "wary_shrink", {2900, 4500, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leader << " and '" << c.helper << "'");
        lead(c.leader, c.helper);
        begin();
        changeHP(c.hps.front());
        ASSERT_EQ(data().totalBufferHP, 8094);
        for (int hp : c.hps) changeHP(hp);
        EXPECT_EQ(data().getCurrentHP(), c.hps.back());
        // Given back exactly, whatever the order.
        EXPECT_EQ(data().totalBufferHP, 6000);
        for (int slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(teammate(slot).leaderSkillBufferHPFactor, 1) << slot;
        }
    }
}

TEST_F(HPBonuses, ALeaderChangeKeepsTheHP) {
    // The leader doubles the HP for good; the deputy raises it by half from 50 per cent.
    team[0].leaderSkill = "steady_heart";
    team[2].leaderSkill = "bold_heart";
    team[0].activeSkill = team[2].activeSkill = "take_command";
    begin();
    changeHP(7000);
    ASSERT_EQ(data().totalBufferHP, 12000);

    // 7000 is more than the team's own 6000: the deputy's bonus holds.
    useSkill(2);
    EXPECT_EQ(teammate(0).leaderSkillID, "bold_heart");
    EXPECT_EQ(data().totalBufferHP, 9000);
    EXPECT_EQ(data().getCurrentHP(), 7000);
    runSeconds(3);
    screenshot("hp_kept_through_a_leader_change");

    // Back again, the first leader's bonus comes and the deputy's goes.
    teammate(0).setEnable(true);
    useSkill(0);
    EXPECT_EQ(data().totalBufferHP, 12000);
    EXPECT_EQ(data().getCurrentHP(), 7000);
}

TEST_F(HPBonuses, AResumedBattleWorksItsRecoveryOutAgain) {
    const auto heal = [this] {
        setTeamHP(3000);
        playRun('H');
        return data().getCurrentHP() - 3000;
    };
    team[0].leaderSkill = "steady_heal";
    begin();
    ASSERT_EQ(heal(), 600);
    // The bonus that the saved recovery holds now raises the attack instead.
    saveAndResumeWith("steady_heal", bonus(kLasting, "2", "0", {"2"}));
    EXPECT_EQ(data().totalTeammateBufferRecovery, 300);
    EXPECT_EQ(heal(), 300);
    begin();
    EXPECT_EQ(heal(), 300);
}

TEST_F(HPBonuses, AResumedBattleGivesBackEachLeaderBonusInOneStep) {
    // The leader's bonus lists the HP twice: 1.5 times 1.5 gives 13500. 12000 is 88 per cent of
    // it, and the helper's bonus below 70 is off.
    lead("twice_steady", "guarded");
    begin();
    changeHP(12000);
    ASSERT_EQ(data().totalBufferHP, 13500);
    GameSaveManager::saveGameWithData(&data());
    resume();
    runSeconds(1);
    EXPECT_EQ(data().totalBufferHP, 13500);
    EXPECT_EQ(data().getCurrentHP(), 12000);
    EXPECT_EQ(teammate(3).leaderSkillBufferHPFactor, 2.25f);
}

TEST_F(HPBonuses, ALastingBonusForOneAttributeCountsOnlyItsTeammates) {
    // Only the two fire teammates, the first and the helper, double their HP: 8000 in all. From
    // half of that the helper raises everyone's by half.
    lead("fire_lord", "bold_heart");
    begin();
    struct Case {
        int hp;
        int maximum;
    };
    // 5000 is 62 per cent of the leader's 8000 and stays; 3999 is below half of it.
    for (const Case& c : {Case{12000, 12000}, {5000, 12000}, {3999, 8000}}) {
        SCOPED_TRACE(c.hp);
        changeHP(c.hp);
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.hp);
        const float raised = c.maximum == 12000 ? 1.5f : 1;
        for (int slot = 0; slot < 6; ++slot) {
            const bool fire = teammate(slot).haveAttribute(Fire);
            EXPECT_EQ(teammate(slot).leaderSkillBufferHPFactor, (fire ? 2 : 1) * raised) << slot;
        }
    }
}

TEST_F(LeaderSkills, TheAttributeBarLightsTheRunsOfATurn) {
    team[0].leaderSkill = "prism";
    begin();
    const auto lit = [this] {
        std::vector<Attribute> attributes;
        for (auto& icon :
             teammate(0).getSkillAttributeBar()->getAttributeBatchNode()->getChildren()) {
            if (icon->getColor() == kWhite) attributes.push_back(icon->getTagAs<Attribute>());
        }
        return attributes;
    };
    dragOrbs("WWDD");
    waitUntil("two lit icons", [&] { return lit().size() == 2; });
    EXPECT_THAT(lit(), ElementsAre(Water, Dark));
    waitForPlayerTurn();
    EXPECT_THAT(lit(), testing::IsEmpty());
}

TEST_F(LeaderSkills, FightingWillLeavesOneHP) {
    team[0].leaderSkill = "unyielding";
    beginAndTakeAnEndingHit();
    EXPECT_EQ(data().getCurrentHP(), 1);
}

TEST_F(LeaderSkills, ACounterAttackWithoutAnAttributeTakesItsOwnersLast) {
    using namespace battle_notification;
    waves = {{TestEnemy{Fire}}};
    begin();
    teammate(0).teammateAttributes = {Wood, Water};
    const Value entry = Dictionary{{"skilltype", "TeammateLeaderAttackSkill"},
                                   {"skillsubtype", "TeammateLeaderAttackSkillCounterAttack"},
                                   {"affectedfactor", "3"},
                                   {"probability", "100"}};
    teammate(0).addChild(createLeaderSkill(&teammate(0), &entry))->executeSkill();
    NotificationCenter::sharedInstance().post(
        kOneMonsterAttackFinished, Dictionary{{kMonsterKey, 0}, {kPerMonsterAttackKey, 100}});
    EXPECT_EQ(damageTo(), 600);
}

TEST_F(LeaderSkills, AHelpersSkillCountsOnlyForAFriend) {
    team[5].leaderSkill = "fire_lord";
    for (bool isFriend : {true, false}) {
        team[5].isFriend = isFriend;
        begin();
        EXPECT_EQ(data().getCurrentHP(), isFriend ? 8000 : 6000);
    }
}

TEST_F(LeaderSkills, TwoLethalAnswersEndAWaveOnce) {
    for (const char* code : {"follow_up", "riposte"}) {
        SCOPED_TRACE(code);
        team[0].leaderSkill = team[5].leaderSkill = code;
        team[5].isFriend = true;
        waves = {{attackerOf(Light)}, {TestEnemy{Dark}}, {TestEnemy{Dark}}};
        waves[0][0].hp = 250;
        begin();
        playRun('F');
        runSeconds(5);
        EXPECT_EQ(data().currentWave, 2);
        EXPECT_TRUE(data().mayPlayerMove());
    }
}

TEST_F(LeaderSkills, AResumedBattleKeepsItsHPAndDragTime) {
    team[0].leaderSkill = "fire_lord";
    team[5].leaderSkill = "water_lord";
    team[5].isFriend = true;
    waves = {{attackerOf(Light)}};
    begin();
    playRun('F');
    resume();
    EXPECT_EQ(data().totalBufferHP, 9000);
    EXPECT_EQ(data().getCurrentHP(), 8900);

    team[0].leaderSkill = "slow_time";
    begin();
    EXPECT_EQ(data().touchCountDownSecond, 8);
    resume();
    EXPECT_EQ(data().touchCountDownSecond, 8);
}

}  // namespace
}  // namespace emberlyn
