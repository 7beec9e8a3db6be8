/*
 * Tests what the game does with its state as it launches, goes to the background, returns and is
 * asked to quit. The tests of resuming share resumesASavedBattle, which saves a battle, relaunches
 * and checks that the battle was either resumed or deleted. The others drive the application, the
 * director or single screens and look at the scenes, platform calls and flags that result.
 * Settings and files outlast a relaunch, so a test prepares them before it.
 */
#include "app/GameApplication.h"
#include "battle/save/GameSaveManager.h"
#include "battle/save/SavedFile.h"
#include "battle_scene/GameScene.h"
#include "content/ContentDownloadLayer.h"
#include "content/ImageFolder.h"
#include "data/Notifications.h"
#include "data/SettingsKeys.h"
#include "engine/base/Clock.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "platform/Velmora.h"
#include "screens/account/CompanyLogo.h"
#include "screens/account/SelectUser.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "support/BattleFixture.h"
#include "support/FakePlatformSide.h"
#include "support/GameTest.h"
#include "ui/IndividualPopup.h"

namespace emberlyn {
namespace {

// The quotes keep a text apart from a number, so a stored "5" and a stored 5 differ in the
// comparison and in the trace.
std::string describe(const Value& value) {
    return value.isString() ? fmt::format("\"{}\"", value.asString()) : value.asString();
}

/// Stores a text or a number, as a settings file may hold either.
void store(const char* key, const Value& value) {
    if (value.isString()) {
        Settings::sharedInstance().setString(key, value.asString());
    } else {
        Settings::sharedInstance().setInt(key, value.asInt64());
    }
}

Value storedValue(const char* key) {
    Settings& settings = Settings::sharedInstance();
    if (settings.isString(key)) return settings.getString(key);
    return settings.getInt64(key);
}

class Lifecycle : public GameTest {
protected:
    /// Saves a battle, launches again, and tells whether the battle was resumed. A battle that
    /// is not resumed must be gone.
    bool resumesASavedBattle() {
        const Ref<GameData> battle = makeBattle({{}}, {{{}}});
        EXPECT_TRUE(GameSaveManager::saveNewGameWithData(battle));
        relaunch();
        const bool resumed = find<GameScene>() != nullptr;
        // Exactly one of the two screens may be up: the battle, or the logo of an ordinary start.
        EXPECT_EQ(find<CompanyLogo>() != nullptr, !resumed);
        // The file has to survive a resume and vanish otherwise, so that a dropped battle cannot
        // come back at a later launch.
        EXPECT_EQ(Files::exists(GameSaveManager::getGameSavePath()), resumed);
        return resumed;
    }
};

TEST_F(Lifecycle, ALaunchWithoutContentDropsTheSavedBattleAndShowsTheLogo) {
    // With an account in place, the image folder is what decides whether the battle resumes.
    rememberAccount(server().createAccount());
    // No folder, an empty one, what archivers leave behind, and what a download or an unpacking
    // that was cut short leaves.
    for (const char* leftover :
         {"", "/", "__MACOSX/", "update-temp-package.zip", "update-temp-package.zip.unpacking/",
          "update-temp-package.zip.unpacking/ico_mon1.png"}) {
        SCOPED_TRACE(fmt::format("image folder \"{}\"", leftover));
        // Starts each round from nothing, as the previous entry may have left files behind.
        std::filesystem::remove_all(ImageFolder::path());
        if (*leftover) {
            const std::string path = ImageFolder::path() + "/" + leftover;
            // For a name with a trailing slash the parent is the folder itself, so "__MACOSX/"
            // makes an empty folder. The names without one also get a small file.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            if (!path.ends_with('/')) Files::write(path, "PK\x03\x04");
        }
        EXPECT_FALSE(resumesASavedBattle());
        // The folder heads the search paths even while it holds no content.
        EXPECT_EQ(Files::searchPaths().front(), ImageFolder::path());
    }

    std::filesystem::remove_all(ImageFolder::path());
    // The counter-check: with the same account, installing the content is enough to make the
    // battle resume.
    installContent();
    EXPECT_TRUE(resumesASavedBattle()) << "with its pictures";
}

TEST_F(Lifecycle, TheTitleAndTheResumeAgreeOnWhetherTheDeviceKeepsItsAccount) {
    const auto account = server().createAccount();
    const Value code = account.gameCode, id = std::to_string(account.playerId);
    installContent();
    // What is left of the account after the settings were damaged or lost, or nothing. A game
    // code stored as a number names no account, even with the digits of a real one, so the title
    // offers the account choice; a player id stored as a number is the same id.
    const struct {
        Value gameCode, playerId;
        // In the rows below, logsIn follows the game code alone, while resumes also needs the
        // right player id. An empty or negated id therefore logs in without resuming.
        bool logsIn, resumes;
    } cases[] = {{"", "", false, false},
                 {"", id, false, false},
                 {code, "", true, false},
                 {5, id, false, false},
                 {account.gameId, account.playerId, false, false},
                 {code, account.playerId, true, true},
                 {code, -account.playerId, true, false},
                 {code, id, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("game code {}, player id {}", describe(row.gameCode),
                                 describe(row.playerId)));
        // Both keys are written in each round, so nothing of the previous row remains.
        store(setting::kGameCode, row.gameCode);
        store(setting::kPlayerId, row.playerId);
        EXPECT_EQ(resumesASavedBattle(), row.resumes);

        // After a resume the save still exists, and the next launch would go to the battle instead
        // of the title.
        GameSaveManager::deleteSavedGame();
        relaunch();
        // Counted after the relaunch, so the difference below covers what the tap sets off.
        const int logins = server().requestCount("AutoStartGame");
        waitFor<TapStart>(5);
        tap({320, 600});
        // Waits for either outcome, so that a wrong one shows up in the checks below and not as a
        // timeout.
        waitUntil("the account choice or the login", [&] {
            return find<SelectUser>() || server().requestCount("AutoStartGame") > logins;
        });
        EXPECT_EQ(server().requestCount("AutoStartGame") - logins, row.logsIn ? 1 : 0);
        EXPECT_EQ(find<SelectUser>() != nullptr, !row.logsIn);
        // Nothing is taken from the settings on the way.
        EXPECT_EQ(describe(storedValue(setting::kGameCode)), describe(row.gameCode));
    }
}

TEST_F(Lifecycle, TheBackgroundHoldsTheGameAndAsksForTheStaminaNotification) {
    launch();
    const auto platform = FakePlatformSide::install();
    int resumes = 0;
    const auto watching = NotificationCenter::sharedInstance().subscribe(notification::kHomeResume,
                                                                         [&] { ++resumes; });
    Audio::sharedInstance().playBackgroundMusic("bgm_main.m4a");

    // Three points short of 10, with the timer set back by 1000, the request carries 800. A full
    // bar and a stamina of -1 both give 0.
    for (const auto& [stamina, seconds] : {std::pair(7, 800), {10, 0}, {-1, 0}}) {
        player().sp = stamina;
        player().maxSp = 10;
        player().spTimer = Clock::now() - 1000;
        application().applicationDidEnterBackground();
        // Compares the whole argument list, so the request must carry the seconds and nothing
        // else.
        EXPECT_EQ(platform->calls.back().arguments, std::vector<PlatformArgument>{seconds});
        EXPECT_FALSE(Audio::sharedInstance().isBackgroundMusicPlaying());
        runSeconds(5);
        application().applicationWillEnterForeground();
    }
    // Three rounds of 5 seconds have run in the background, yet the logo is still up: that time
    // did not move the game on.
    EXPECT_NE(find<CompanyLogo>(), nullptr);
    EXPECT_TRUE(Audio::sharedInstance().isBackgroundMusicPlaying());
    EXPECT_EQ(resumes, 3);
}

TEST_F(Lifecycle, WhatTheDeviceKeepsForItselfIsKeptOutOfBackups) {
    const auto excluded = [](const std::string& path) {
        return Velmora::pathsExcludedFromBackup().contains(path);
    };
    // A case holds its name for the messages, the step that creates the files, and the paths that
    // the step must exclude.
    const std::tuple<const char*, std::function<void()>, std::vector<std::string>> cases[] = {
        {"the master list",
         [this] {
             show(Node::create())->addChild(ContentDownloadLayer::create({}, "3", 0));
             // Waits for the download to finish, as the path is checked right after this step.
             waitForText("100%");
         },
         {dataFolder() + "MasterList.txt"}},
        {"a saved battle",
         [] {
             const Ref<GameData> battle = makeBattle({{}}, {{{}}});
             // On failure ASSERT_TRUE leaves just this lambda, and the loop below goes on to its
             // checks.
             ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));
         },
         {kSavedStateFile.path(), kSavedConstantFile.path()}},
        {"the launch", [this] { launch(); }, {ImageFolder::path()}},
    };
    for (const auto& [what, act, paths] : cases) {
        // Checked before the step too, since a path that was excluded from the start would prove
        // nothing about the step.
        for (const std::string& path : paths) EXPECT_FALSE(excluded(path)) << what << ": " << path;
        act();
        for (const std::string& path : paths) EXPECT_TRUE(excluded(path)) << what << ": " << path;
    }
}

TEST_F(Lifecycle, TheBackKeyAsksOnceAndOnlyOnTheHomePage) {
    logIn();
    auto& director = Director::sharedInstance();
    director.pressBackKey();
    // The player is logged in but not on the home page, so the key asks nothing.
    EXPECT_EQ(find<IndividualPopup>(), nullptr);

    show(MainPage::scene(MainPageMode::Plain));
    // The second press comes while the question is open and must not stack another on it.
    director.pressBackKey();
    director.pressBackKey();
    EXPECT_EQ(findAll<IndividualPopup>().size(), 1u);
    pressKey("No");
    // Gives the popup time to act on the answer and close before the key is pressed again.
    runSeconds(0.5);
    EXPECT_FALSE(hasQuit);
    // A "No" must not use up the key: it asks again, and this time the answer quits.
    director.pressBackKey();
    pressKey("YES");
    runSeconds(0.5);
    EXPECT_TRUE(hasQuit);
}

}  // namespace
}  // namespace emberlyn
