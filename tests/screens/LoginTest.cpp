/*
 * Takes a player from the title screen, the password form or a battle through login, and checks
 * which popups come, in what order, and which screen follows. Tests arrange the account, the clock
 * or a broken answer on the local server, start a login and then read the texts that closePopups
 * gathers. The stored settings carry the account between logins, so several tests change them or
 * check them directly.
 */
#include <filesystem>
#include <fstream>

#include "AccountScreensTest.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "data/Notifications.h"
#include "data/TimeHelpers.h"
#include "engine/base/Random.h"
#include "monsters/MonsterTeam.h"
#include "screens/account/DailyRelogin.h"
#include "screens/account/InputExistingUser.h"
#include "screens/account/LoadPlayerInfoScene.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "support/BattleFixture.h"
#include "ui/AppUpdatePopup.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

using local_server::Breakage;
using testing::Contains;
using testing::ElementsAre;

constexpr int kDay = 86400;
constexpr char kPassword[] = "secret1234";

class LoginTest : public AccountScreensTest {
protected:
    // The content is a placeholder, as these tests ask just whether the file is still there after
    // a login.
    static void leaveSavedBattle() {
        std::ofstream(GameSaveManager::getGameSavePath()) << "battle";
    }
    static bool hasSavedBattle() {
        return std::filesystem::exists(GameSaveManager::getGameSavePath());
    }
    void logInByPassword(int gameId) {
        show(InputExistingUser::scene());
        fillForm(iToS(gameId), kPassword);
    }
    // Leaves a running battle through its confirmation, which leads to the scene that loads the
    // player's data again.
    void reloadInBattle() {
        show(GameScene::sceneWithGameData(makeBattle({{}}, {{{}}}), false));
        find<GameScene>()->onLeave();
        pressKey("Leave");
        waitFor<LoadPlayerInfoScene>();
    }
};

TEST_F(LoginTest, AKnownDeviceLogsInByItself) {
    knownAccount({.name = "Mira"});
    tapTitle();
    EXPECT_TRUE(showsText(" ID : " + iToFS(sToI(stored(setting::kGameId)))));
    // A second login on the same game day brings the summary alone, without login bonus or news.
    EXPECT_THAT(closePopups(), ElementsAre(says("Daily_Reward_Summary")));
    EXPECT_EQ(find<WebViewPopup>(waitFor<MainPage>()), nullptr);
    EXPECT_EQ(player().playerName, "Mira");
}

TEST_F(LoginTest, ANewDayBringsItsPopupsOneAtATimeAlsoAfterARetry) {
    const int playerId = knownAccount();
    server().advanceTime(kDay);
    // The failure is tied to this request, so others pass. The retry must still bring the new
    // day's popups.
    server().breakNextAnswer(Breakage::HttpError, "AutoStartGame");
    tapTitle();
    pressKey("Retry");

    const auto said = closePopups();
    // Stops the test here if popups are missing, because front and back need a list that is not
    // empty.
    ASSERT_GE(said.size(), 4u);
    EXPECT_THAT(said.front(), says("Daily_Login_Bonus"));
    EXPECT_THAT(said, Contains(says("Won_Yesterday_Clan_War")));
    EXPECT_THAT(said.back(), says("Daily_Reward_Summary"));
    EXPECT_NE(find<WebViewPopup>(waitFor<MainPage>()), nullptr);
    // The rewards shown have to be in the client's gold as well as in the server's wallet.
    EXPECT_EQ(player().gold, server().accountState(playerId).wallet.gold);
}

TEST_F(LoginTest, TheDayTurnsAtThreeOnlyForTheAutomaticLogin) {
    // The last login is put at 02:43:20 and the server's time at 03:16:40, on one calendar date
    // but on either side of three o'clock. The automatic login sees a new day there, with more
    // popups and the news, and the password login does not.
    const std::int64_t turn = sToT("2026-01-16 03:00:00");
    server().setTime(turn + 1000);
    knownAccount({.password = kPassword});
    for (const bool automatic : {true, false}) {
        Settings::sharedInstance().setInt(setting::kLastLoginTime, turn - 1000);
        automatic ? tapTitle() : logInByPassword(sToI(stored(setting::kGameId)));
        EXPECT_EQ(closePopups().size() > 1, automatic);
        EXPECT_EQ(find<WebViewPopup>(waitFor<MainPage>()) != nullptr, automatic);
    }
}

