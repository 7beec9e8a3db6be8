/*
 * Drives the screen where a team is picked for a quest, mostly by walking the real path of map,
 * missions, tasks, helpers and team, and then pressing Start. Each test compares two sides:
 * player(), the state held by the game, and server(), the local server that can be told to fail,
 * move its clock or count requests. Server data such as stamina and teams is prepared before
 * logIn, while mission conditions are changed in player() before the team screen that judges them
 * is opened.
 */
#include "battle/GameData.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "engine/scene/Sprite.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterTeam.h"
#include "screens/quest/BackToMainPagePopup.h"
#include "support/QuestRoadTest.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/lists/PageScrollMenu.h"

namespace emberlyn {
namespace {

using SelectTeamTest = QuestRoadTest;

TEST_F(SelectTeamTest, TheTeamOnShowStartsTheBattleAndBecomesTheCurrentOne) {
    const auto account = server().createAccount();
    const int lone = server().giveMonster(account.playerId, 1, 5);
    server().setTeam(account.playerId, 1, {lone});
    logIn(account);
    openArea(4);
    goToHelpers();
    chooseHelper();

    // Only the page shown changes here: currentTeamIndex is still 0 after the failed start below,
    // and becomes 1 once a start has succeeded.
    drag({500, 330}, {200, 330});
    runSeconds(1);
    screenshot("quest_team_second");
    // No action is named, so this spoils whichever answer comes next; it has to stand directly
    // before Start.
    server().breakNextAnswer(local_server::Breakage::HttpError);
    pressKey("Start");
    arriveAt<BasePopup>();
    EXPECT_EQ(player().currentTeamIndex, 0);
    EXPECT_EQ(player().sp, 20);

    pressKey("Retry");
    waitUntil(
        "the saved battle", [] { return GameSaveManager::getSavedGameData() != nullptr; }, 0.9);
    waitFor<GameScene>();
    EXPECT_EQ(player().currentTeamIndex, 1);
    // The stamina falls from 20 to 17 a single time, although Start was sent, failed and was sent
    // again.
    EXPECT_EQ(player().sp, 17);
    expectSameAsFreshLogin();
}

TEST_F(SelectTeamTest, ThePageArrowsHideNeitherTheLeaderNorTheHelper) {
    logIn();
    openArea(4);
    goToHelpers();
    chooseHelper();
    drag({500, 330}, {200, 330});
    runSeconds(1);

    std::vector<Sprite*> arrows;
    for (Sprite* sprite : findAll<Sprite>()) {
        if (sprite->isShown() && sprite->getPictureName() == "arrow_nextpage.png")
            arrows.push_back(sprite);
    }
    // An ASSERT, because the loop below would pass without checking anything if no arrow were
    // found.
    ASSERT_EQ(arrows.size(), 2u);
    const std::vector<PageScrollMenu*> portraits = findAll<PageScrollMenu>();
    ASSERT_GE(portraits.size(), 2u);
    for (const Sprite* arrow : arrows) {
        for (const PageScrollMenu* menu : portraits) {
            const Rect common = arrow->getWorldBoundingBox().intersection(
                menu->getChildren().front()->getWorldBoundingBox());
            // Boxes that are apart or only touch give a width or height of zero or less. Both must
            // be positive for a real overlap.
            EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0);
        }
        // Where the arrow comes nearest to the portraits.
        const Rect box = arrow->getWorldBoundingBox();
        // The tap lands 4 points inside the edge that faces the middle of the screen at x 320: an
        // arrow spanning 580 to 620 is tapped at 584, one spanning 20 to 60 at 56.
        tap(Point(box.center().x > 320 ? box.minX() + 4 : box.maxX() - 4, box.center().y));
        runSeconds(0.5);
        EXPECT_FALSE(find<MonsterDetailPopup>());
    }
    screenshot("quest_team_arrows");
}

TEST_F(SelectTeamTest, ATeamThatBreaksAConditionOrIsMissingCannotStart) {
    logIn();
    openArea(4);
    goToHelpers();
    // Ends with the popups closed, so that the next key press reaches the team screen again.
    const auto expectRefusal = [this] {
        pressKey("Start");
        waitForText(getStringWithKey("Not_Fulfill_Quest_Condition"));
        pressKey("OK");
        waitForPopupsToClose();
    };

    // Must be set while the helper list is still on screen, since the element is read from its
    // first helper and chooseHelper leaves that screen.
    player().chosenMission.require_team_element =
        find<SelectFriend>()->helpers().front().monsterInfo.element_main_id;
    // An index without a team behind it: the team screen is expected to fall back to 0 instead of
    // using it.
    player().currentTeamIndex = 9;
    chooseHelper();
    screenshot("quest_team_barred");
    EXPECT_TRUE(findPicture("monsterIcon_red.png"));
    EXPECT_EQ(player().currentTeamIndex, 0);
    expectRefusal();
    pressKey("Edit_Team");
    arriveAt<MonsterTeam>();

    player().teams.clear();
    show(SelectTeam::scene());
    expectRefusal();
    // Counts over both refusals, the barred team and the missing one, so neither was left to the
    // server to decide.
    EXPECT_EQ(server().requestCount("StartQuest"), 0);
}

TEST_F(SelectTeamTest, AnExpiredMissionKeepsTheStaminaAndLeadsHome) {
    logIn();
    openArea(1);
    goToHelpers(1);
    chooseHelper();
    // A copy, so the end date and title used below stay those of the mission that was chosen,
    // whatever happens to chosenMission later.
    const QuestMission mission = player().chosenMission;

    // Only the server's clock moves, so the caches stay fresh.
    server().setTime(mission.mission_edate + 1);
    pressKey("Start");
    arriveAt<BackToMainPagePopup>();
    screenshot("quest_expired");
    EXPECT_EQ(player().sp, player().maxSp);
    pressKey("OK");
    waitFor<MainPage>();

    // The way to the helpers asked for the task list once. Each further attempt has to raise the
    // count by one, to 2 and then 3, which shows that the expired list is not served from a cache.
    for (const int requests : {2, 3}) {
        SubQuestList::replaceSceneIfAPISuccess(blankScreen());
        waitFor<BackToMainPagePopup>();
        EXPECT_EQ(server().requestCount("GetQuestTaskList"), requests);
    }
    openArea(1);
    EXPECT_FALSE(showsText(mission.mission_title));
}

TEST_F(SelectTeamTest, TheLessonsLeaveOneWayFromTheMapIntoTheTutorialBattle) {
    logIn(server().createAccount({.tutorialProgress = 1}));
    // Tries the two ways out of a lesson, Back and a tap away from the marked spot, and expects
    // the same scene with no popup. An ASSERT in a lambda leaves only the lambda, so the picture
    // name tells which step failed.
    const auto expectBlocked = [this](const std::string& picture, Point elsewhere) {
        const Scene* before = scene();
        screenshot("quest_lesson_" + picture);
        pressBack();
        tap(elsewhere);
        runSeconds(0.5);
        ASSERT_EQ(scene(), before) << picture;
        ASSERT_FALSE(find<BasePopup>()) << picture;
    };
    const Point secondRow(320, 668);

    QuestMap::replaceSceneIfAPISuccess(blankScreen());
    arriveAt<QuestMap>();
    expectBlocked("map", {147, 290});
    press(kForest);
    arriveAt<QuestList>();
    expectBlocked("missions", secondRow);
    tapRow(0);
    arriveAt<SubQuestList>();
    expectBlocked("tasks", secondRow);
    tapRow(0);
    arriveAt<TutorialAlertPopup>();
    pressKey("OK");
    waitForPopupsToClose();
    expectBlocked("helpers", secondRow);
    chooseHelper();
    expectBlocked("team", {531, 936});

    pressKey("Start");
    waitFor<GameScene>();
    EXPECT_TRUE(GamePlayTutorialManager::sharedInstance().isRunningType(1));
}

// With no stamina the task cannot be started, and with faction 99 required the team cannot either.
// In both cases Back must still work, or the player would be stuck in the lesson.
TEST_F(SelectTeamTest, ALessonWhoseStepCannotBeTakenBlocksNothing) {
    const auto account = server().createAccount({.tutorialProgress = 2});
    server().setStamina(account.playerId, 0);
    logIn(account);
    openArea(4);
    tapRow(0);
    arriveAt<SubQuestList>();
    tapRow(1);
    pressKey("Not_Now");
    waitForPopupsToClose();
    pressBack();
    arriveAt<QuestList>();

    player().chosenMission.require_team_faction = 99;
    show(SelectTeam::scene());
    runSeconds(0.5);
    pressBack();
    arriveAt<SelectFriend>();
    pressBack();
    arriveAt<SubQuestList>();
}

}  // namespace

}  // namespace emberlyn
