#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/result/WinResultScene.h"
#include "social/FriendDetailPopup.h"
#include "support/BattleFixture.h"
#include "support/LongestRun.h"
#include "support/QuestRoadTest.h"

namespace emberlyn {
namespace {

class QuestJourneyTest : public QuestRoadTest {
protected:
    /// Plays the longest run on the board, turn after turn, until the battle is won.
    void fight() {
        const Ref<GameScene> battle = waitFor<GameScene>();
        const GameData& data = *battle->getGameData();
        const auto isWon = [&] { return data.gameState == GameState::QuestWon; };
        const auto mayMove = [&] {
            return data.mayPlayerMove() && find<JoinAttributePanelLayer>()->isTouchEnabled() &&
                   !battle->getGame()->getWidgetLayer()->isLocked();
        };
        for (int turn = 0; turn < 100; ++turn) {
            waitUntil(
                "a turn or the win", [&] { return isWon() || mayMove(); }, 90);
            if (isWon()) return;

            const std::vector<int> run = longestRun(data);
            touchDown(BattleFixture::fingerAt(run.front()));
            for (const int point : run) {
                touchMove(BattleFixture::fingerAt(point));
                runFrames();
            }
            touchUp(BattleFixture::fingerAt(run.back()));
            runFrames();
        }
        giveUp("the battle does not end");
    }
};

TEST_F(QuestJourneyTest, FromTheHomePageThroughABattleAndBack) {
    logIn();
    show(MainPage::scene(MainPageMode::Plain));
    arriveAt<MainPage>();
    press("btn_mainpage_quest.png");

    arriveAt<QuestMap>();
    screenshot("road_1_map");
    press(kForest);
    arriveAt<QuestList>();
    screenshot("road_2_missions");
    goToHelpers();
    screenshot("road_3_helpers");
    tapRow(0);
    arriveAt<FriendDetailPopup>();
    screenshot("road_4_helper_card");
    pressKey("Select_Friend");
    arriveAt<SelectTeam>();
    screenshot("road_5_team");
    pressKey("Start");

    fight();
    pressKey("OK");
    const WinResultScene* result = waitFor<WinResultScene>();
    for (int taps = 0; taps < 60 && result->getStage() != WinResultScene::Stage::End; ++taps) {
        runSeconds(1);
        tap({320, 900});
    }
    pressKey("End_Quest");
    arriveAt<FriendDetailPopup>();
    screenshot("road_6_helper_thanked");
    pressKey("OK");

    arriveAt<QuestMap>();
    EXPECT_GT(player().gold, 0);
    skipClock(61);
    press(kForest);
    arriveAt<QuestList>();
    tapRow(0);
    arriveAt<SubQuestList>();
    screenshot("road_7_task_cleared");
    EXPECT_TRUE(findPicture("word_cleared.png", find<SubQuestList>()->table()->cellAtIndex(0)));

    pressBack();
    arriveAt<QuestList>();
    pressBack();
    arriveAt<QuestMap>();
    pressBack();
    arriveAt<MainPage>();
    expectSameAsFreshLogin();
}

}  // namespace

}  // namespace emberlyn
