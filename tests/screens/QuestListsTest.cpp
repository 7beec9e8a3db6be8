/*
 * Plays the road from the quest map through missions and tasks to the helpers, and checks what may
 * be tapped, what it costs and when the server is asked again. Answers are kept for a while, so
 * request counts show whether a screen was built from a kept answer or a new one. Many tests set
 * gold or stamina differently on the client and the server, because the screens decide by the
 * client's values while a purchase must end with both agreeing. Two plain tests cover the rules
 * for teams and for the order of areas.
 */
#include <set>

#include "app/SPScheduler.h"
#include "data/Formulas.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Settings.h"
#include "monsters/MonsterDetailPopup.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "screens/quest/QuestRules.h"
#include "social/FriendDetailPopup.h"
#include "support/QuestRoadTest.h"
#include "ui/BackToTapStartPopup.h"

namespace emberlyn {
namespace {

using local_server::Breakage;

constexpr int kSpecialArea = 1;
constexpr int kForestArea = 4;
constexpr int kTowerArea = 8;

class QuestListsTest : public QuestRoadTest {
protected:
    int missionRequests() { return server().requestCount("GetQuestMissionList"); }

    /// The last row of the special area, which costs 2,000 coins.
    void tapPricedMission() {
        // The positions hold one entry more than there are rows: with 5 entries the rows run from
        // 0 to 3, and 5 - 2 gives the last.
        tapRow(static_cast<int>(find<QuestList>()->table()->getCellPositions().size()) - 2);
    }
};

TEST(QuestRulesTest, ATeamMeetsEveryConditionThatIsSetUpToItsLimit) {
    PlayerMonster member;
    member.monster_id = 1;
    member.faction_main_id = 4;
    member.element_main_id = 2;
    member.rarity = 3;
    member.lvl = 30;
    member.cost = 5;
    // The middle place is empty and must not fail a condition such as the faction. The two members
    // cost 5 each, hence the limit of 10 that passes and the 9 that does not.
    const std::vector<PlayerMonster> team = {member, {}, member};

    struct Case {
        // Points at the one field a case sets on a fresh mission. The others keep their defaults,
        // which demand nothing.
        int QuestMission::*condition;
        int allowed;
        int refused;
    };
    for (const Case& test : {Case{&QuestMission::require_team_faction, 4, 5},
                             Case{&QuestMission::require_team_element, 2, 3},
                             Case{&QuestMission::require_team_max_rarity, 3, 2},
                             Case{&QuestMission::require_team_max_lvl, 30, 29},
                             Case{&QuestMission::require_team_max_cost, 10, 9}}) {
        QuestMission mission;
        EXPECT_TRUE(teamMeetsConditions(team, mission));
        mission.*test.condition = test.allowed;
        EXPECT_TRUE(teamMeetsConditions(team, mission)) << test.allowed;
        mission.*test.condition = test.refused;
        EXPECT_FALSE(teamMeetsConditions(team, mission)) << test.refused;
    }
}

TEST(QuestRulesTest, TheAreaOrderWrapsRound) {
    // After 4 comes 2, after the last entry the list starts again at 4, and an area that is not in
    // the list gives 0.
    EXPECT_EQ(nextAreaId({4, 2, 1}, 4), 2);
    EXPECT_EQ(nextAreaId({4, 2, 1}, 1), 4);
    EXPECT_EQ(nextAreaId({4, 2, 1}, 7), 0);
}

TEST_F(QuestListsTest, AnAnswerServesForSixtySecondsOfOneGameDay) {
    logIn();
    BaseUI* screen = blankScreen();
    const std::int64_t fetched = Clock::now();
    QuestList::replaceSceneIfAPISuccess(screen, kForestArea);
    arriveAt<QuestList>();
    // Takes an absolute time and moves the clock by the difference, which is negative when the
    // wanted time has already passed.
    const auto reenterAt = [this](std::int64_t time) {
        BaseUI* leaving = blankScreen();
        skipClock(time - Clock::now());
        QuestList::replaceSceneIfAPISuccess(leaving, kForestArea);
        runSeconds(0.5);
    };

    // Sixty seconds still count as fresh and sixty-one do not.
    reenterAt(fetched + 60);
    EXPECT_TRUE(find<QuestList>());
    EXPECT_EQ(missionRequests(), 1);
    reenterAt(fetched + 61);
    EXPECT_EQ(missionRequests(), 2);
    // The kept answer now dates from the visit at 61 seconds, so at 30 it would come from the
    // future and is not used.
    reenterAt(fetched + 30);
    EXPECT_EQ(missionRequests(), 3) << "the clock went back";

    // The answer is ten seconds old here, but the last login lies a day back. The player is sent
    // to the title, with neither the kept list nor a new request.
    Settings::sharedInstance().setInt(setting::kLastLoginTime, fetched - 86400);
    reenterAt(fetched + 40);
    EXPECT_TRUE(find<BackToTapStartPopup>());
    EXPECT_EQ(missionRequests(), 3);
}

TEST_F(QuestListsTest, TheChosenAreaIsAlwaysTheOneOnScreen) {
    logIn();
    openArea(kForestArea);
    const std::string forest = player().chosenAreaTitle;

    // A refused change of area that is then cancelled must leave the old area chosen, since that
    // is the one still shown.
    server().breakNextAnswer(Breakage::Refused);
    tap({531, 936});
    pressKey("Cancel");
    waitForPopupsToClose();
    EXPECT_EQ(player().chosenAreaId, kForestArea);

    server().breakNextAnswer(Breakage::BadJson);
    tap({531, 936});
    pressKey("Retry");
    runSeconds(1);
    EXPECT_NE(player().chosenAreaId, kForestArea);
    EXPECT_NE(player().chosenAreaTitle, forest);
    EXPECT_TRUE(showsText(player().chosenAreaTitle));
    screenshot("quest_missions_next_area");

    const int requests = missionRequests();
    // The forest's answer is still fresh, so no request is made, yet the chosen ID and title have
    // to change back with it.
    openArea(kForestArea);
    EXPECT_EQ(missionRequests(), requests);
    EXPECT_EQ(player().chosenAreaId, kForestArea);
    EXPECT_EQ(player().chosenAreaTitle, forest);

    for (int area = 1; area <= 9; ++area) openArea(area);
    screenshot("quest_missions_last_area");
}

TEST_F(QuestListsTest, ALockedMissionNeedsTheCoinsAndTheStaminaAndIsThenBought) {
    const auto account = server().createAccount();
    server().setWallet(account.playerId, {.gold = 2000});
    logIn(account);
    // One coin short on the client, although the server has enough: the locked mission does not
    // react at all.
    player().gold = 1999;
    openArea(kSpecialArea);
    screenshot("quest_missions_locked");
    tapPricedMission();
    EXPECT_FALSE(find<BasePopup>());

    // The coins now suffice, but the mission needs a maximum stamina of 25, and this is told
    // before any purchase is offered.
    player().gold = 2000;
    tapPricedMission();
    waitForText(formatString(getStringWithKey("Max_sp_not_enough"), "25"));
    pressKey("OK");
    waitForPopupsToClose();

    // The level is raised on the server too, so that both sides allow the stamina the mission
    // needs.
    server().setLevel(account.playerId, 6);
    player().maxSp = 25;
    tapPricedMission();
    arriveAt<BasePopup>();
    screenshot("quest_buy_mission");
    pressKey("Buy");
    pressKey("OK");
    waitForPopupsToClose();
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(server().accountState(account.playerId).wallet.gold, 0);
    EXPECT_FALSE(findPicture("mission_lock.png"));

    openArea(kSpecialArea);
    screenshot("quest_missions_bought");
    // No second fetch took place, so the purchase must have been noted in the kept mission list
    // for the row to open.
    EXPECT_EQ(missionRequests(), 1);
    tapPricedMission();
    arriveAt<SubQuestList>();
}

TEST_F(QuestListsTest, TooLittleStaminaOffersARefillThatLeadsOnToTheHelpers) {
    const auto account = server().createAccount();
    server().setWallet(account.playerId, {.gems = 1});
    server().setStamina(account.playerId, 2);
    logIn(account);
    openArea(kForestArea);
    tapRow(0);
    arriveAt<SubQuestList>();
    screenshot("quest_tasks_tired");

    // Held across a redraw by the stamina timer.
    tapRow(0, 1.2);
    arriveAt<BasePopup>();
    screenshot("quest_refill");
    pressKey("Not_Now");
    waitForPopupsToClose();
    // Declining the refill must not reach the server, or the single gem would be gone before the
    // second try.
    EXPECT_EQ(server().requestCount("RecoverMaxSp"), 0);

    tapRow(1);
    pressKey("Refill");
    pressKey("OK");
    arriveAt<SelectFriend>();
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(player().sp, player().maxSp);
    // The refill leads on with the task that was tapped, the second row, and not with the one
    // declined before.
    EXPECT_EQ(player().chosenTask.task_id, 412);
}

TEST_F(QuestListsTest, TheTasksFollowTheStaminaTimerAndOneBeyondTheMaximumIsSilent) {
    const auto account = server().createAccount();
    // The first task costs 3. With 2 it is out of reach for now, with a maximum of 2 it is out of
    // reach for good, and with a maximum of 3 one more point from the timer makes it playable.
    server().setStamina(account.playerId, 2);
    logIn(account);
    openArea(kForestArea);
    tapRow(0);
    arriveAt<SubQuestList>();
    const auto tint = [this] { return findPicture("cell_quest_gray.png")->getColor(); };
    const Color tired = tint();

    player().maxSp = 2;
    SPScheduler::sharedInstance().updateSPScheduler();
    tapRow(0);
    runSeconds(0.5);
    screenshot("quest_tasks_beyond");
    EXPECT_TRUE(findPicture("subQuest_icon_sp_bw.png"));
    EXPECT_FALSE(find<BasePopup>());

    player().maxSp = 3;
    SPScheduler::sharedInstance().updateSPScheduler();
    skipClock(kSecondsPerStamina);
    // Long enough for the timer to add the point and redraw the rows, which is seen by the changed
    // tint.
    runSeconds(1.2);
    EXPECT_NE(tint(), tired);
    tapRow(0);
    arriveAt<SelectFriend>();
}

TEST_F(QuestListsTest, TheHelpersKeepTheirOrderAndTheirPlace) {
    logIn();
    openArea(kForestArea);
    SelectFriend* screen = goToHelpers();
    const Point top = screen->table()->getContentOffset();
    drag({400, 300}, {400, 420});
    runSeconds(4);
    const Point place = screen->table()->getContentOffset();
    // If the drag had not moved the list, the later comparisons of its place would prove nothing.
    ASSERT_NE(place, top);

    // The button carries the name of the present order and opens the choice of others.
    pressKey("Login_Time");
    pressKey("Monster_Name");
    waitForPopupsToClose();
    EXPECT_TRUE(std::ranges::is_sorted(
        screen->helpers(), {}, [](const QuestHelper& helper) { return helper.monsterInfo.name; }));
    EXPECT_EQ(Settings::sharedInstance().getInt(setting::kSortHelperCondition), 5);
    EXPECT_EQ(screen->table()->getContentOffset(), place);

    pressBack();
    arriveAt<SubQuestList>();
    // Another task of the same mission reuses the helper list, and with it the place in the list.
    tapRow(1);
    EXPECT_EQ(arriveAt<SelectFriend>()->table()->getContentOffset(), place);
    EXPECT_EQ(server().requestCount("GetQuestHelperList"), 1);

    // By now the kept list is too old, and a new one starts at its top.
    skipClock(61);
    pressBack();
    arriveAt<SubQuestList>();
    tapRow(0);
    EXPECT_EQ(arriveAt<SelectFriend>()->table()->getContentOffset(), top);
}

TEST_F(QuestListsTest, OnlyAHelperWhoMeetsTheConditionsAnswersToATouch) {
    logIn();
    // Sorting by faction is set before the list opens, and the first six rows are then expected to
    // hold both kinds of helper.
    player().helperSortCondition = GetQuestHelperListSort::Faction;
    openArea(kTowerArea);
    SelectFriend* screen = goToHelpers(2);
    screenshot("quest_helpers_barred");

    std::set<bool> seen;
    for (int row = 0; row < 6; ++row) {
        const bool eligible = screen->helpers()[row].monsterInfo.faction_main_id == 4;
        // One helper of each kind is enough. The size check after the loop proves that both kinds
        // were met.
        if (!seen.insert(eligible).second) continue;
        Node* cell = screen->table()->cellAtIndex(row);
        EXPECT_EQ(!findPicture("monsterIcon_red.png", cell), eligible);

        tapRow(row);
        ASSERT_EQ(find<FriendDetailPopup>() != nullptr, eligible);
        if (eligible) pressKey("Cancel");
        waitForPopupsToClose();

        // The monster's picture within the row is a touch target of its own and must follow the
        // same condition as the row.
        tap(cell->convertToWorldSpace({64, 68}));
        runSeconds(2);
        ASSERT_EQ(find<MonsterDetailPopup>() != nullptr, eligible);
        if (eligible) tap({320, 700});
        waitForPopupsToClose();
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(QuestListsTest, TheMapKeepsItsPlaceAndADragOpensNoArea) {
    logIn();
    QuestMap::replaceSceneIfAPISuccess(blankScreen());
    arriveAt<QuestMap>();
    drag({520, 290}, {60, 290});
    runSeconds(2);
    screenshot("quest_map_scrolled");
    const Point place = find<ScrollView>()->getContentOffset();
    // The drag covers 460 points to the left, so an offset below -400 shows that the map followed
    // the finger.
    EXPECT_LT(place.x, -400);
    EXPECT_EQ(missionRequests(), 0);

    // The same wait that sends the helpers back to their top must not cost the map its place.
    skipClock(61);
    openArea(kForestArea);
    pressBack();
    arriveAt<QuestMap>();
    EXPECT_EQ(find<ScrollView>()->getContentOffset(), place);
}

TEST_F(QuestListsTest, AfterABattleAFailedFetchLeadsHomeAndACachedOneStraightToTheMap) {
    logIn();
    for (const Breakage breakage : {Breakage::HttpError, Breakage::Refused}) {
        server().breakNextAnswer(breakage);
        blankScreen()->addChild(LoadQuestAreaScene::create(nullptr));
        waitFor<MainPage>(1);
    }
    blankScreen()->addChild(LoadQuestAreaScene::create(nullptr));
    waitFor<QuestMap>(1);
    blankScreen()->addChild(LoadQuestAreaScene::create(nullptr));
    // A tenth of a second leaves the kept answer as the way to the map. The three requests are the
    // two failures and the one success before it.
    waitFor<QuestMap>(0.1);
    EXPECT_EQ(server().requestCount("GetQuestAreaList"), 3);
}

}  // namespace

}  // namespace emberlyn
