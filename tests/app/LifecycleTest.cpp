#include "app/GameApplication.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "content/ImageFolder.h"
#include "data/Notifications.h"
#include "data/SettingsKeys.h"
#include "engine/base/Clock.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "screens/account/CompanyLogo.h"
#include "screens/home/MainPage.h"
#include "support/BattleFixture.h"
#include "support/FakePlatformSide.h"
#include "support/GameTest.h"
#include "ui/IndividualPopup.h"

namespace emberlyn {
namespace {

using Lifecycle = GameTest;

TEST_F(Lifecycle, ALaunchWithoutContentDropsTheSavedBattleAndShowsTheLogo) {
    // What archivers leave behind, and what a download or an unpacking that was cut short leaves.
    for (const char* leftover : {"__MACOSX/", "update-temp-package.zip",
                                 "update-temp-package.zip.unpacking/ico_mon1.png"}) {
        std::filesystem::remove_all(ImageFolder::path());
        const std::string path = ImageFolder::path() + "/" + leftover;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!path.ends_with('/')) Files::write(path, "PK\x03\x04");
        Files::write(dataFolder() + "GameState.txt", "stale");
        relaunch();
        EXPECT_NE(find<CompanyLogo>(), nullptr) << leftover;
        EXPECT_FALSE(Files::exists(dataFolder() + "GameState.txt")) << leftover;
        EXPECT_EQ(Files::searchPaths().front(), ImageFolder::path());
    }
}

TEST_F(Lifecycle, ASavedBattleResumesOnlyOnADeviceThatKeepsItsAccount) {
    const auto account = server().createAccount();
    const std::string code = account.gameCode, id = std::to_string(account.playerId);
    installContent();
    // What is left of the account after the settings were damaged or lost, or nothing.
    for (const auto& [gameCode, playerId, resumes] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"", "", false}, {"", id, false}, {code, "", false}, {code, id, true}}) {
        SCOPED_TRACE(fmt::format("game code \"{}\", player id \"{}\"", gameCode, playerId));
        Settings::sharedInstance().setString(setting::kGameCode, gameCode);
        Settings::sharedInstance().setString(setting::kPlayerId, playerId);
        const Ref<GameData> battle = makeBattle({{}}, {{{}}});
        ASSERT_TRUE(GameSaveManager::saveNewGameWithData(battle));
        relaunch();
        EXPECT_EQ(find<GameScene>() != nullptr, resumes);
        EXPECT_EQ(find<CompanyLogo>() != nullptr, !resumes);
        EXPECT_EQ(Files::exists(GameSaveManager::getGameSavePath()), resumes);
    }
}

TEST_F(Lifecycle, TheBackgroundHoldsTheGameAndAsksForTheStaminaNotification) {
    launch();
    const auto platform = FakePlatformSide::install();
    int resumes = 0;
    const auto watching = NotificationCenter::sharedInstance().subscribe(notification::kHomeResume,
                                                                         [&] { ++resumes; });
    Audio::sharedInstance().playBackgroundMusic("bgm_main.m4a");

    for (const auto& [stamina, seconds] : {std::pair(7, 800), {10, 0}, {-1, 0}}) {
        player().sp = stamina;
        player().maxSp = 10;
        player().spTimer = Clock::now() - 1000;
        application().applicationDidEnterBackground();
        EXPECT_EQ(platform->calls.back().arguments, std::vector<PlatformArgument>{seconds});
        EXPECT_FALSE(Audio::sharedInstance().isBackgroundMusicPlaying());
        runSeconds(5);
        application().applicationWillEnterForeground();
    }
    EXPECT_NE(find<CompanyLogo>(), nullptr);
    EXPECT_TRUE(Audio::sharedInstance().isBackgroundMusicPlaying());
    EXPECT_EQ(resumes, 3);
}

TEST_F(Lifecycle, TheBackKeyAsksOnceAndOnlyOnTheHomePage) {
    logIn();
    auto& director = Director::sharedInstance();
    director.pressBackKey();
    EXPECT_EQ(find<IndividualPopup>(), nullptr);

    show(MainPage::scene(MainPageMode::Plain));
    director.pressBackKey();
    director.pressBackKey();
    EXPECT_EQ(findAll<IndividualPopup>().size(), 1u);
    pressKey("No");
    runSeconds(0.5);
    EXPECT_FALSE(hasQuit);
    director.pressBackKey();
    pressKey("YES");
    runSeconds(0.5);
    EXPECT_TRUE(hasQuit);
}

}  // namespace
}  // namespace emberlyn
