/*
 * Walks the whole road of one quest with a logged-in player: home page, map, missions, helpers,
 * team, battle, result and back. Each arriveAt() confirms a screen before the next press, and the
 * screenshots along the way are numbered in that order.
 */
#include "JourneyTest.h"
#include "social/FriendDetailPopup.h"

namespace emberlyn {
namespace {

using QuestJourneyTest = JourneyTest;

TEST_F(QuestJourneyTest, FromTheHomePageThroughABattleAndBack) {
    logIn();
    // Shown directly after logIn(), so the title and the popups of a login stay out of this test.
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
    passTheResult();
    arriveAt<FriendDetailPopup>();
    screenshot("road_6_helper_thanked");
    pressKey("OK");

    arriveAt<QuestMap>();
    EXPECT_GT(player().gold, 0);
    skipClock(61);
    press(kForest);
    arriveAt<QuestList>();
    // The same first row as before the battle, whose first task must now carry the cleared mark.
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
