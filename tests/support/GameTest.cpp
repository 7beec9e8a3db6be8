/*
 * Plays the real application against a local server, whose addresses the constructor writes into
 * the shared Configuration. Pictures, the monster list and the account's keys are stored on the
 * device first, and launch() then builds the application on top of them. logIn() posts its request
 * past the game's own client and applies the answer without the login screens. Closing runs before
 * a relaunch and in the destructor, so that the next application starts from the data folder and
 * not from what an earlier one left in memory.
 */
#include "support/GameTest.h"

#include "app/GameApplication.h"
#include "content/ContentDownloadLayer.h"
#include "content/ImageFolder.h"
#include "data/Configuration.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "desktop/DesktopPlatformSide.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/HttpTransfer.h"
#include "engine/services/Settings.h"
#include "net/actions/ContentActions.h"
#include "screens/account/ApplyLogin.h"
#include "screens/account/TapStart.h"

namespace emberlyn {
namespace {

namespace fs = std::filesystem;

// Reads the game code from Settings, so the account's keys must be stored before this is called.
std::string autoStartRequest() {
    Settings& settings = Settings::sharedInstance();
    return AutoStartGame::getAPI(settings.getString(setting::kGameCode), "",
                                 settings.getString(setting::kLockedMonsterList), "");
}

/// Everything that both sides keep, as lines that a failure can show the difference of.
std::string describe(const UserGameData& player) {
    std::string text = fmt::format("coins {}\ngems {}\nfriend points {}\nbox {}\n", player.gold,
                                   player.gem, player.fpt, player.maxMonsterSlot);
    // Sorted by the player's monster id, so that two boxes with the same monsters in a different
    // order give the same text.
    std::map<int, std::string> monsters;
    for (const auto& monster : player.monsters) {
        monsters[monster.player_monster_id] =
            fmt::format("kind {} level {} exp {}{}{}", monster.monster_id, monster.lvl, monster.exp,
                        monster.isInTeam ? " in a team" : "", monster.isLocked ? " locked" : "");
    }
    for (const auto& [id, line] : monsters) text += fmt::format("monster {}: {}\n", id, line);
    return text + fmt::format("team {} of ", player.currentTeamIndex) +
           testing::PrintToString(player.teams);
}

}  // namespace

// configuration_ takes its copy in the initializer list, before the body overwrites the two
// addresses; the destructor puts that copy back for the next test.
GameTest::GameTest()
    : server_(local_server::LocalServer::start({.seed = 1, .forTests = true})),
      configuration_(Configuration::sharedInstance()) {
    if (!server_) throw std::runtime_error("the local server did not start");
    Configuration::sharedInstance().serverEndpoint = server_->endpoint();
    Configuration::sharedInstance().helpAddress = server_->helpUrl();
    setPlatformSide(
        std::make_shared<desktop::DesktopPlatformSide>(desktop::DesktopPlatformSide::Host{
            .openInBrowser = [this](const std::string& url) { openedAddresses.push_back(url); },
            .keepScreenOn = [](bool) {},
            .quit = [this] { hasQuit = true; },
        }));
    // runFrames() calls this ahead of every frame. While the title screen has a download layer,
    // the frame waits for its worker, so a test does not depend on how fast that thread is.
    beforeFrame = [this] {
        const auto* title = scene() ? dynamic_cast<TapStart*>(scene()->getFirstChild()) : nullptr;
        if (auto* download = title ? title->getContentDownloadLayer() : nullptr)
            download->waitForWorker();
    };
}

GameTest::~GameTest() {
    closeGame();
    setPlatformSide(nullptr);
    Configuration::sharedInstance() = configuration_;
}

// The constructor of StageTest also lists the server's monster pictures as a search path. Dropping
// it here makes a monster without a downloaded picture show up as such. A failed assertion leaves
// only this function, and the caller goes on.
void GameTest::launch() {
    Files::setSearchPaths({Files::resourceFolder()});
    application_ = std::make_unique<GameApplication>();
    ASSERT_TRUE(application_->applicationDidFinishLaunching());
    runFrames();
}

// Forgetting comes last: textures that the scene or the application still holds would not count as
// unused.
void GameTest::closeGame() {
    HttpClient::sharedInstance().shutDown();
    TextureCache::sharedInstance().shutDown();
    Director::sharedInstance().end();
    application_.reset();
    forgetTheGame();
}

void GameTest::relaunch() {
    closeGame();
    launch();
}

void GameTest::launchOnAnotherDevice() {
    closeGame();
    // The counter starts at 1 and is raised first, so the first other device gets "device2" and
    // the next one "device3".
    Files::setWritablePath(fmt::format("{}device{}", dataFolder(), ++devices_));
    launch();
}

std::string GameTest::fetch(const std::string& request) {
    return HttpTransfer{{HttpRequest::Method::Post, server_->requestUrl(), request}}.run({}).body;
}

void GameTest::installContent() {
    // A filled image folder counts as installed, so repeated calls change nothing. Otherwise the
    // copy takes the files directly in the server's folder, without subfolders, and the list must
    // be stored before updateListInfo() is called.
    if (!ImageFolder::isEmpty()) return;
    fs::create_directories(ImageFolder::path());
    fs::copy(Files::resourceFolder() + "/server/monsters", ImageFolder::path());
    MonsterMasterList::storeMasterListStringData(fetch(GetMonsterMasterList::getAPI()));
    MonsterMasterList::sharedList().updateListInfo();
    Settings::sharedInstance().setString(setting::kMonsterMasterVersion,
                                         iToS(server_->masterVersion()));
    Settings::sharedInstance().setString(setting::kTermsAgreedVersion, TapStart::kTermsFile);
}

void GameTest::rememberAccount(const local_server::Account& account) {
    installContent();
    Settings::sharedInstance().setString(setting::kGameCode, account.gameCode);
    Settings::sharedInstance().setString(setting::kGameId, iToS(account.gameId));
    Settings::sharedInstance().setString(setting::kPlayerId, iToS(account.playerId));
}

// The keys are stored before the launch and before the request, since both read them. An
// application that already runs is kept, and the empty node takes its screen off the stage before
// the answer is applied.
void GameTest::logIn(const local_server::Account& account) {
    rememberAccount(account);
    if (!application_) launch();
    show(Node::create());
    AutoStartGame answer;
    // Two things can go wrong: a text that does not parse gives a message, and one that parses may
    // still report a refusal.
    if (!BaseLayer::parseAnswer(answer, "", fetch(autoStartRequest())).empty() ||
        !answer.succeeded())
        giveUp("the login was refused");
    applyLoginAnswer(answer);
}

local_server::Account GameTest::logIn() {
    const auto account = server_->createAccount();
    logIn(account);
    return account;
}

// Applying the fresh answer overwrites the shared player, so the state that the game arrived at is
// copied first and put back at the end. The test can then play on with it.
void GameTest::expectSameAsFreshLogin() {
    const UserGameData mirrored = player();
    AutoStartGame answer;
    ASSERT_EQ(BaseLayer::parseAnswer(answer, "", fetch(autoStartRequest())), "");
    applyLoginAnswer(answer);
    EXPECT_EQ(describe(mirrored), describe(player()));
    player() = mirrored;
}

}  // namespace emberlyn
