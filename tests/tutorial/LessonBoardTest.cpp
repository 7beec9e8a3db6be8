#include <numeric>

#include "data/Localization.h"
#include "support/BattleFixture.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

class LessonBoardTest : public BattleFixture {
protected:
    /// The points on which a finger can begin a path.
    std::vector<int> openPoints() {
        std::vector<int> open;
        for (int id = 0; id < kGridPointCount; ++id) {
            touchDown(fingerAt(id));
            if (!data().allRemainedTouchedPtsOrderInOneTurn.empty()) open.push_back(id);
            touchUp(fingerAt(id));
            runFrames();
        }
        return open;
    }

    /// Reads the messages and traces the paths of the lesson until that step waits for the
    /// player.
    void followLessonTo(int step) {
        while (tutorial.currentState < step) {
            const TutorialStepInfo* shown =
                tutorial.getTutorialInfoWithState(tutorial.currentState);
            ASSERT_TRUE(shown);
            if (shown->showsAlert()) {
                const int before = tutorial.currentState;
                press(getStringWithKey("OK"));
                waitUntil("the next step", [&] { return tutorial.currentState > before; });
                runSeconds(1);
            } else {
                waitForPlayerTurn();
                playTurn(shown->touchedIDSequence);
            }
        }
        waitForPlayerTurn();
        runSeconds(1);
    }

    static std::vector<int> allPoints() {
        std::vector<int> ids(kGridPointCount);
        std::iota(ids.begin(), ids.end(), 0);
        return ids;
    }

    GamePlayTutorialManager& tutorial = GamePlayTutorialManager::sharedInstance();
};

TEST_F(LessonBoardTest, EachPathStepOpensOnlyItsOwnOrbsAndTheFreeTurnAfterTheLastOneAll) {
    switchTutorialOn(1);
    startBattle({{}, {.attribute = Attribute::Water}}, {{TestEnemy{}}});
    // The three paths of the first lesson, the last of which is its last step; then the battle
    // goes on without guidance.
    const struct {
        int step;
        std::vector<int> open;
    } cases[] = {
        {7, {3, 7}},
        {9, {6, 12, 21}},
        {11, {3, 7, 8, 12, 16, 17, 21}},
        {12, allPoints()},
    };
    for (const auto& c : cases) {
        followLessonTo(c.step);
        ASSERT_EQ(tutorial.currentState, c.step);
        EXPECT_EQ(openPoints(), c.open) << "step " << c.step;
    }
    playTurn(anyPair());
    EXPECT_EQ(openPoints(), allPoints());
}

}  // namespace
}  // namespace emberlyn