TEST_F(LoginTest, ATeamThatCostsTooMuchLeadsToTeamEditing) {
    const int playerId = knownAccount();
    std::vector<int> team;
    // Five of these together cost more than the account's team may, so the login ends in team
    // editing instead of on the home page.
    for (int i = 0; i < 5; ++i) team.push_back(server().giveMonster(playerId, 18));
    server().setTeam(playerId, 1, team);
    tapTitle();
    closePopups();
    waitFor<MonsterTeam>();
}

TEST_F(LoginTest, OneLoginInTenAsksForEachFavourAboveTheFirstLevel) {
    const int playerId = knownAccount();
    // Logs in with a chosen first random draw. The loop tries seeds from 0 until the first number
    // modulo 10 is the wanted one, then seeds again because the trial has used that number up. It
    // relies on the login taking its decision from the first draw.
    const auto popupsWithDraw = [&](int draw) {
        int seed = 0;
        while (Random::seed48(seed), Random::next48() % 10 != draw) ++seed;
        Random::seed48(seed);
        tapTitle();
        return closePopups();
    };
    // Draw 0 asks for nothing at level one. From level two, 0 and 1 each bring their own request
    // in front, and 2 brings none.
    EXPECT_EQ(popupsWithDraw(0).size(), 1u);
    server().setLevel(playerId, 2);
    EXPECT_THAT(popupsWithDraw(0).front(), says("Do_you_like_Emberlyn"));
    EXPECT_THAT(popupsWithDraw(1).front(), says("Emberlyn_needs_your_support"));
    EXPECT_EQ(popupsWithDraw(2).size(), 1u);
}

TEST_F(LoginTest, TheTitleScreenKeepsARefusedPlayer) {
    const int playerId = knownAccount();
    leaveSavedBattle();
    // An ended session keeps the saved battle, while the locked account further down loses it.
    server().endSession(playerId);
    tapTitle();
    acknowledge("Game_Session_Message");
    EXPECT_TRUE(hasSavedBattle());

    server().setLocked(playerId, true);
    tap({320, 600});
    acknowledge("Account_Locked_Message");
    EXPECT_FALSE(hasSavedBattle());
    EXPECT_FALSE(UserGameData::isInitialized);

    server().setLocked(playerId, false);
    server().setMaintenance(true);
    tap({320, 600});
    waitForMessage("Our_server_is_under_maintenance");
    // Maintenance ends while its message is still open, so the retry gets past it and meets the
    // version demand.
    server().setMaintenance(false);
    server().requireAppVersion("99.0");
    pressKey("Retry");
    waitFor<AppUpdatePopup>();
    EXPECT_FALSE(UserGameData::isInitialized);
}

TEST_F(LoginTest, ThePasswordFormRefusesBadEntriesAndThenLogsIn) {
    const auto account = server().createAccount({.name = "Mira", .password = kPassword});
    const std::string id = iToS(account.gameId);
    tapTitle();
    pressKey("Existing_Player");
    // An empty or negative ID, and a password that is empty, has seven characters or contains
    // blanks, are turned down on the device. The request count after the loop proves that none was
    // sent.
    const std::pair<std::string, std::string> malformed[] = {
        {"", kPassword}, {"-" + id, kPassword}, {id, ""}, {id, "seven77"}, {id, "with a blank"}};
    for (const auto& [typedId, typedPassword] : malformed) {
        fillForm(typedId, typedPassword);
        acknowledge("Invalid_User_ID_password");
    }
    EXPECT_EQ(server().requestCount("LoadGame"), 0);
    // This entry is well formed and goes to the server, yet the player reads the same message. No
    // game code may be stored, and the typed password must not be readable on the form.
    fillForm(id, "wrongpassword");
    acknowledge("Invalid_User_ID_password");
    EXPECT_EQ(stored(setting::kGameCode), "");
    EXPECT_FALSE(showsText("wrongpassword"));
    screenshot("account_login_form");

    fillForm(id, kPassword);
    closePopups();
    waitFor<MainPage>();
    EXPECT_EQ(player().playerName, "Mira");
    EXPECT_EQ(stored(setting::kGameId), id);
}

