#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/Configuration.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/services/Settings.h"
#include "engine/widgets/EditBox.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// A device with the content installed and the terms agreed, on the way to a login.
class AccountScreensTest : public GameTest {
protected:
    AccountScreensTest() {
        installContent();
        installedLists_ = server().requestCount("GetMonsterMasterList");
    }

    static std::string stored(const char* key) { return Settings::sharedInstance().getString(key); }

    /// An account that this device has already logged in to today.
    int knownAccount(const local_server::AccountSetup& setup = {}) {
        const auto account = server().createAccount(setup);
        rememberAccount(account);
        Settings::sharedInstance().setInt(setting::kLastLoginTime, server().now());
        return account.playerId;
    }

    void tapTitle() {
        show(TapStart::scene());
        tap({320, 600});
    }
    void waitForMessage(const char* key) {
        waitForText(getStringWithKey(key));
        runSeconds(0.5);
    }
    void fillForm(const std::string& upper, const std::string& lower) {
        waitFor<EditBox>();
        type(findAll<EditBox>()[0], upper);
        type(findAll<EditBox>()[1], lower);
        pressKey("Confirm");
    }

    /// Closes one popup after the other, and returns what each of them said.
    std::vector<std::string> closePopups() {
        std::vector<std::string> said;
        waitFor<BasePopup>();
        for (runSeconds(0.5); find<BasePopup>(); runSeconds(0.8)) {
            EXPECT_EQ(findAll<BasePopup>().size(), 1u);
            said.emplace_back();
            for (const std::string& text : shownTexts(find<BasePopup>())) said.back() += text;
            if (said.size() > 15) giveUp("the popups do not end");
            press(findPicture("btn_close_gold.png") ? "btn_close_gold.png" : "btn_gold_long.png");
        }
        return said;
    }
    /// Logs in, and stays on an empty screen that notes which button closed a popup.
    struct Host final : BaseUI {
        void didDismissWithButtonIndex(Node*, Node* button) override {
            closedBy.push_back(button->getTag());
        }
        std::vector<int> closedBy;
    };
    Host* logInToEmptyScreen() {
        tapTitle();
        waitFor<BasePopup>();
        return show(createNode<Host>("bg_logo.png"));
    }

    static auto says(const char* key) { return testing::HasSubstr(getStringWithKey(key)); }

    /// Puts a stand-in between the game and the server, which hands each answer to `change` on its
    /// way to the game.
    void standBetween(std::function<void(const std::string& request, std::string& body)> change) {
        between_ = std::make_unique<LoopbackServer>(
            [this, change](const httplib::Request& request, httplib::Response& response) {
                std::string body = fetch(request.body);
                change(request.body, body);
                response.set_content(body, "application/json");
            });
        Configuration::sharedInstance().serverEndpoint = between_->url();
    }
    /// While `disagreeing`, the answers to the actions that `picks` chooses from their request
    /// name a newer master list than the server's content answers do.
    void disagreeOnTheMasterList(std::function<bool(const std::string& request)> picks) {
        const std::string newer =
            fmt::format(R"("download_monster_master_version":{})", server().masterVersion() + 1);
        standBetween([this, picks, newer](const std::string& request, std::string& body) {
            if (disagreeing && picks(request)) {
                body = std::regex_replace(
                    body, std::regex(R"("download_monster_master_version":\d+)"), newer);
            }
        });
    }
    /// A new master list comes out right after the game has fetched the next one.
    void publishAfterTheNextMasterList() {
        standBetween([this, published = false](const std::string& request, std::string&) mutable {
            if (published || !isAction(request, "GetMonsterMasterList")) return;
            server().raiseMasterVersion();
            published = true;
        });
    }
    static bool isAction(const std::string& request, const char* action) {
        return request.find(std::string("api_action=") + action) != std::string::npos;
    }
    /// The package lists and the master lists that the game has asked for since it was set up.
    std::vector<int> downloads() {
        return {server().requestCount("GetMonsterDownloadZip"),
                server().requestCount("GetMonsterMasterList") - installedLists_};
    }

    std::atomic<bool> disagreeing = true;

private:
    std::unique_ptr<LoopbackServer> between_;
    int installedLists_ = 0;
};

}  // namespace emberlyn
