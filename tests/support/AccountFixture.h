/*
 * Gives a test its own running server, points the game's configuration at it and replaces the
 * platform side with one that records calls. A test starts as on a new device; installContent()
 * brings it to the state after the first download, and needs the server to be answering.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "data/Configuration.h"
#include "data/Localization.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/Settings.h"
#include "local_server/LocalServer.h"
#include "net/actions/ContentActions.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "support/FakePlatformSide.h"
#include "support/StageTest.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// A stage with a local server and a recording platform side behind it.
class AccountFixture : public StageTest {
public:
    // Members are initialised before the constructor's body, so server_ is already running here
    // although it is declared last.
    AccountFixture() { Configuration::sharedInstance().serverEndpoint = server_->endpoint(); }
    local_server::LocalServer& server() { return *server_; }
    /// Leaves the device as it is after the terms and the first download.
    void installContent() {
        // One file is enough to leave the image folder present and not empty.
        const std::filesystem::path images = dataFolder() + kImageFolderName;
        std::filesystem::create_directories(images);
        std::ofstream(images / "unpacked.txt").put('\n');
        JSONManager::send(
            show(Node::create()), GetMonsterMasterList::getAPI(),
            [](Node*, const JSONRequestData&, const std::string&, const std::string& body) {
                MonsterMasterList::storeMasterListStringData(body);
                MonsterMasterList::sharedList().updateListInfo();
            });
        // The master list arrives through the callback, so frames must run before the version is
        // recorded. The version then describes a list that is already stored.
        runFrames(2);
        Settings::sharedInstance().setString(setting::kMonsterMasterVersion,
                                             iToS(server().masterVersion()));
        Settings::sharedInstance().setString(setting::kTermsAgreedVersion, TapStart::kTermsFile);
    }
    std::shared_ptr<FakePlatformSide> platform = FakePlatformSide::install();

private:
    std::unique_ptr<local_server::LocalServer> server_ =
        local_server::LocalServer::start({.seed = 1, .forTests = true});
};

}  // namespace emberlyn