TEST_F(LoginTest, ThePasswordFormsRefusalsLeadToTheTitleScreen) {
    const auto account = server().createAccount({.password = kPassword});
    leaveSavedBattle();
    // Nothing here is undone between rounds, so the order matters: the account is still locked
    // when the master version rises and when maintenance begins. A null message stands for a
    // refusal that returns to the title without a dialog.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"Game_Session_Message", [&] { server().endSession(account.playerId); }},
        {"Account_Locked_Message", [&] { server().setLocked(account.playerId, true); }},
        {nullptr, [&] { server().raiseMasterVersion(); }},
        {"Our_server_is_under_maintenance", [&] { server().setMaintenance(true); }},
    };
    for (const auto& [message, arrange] : refusals) {
        arrange();
        logInByPassword(account.gameId);
        if (message) acknowledge(message);
        waitFor<TapStart>(1);
    }
    // In contrast to a lock met on the title screen, the one met here leaves the saved battle in
    // place.
    EXPECT_TRUE(hasSavedBattle());
    EXPECT_EQ(stored(setting::kGameCode), "");
}

TEST_F(LoginTest, TheReloadInABattleGoesOnAtOnceOnTheSameDay) {
    knownAccount({.name = "Mira"});
    reloadInBattle();
    // The short limit is the point: with no popups to close, nothing may hold the player up.
    waitFor<LoadQuestAreaScene>(0.2);
    EXPECT_FALSE(find<LoadPlayerInfoScene>());
    EXPECT_EQ(player().playerName, "Mira");
}

TEST_F(LoginTest, TheReloadInABattleEndsANewDaysPopupsWithTheNews) {
    knownAccount();
    server().advanceTime(kDay);
    reloadInBattle();
    runSeconds(0.6);
    screenshot("account_reload");
    EXPECT_FALSE(find<LoadQuestAreaScene>());
    bool wentOn = false;
    // The quest loading scene can come and go while closePopups is still running, so it is looked
    // for before each frame and remembered.
    beforeFrame = [&] { wentOn = wentOn || find<LoadQuestAreaScene>(); };
    EXPECT_THAT(closePopups().back(), says("News"));
    EXPECT_TRUE(runUntil([&] { return wentOn; }, 1));
    // The news has been shown here, so the home page must not bring it a second time.
    EXPECT_FALSE(player().shouldShowNotice);
}

TEST_F(LoginTest, CancellingTheReloadsRetryLeadsToTheTitleScreen) {
    knownAccount();
    // The reload in a battle sends the same request as the automatic login, so the breakage is
    // aimed at that name.
    server().breakNextAnswer(Breakage::Refused, "AutoStartGame");
    reloadInBattle();
    pressKey("Cancel");
    waitFor<TapStart>(1);
}

TEST_F(LoginTest, EachNewGameDayForcesOneRelogin) {
    int stops = 0;
    const Subscription watch = NotificationCenter::sharedInstance().subscribe(
        notification::kStopAPIResponse, [&] { ++stops; });
    knownAccount();
    tapTitle();
    for (int day = 1; day <= 2; ++day) {
        closePopups();
        waitFor<MainPage>();
        skipClock(kDay);
        // Asking twice on one day must announce the stop once, so after day 2 the count is 2 and
        // not 4.
        BaseLayer::checkIsNeedDailyRelogin();
        BaseLayer::checkIsNeedDailyRelogin();
        EXPECT_EQ(stops, day);
        waitFor<DailyRelogin>();
        waitForMessage("Daily_Update_Desc");
        screenshot("account_daily_relogin");
        pressKey("OK");
        waitFor<TapStart>();
        // Logs in again, so that the next round, or the end of the test, starts from a player who
        // has seen the new day.
        tap({320, 600});
    }
}

}  // namespace
}  // namespace emberlyn
