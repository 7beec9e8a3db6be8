/*
 * Checks the teammates' portraits and the alerts opened around them: charging, the info shown
 * while a portrait is held, the use of a skill, and the tip after a win. Most tests set up `team`
 * before `begin` and then act by touch, reading the result from the screen or the battle data. The
 * last test goes through the packaged skill tables instead, using one running battle as the ground
 * for its alerts.
 */
#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateActiveSkill.h"
#include "battle/skills/TeammateLeaderSkill.h"
#include "battle/team/TeamBattleTest.h"
#include "battle_scene/team/ActiveSkillAlert.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "battle_scene/team/GameTipsAlert.h"
#include "engine/widgets/Label.h"

namespace emberlyn {
namespace {

using enum Attribute;

class TeammatesBar : public TeamBattleTest {
protected:
    void openAlert(int slot) {
        tap(teammate(slot).getPosition());
        waitFor<ActiveSkillAlert>(1);
        runSeconds(0.4);
    }
};

TEST_F(TeammatesBar, ASkillChargesInItsCoolDownAndAgainInOneTurnMore) {
    team[0].activeSkill = "fire_strike";
    team[0].coolDown = 2;
    begin();
    const auto turnsToCharge = [this] {
        int turns = 0;
        // The cap of nine turns lets a skill that does not charge fail the comparison instead of
        // looping on.
        for (; !teammate(0).isActiveSkillActive && turns < 9; ++turns) playRun('H');
        return turns;
    };
    tap(teammate(0).getPosition());
    EXPECT_FALSE(find<ActiveSkillAlert>());
    EXPECT_EQ(turnsToCharge(), 2);
    useSkill(0);
    // A cool down of 2 takes two turns from the start of the battle, but three after a use.
    EXPECT_EQ(turnsToCharge(), 3);
    EXPECT_FALSE(teammate(1).isActiveSkillActive);
}

TEST_F(TeammatesBar, HoldingAPortraitTellsAboutIt) {
    team[0].leaderSkill = "rainbow";
    team[5].leaderSkill = "three_elements";
    team[5].isFriend = true;
    team[0].activeSkill = team[2].activeSkill = "fire_storm";
    team[1].activeSkill = "water_storm";
    team[1].coolDown = 7;
    team[4] = {None};
    begin();
    runSeconds(1.9);
    screenshot("teammates_bar");

    touchDown(teammate(1).getPosition());
    runSeconds(0.4);
    EXPECT_TRUE(showsText("怒濤奔流") && showsText("：7"));
    screenshot("teammate_info");
    touchUp(teammate(1).getPosition());
    runSeconds(0.4);
    EXPECT_FALSE(showsText("怒濤奔流"));
}

TEST_F(TeammatesBar, TheShowEndsByItselfAndTheAlertTakesOnePress) {
    team[0].activeSkill = "fire_storm";
    begin();
    openAlert(0);
    screenshot("skill_alert");
    // Both positions are read while the alert is still open, because the later taps go to places
    // whose buttons may be gone by then.
    const Point use = findButton(kUseButton)->getWorldPosition();
    const Point close = findButton(kCloseButton)->getWorldPosition();
    for (Point press : {use, use, close}) tap(press);

    waitUntil(
        "the show", [this] { return isShowRunning(); }, 0.3);
    runSeconds(1.2);
    screenshot("skill_show");
    // With the 1.2 seconds before, this stops about 2.45 seconds into the show, when the screen is
    // still locked and no damage is done. The next 0.15 seconds must bring the hit without any
    // tap.
    runSeconds(1.25);
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(damageDealt()[0], 0);
    runSeconds(0.15);
    EXPECT_EQ(damageDealt()[0], 1000);
    waitForPlayerTurn();
    // The same total once the turn is back shows that the repeated presses did not add a second
    // hit.
    EXPECT_EQ(damageDealt()[0], 1000);
}

TEST_F(TeammatesBar, ADimmedSkillCanOnlyBeClosed) {
    team[0].activeSkill = "first_aid";
    begin();
    openAlert(0);
    screenshot("skill_alert_dimmed");
    EXPECT_FALSE(findButton(kUseButton));
    press(kCloseButton);
    waitForPlayerTurn();
    // Closing the alert must not spend the charge.
    EXPECT_TRUE(teammate(0).isActiveSkillActive);
}

TEST_F(TeammatesBar, ASecondFingerCannotMixASkillWithADrag) {
    team[0].activeSkill = "fire_storm";
    begin();
    setOrbs("FF");
    const Point portrait = teammate(0).getPosition();

    beginDrag({0});
    // The first finger holds its orb throughout, while the second, with touch id 1, taps the
    // portrait before each further step of the drag.
    for (int next : {1, 2}) {
        touchDown(portrait, 1);
        touchUp(portrait, 1);
        EXPECT_FALSE(find<ActiveSkillAlert>());
        continueDrag({next});
    }
}

TEST_F(TeammatesBar, TheSkillLessonChargesTheLeader) {
    // The lesson is switched on before the battle opens, and no turn is played. With a cool down
    // of 10 for everyone, the leader's charge can only come from the opening itself.
    switchTutorialOn(Teammate::kSkillLessonType);
    for (TestTeammate& member : team) {
        member.activeSkill = "fire_storm";
        member.coolDown = 10;
    }
    openBattle(makeBattle(team, waves));
    const GamePlayTeammatesBar* bar = game().getTeammatesBar();
    EXPECT_TRUE(bar->getLeader()->isActiveSkillActive);
    EXPECT_FALSE(bar->getTeammateByTag(1)->isActiveSkillActive);
}

TEST_F(TeammatesBar, ATipFollowsTheWin) {
    // One HP lets the first hit win.
    waves[0][0].hp = 1;
    begin();
    dragOrbs("FF");
    auto* alert = waitFor<GameTipsAlert>();
    runSeconds(0.4);
    screenshot("tips_alert");
    // Which tip comes up is left open, so the test looks only for a sentence ending, and only
    // inside the alert.
    EXPECT_TRUE(showsText("。", alert) || showsText("！", alert));
    EXPECT_FALSE(findButton(kCloseButton));
    EXPECT_TRUE(findButton(kUseButton));
}

TEST_F(TeammatesBar, EveryTableEntryIsAKnownSkillWhoseTextsFitTheAlert) {
    begin();
    // The table returned here lives until the loop ends, which keeps the pointers to its entries
    // valid in the body.
    for (const auto& [code, entry] : skillTable("activeskill.plist")) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(createActiveSkill(&teammate(0), &entry));
        // One teammate takes on each code in turn, so a single battle serves the whole table. The
        // alert reads its texts from that teammate and must be created after the change.
        teammate(0).activeSkillID = code;
        const auto alert = ActiveSkillAlert::create(&teammate(0));
        for (Label* label : findAll<Label>(alert)) {
            EXPECT_FALSE(label->getString().empty() || label->isCutOff()) << label->getString();
        }
    }
    for (const auto& [code, entry] : skillTable("leaderskill.plist")) {
        const auto skill = createLeaderSkill(&teammate(0), &entry);
        EXPECT_TRUE(skill && skill->subType() != LeaderSkillSubType::None) << code;
    }
}

}  // namespace
}  // namespace emberlyn
