/*
 * Plays the skill lesson of the battle tutorial with a skill that can be used and one that cannot,
 * and holds the tutorial's messages and path pictures against the layout they are made for. The
 * two played tests share openSkillAlert, which goes through the message and the finger to the open
 * alert. The other two start no battle and walk through the steps that tutorialSteps returns.
 */
#include "battle/board/BoardRules.h"
#include "battle_scene/team/ActiveSkillAlert.h"
#include "data/Localization.h"
#include "engine/services/Files.h"
#include "engine/widgets/Label.h"
#include "support/BattleFixture.h"
#include "tutorial/GamePlayTutorialLayer.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

constexpr char kCloseButton[] = "btn_close_gold.png";

class BattleLessonTest : public BattleFixture {
protected:
    /// Plays up to the open alert of a leader with that skill.
    void openSkillAlert(const std::string& skill) {
        switchTutorialOn(Teammate::kSkillLessonType);
        startBattle({{.activeSkill = skill, .coolDown = 9}}, {{TestEnemy{}}});
        press(getStringWithKey("OK"));
        waitUntil("the finger", [this] { return tutorial.isFingerShowing(); });
        // The finger is pointing elsewhere at this moment, so the board must ignore the drag; the
        // empty order shows that no path was begun.
        dragPath(anyPair());
        EXPECT_TRUE(data().allTouchedPtsOrderInOneTurn.empty());
        tap({60, 600});
        waitFor<ActiveSkillAlert>();
        runSeconds(0.5);
    }

    GamePlayTutorialManager& tutorial = GamePlayTutorialManager::sharedInstance();
};

TEST_F(BattleLessonTest, ASkillThatCannotBeUsedCanBeClosedAndTheLessonMovesOn) {
    openSkillAlert("first_aid");
    EXPECT_FALSE(findButton(getStringWithKey("Use")));
    press(kCloseButton);
    runSeconds(0.5);
    EXPECT_FALSE(tutorial.isFingerShowing());
    // The board refused a drag in openSkillAlert. It has to accept one now, or a player with an
    // unusable skill would be stuck in the lesson.
    playRun('F');
    EXPECT_GT(damageTo(), 0);
    EXPECT_EQ(tutorial.currentState, 4);
}

TEST_F(BattleLessonTest, AUsableSkillLeavesNoChoiceAndTheOverlayEndsWithItsBattle) {
    openSkillAlert("fire_storm");
    EXPECT_FALSE(findButton(kCloseButton));
    EXPECT_TRUE(tutorial.isFingerShowing());

    // Another scene takes the battle's place in the middle of the lesson. The tutorial is a
    // singleton and outlives it, so the two calls below reach it without a battle and must not
    // bring up an alert.
    show(Node::create());
    runFrames();
    EXPECT_FALSE(tutorial.isFingerShowing());
    tutorial.clearTutorialLayer();
    tutorial.wrongPathProgress();
    EXPECT_FALSE(find<TutorialAlert>());
}

TEST_F(BattleLessonTest, EachMessageEndsAboveItsButton) {
    for (int type = 1; type <= 5; ++type) {
        for (const TutorialStepInfo& step : tutorialSteps(type)) {
            if (!step.showsAlert()) continue;
            const std::string text = getStringWithKey(step.alertMessage);
            const auto alert = TutorialAlert::create(text, {});
            const Label* label = findAll<Label>(alert).front();
            // A second label of the same width and free height measures the wrapped text. With y
            // growing upwards, a label whose top is at 700 and whose text is 180 high ends at 520,
            // which clears a button reaching up to 510.
            const float height = Label::create(text, "", 28, {label->getWidth(), 0})->getHeight();
            EXPECT_GE(label->getWorldBoundingBox().maxY() - height,
                      find<MenuItem>(alert)->getWorldBoundingBox().maxY())
                << step.alertMessage;
        }
    }
}

TEST_F(BattleLessonTest, EachPathPictureLightsItsOwnOrbsAndJoinsThemInOrder) {
    for (int type = 1; type <= 3; ++type) {
        for (const TutorialStepInfo& step : tutorialSteps(type)) {
            const std::vector<int>& ids = step.touchedIDSequence;
            if (ids.empty()) continue;
            SCOPED_TRACE(step.pathImage);
            const Image picture = Image::decode(Files::read(step.pathImage).value()).value();
            const auto alphaAt = [&](Point point) {
                // Image rows count from the top, while the points count from the bottom.
                return picture.at(int(point.x), picture.height - int(point.y)).a;
            };
            for (int id = 0; id < kGridPointCount; ++id) {
                EXPECT_EQ(alphaAt(getPresetPoints()[id]) == 0, std::ranges::count(ids, id) > 0)
                    << "point " << id;
            }
            for (size_t i = 1; i < ids.size(); ++i) {
                const Point from = getPresetPoints()[ids[i - 1]];
                const Point along = getPresetPoints()[ids[i]] - from;
                const Point unit = along * (1 / along.length());
                // For a path from (100, 100) to (200, 100) this is (160, 87): 40 short of the
                // target and 13 beside the line. Being near the target's end, it also fails an
                // arrow drawn the wrong way round.
                const Point headCorner = from + along - unit * 40 + Point(unit.y, -unit.x) * 13;
                EXPECT_EQ(alphaAt(from + along * 0.5f), 255) << "shaft to " << ids[i];
                EXPECT_EQ(alphaAt(headCorner), 255) << "head at " << ids[i];
            }
        }
    }
}

}  // namespace
}  // namespace emberlyn
