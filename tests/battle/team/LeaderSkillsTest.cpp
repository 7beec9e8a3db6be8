#include <filesystem>

#include "battle/BattleNotifications.h"
#include "battle/save/GameSaveManager.h"
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateLeaderSkill.h"
#include "battle/team/TeamBattleTest.h"
#include "battle/team/TeammateSkillAttributeBar.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"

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

TEST_F(LeaderSkills, AConditionalBonusToHPFillsTheHPOnlyAtTheStartAndNeverUndoesItself) {
    // No packaged skill raises the HP on a condition, but a table that replaces them may.
    Dictionary table = skillTable("leaderskill.plist");
    for (const char* code : {"desperate_fury", "high_spirits", "combo_rhythm"}) {
        Dictionary entry = table[code].asDictionary();
        entry.set("affectedteammateabilities", Array{"2", "1"});
        table.set(code, std::move(entry));
    }
    replaceSkillTable("leaderskill.plist", table);

    int news = 0;
    const Subscription hp = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kHPPercentageDidChange, [&](const Value&) { ++news; });
    const auto staysPut = [&] {
        news = 0;
        const int maximum = data().totalBufferHP;
        for (int frame = 0; frame < 80; ++frame) {
            runFrames();
            if (data().totalBufferHP != maximum) return false;
        }
        return news <= 1;
    };

    // Below 30 per cent the team's HP is tripled, and the HP stays as it was.
    team[0].leaderSkill = "desperate_fury";
    begin();
    setTeamHP(1500);
    EXPECT_EQ(data().totalBufferHP, 18000);
    EXPECT_EQ(data().getCurrentHP(), 1500);
    EXPECT_TRUE(staysPut());

    // From 80 per cent it is doubled: at once in a new battle, which starts full, and again in a
    // resumed one, which keeps its HP.
    team[0].leaderSkill = "high_spirits";
    begin();
    EXPECT_EQ(data().totalBufferHP, 12000);
    EXPECT_EQ(data().getCurrentHP(), 12000);
    EXPECT_TRUE(staysPut());
    setTeamHP(5000);
    GameSaveManager::saveGameWithData(&data());
    resume();
    EXPECT_EQ(data().totalBufferHP, 12000);
    EXPECT_EQ(data().getCurrentHP(), 5000);
    EXPECT_TRUE(staysPut());

    // A turn of three runs doubles it for that turn.
    team[0].leaderSkill = "combo_rhythm";
    begin();
    setTeamHP(3000);
    dragOrbs("FFWWGG");
    waitUntil("the attack", [&] { return data().gameState == GameState::TeammatesAttacking; });
    EXPECT_EQ(data().totalBufferHP, 6000);
    EXPECT_EQ(data().getCurrentHP(), 3000);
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
    waves = {{attackerOf(Light)}};
    waves[0][0].attack = 99999;
    begin();
    playRun('F');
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
