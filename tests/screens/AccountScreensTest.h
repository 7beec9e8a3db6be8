#pragma once

#include <string>
#include <vector>

#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/services/Settings.h"
#include "engine/widgets/EditBox.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "support/GameTest.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// A device with the content installed and the terms agreed, on the way to a login.
class AccountScreensTest : public GameTest {
protected:
    AccountScreensTest() { installContent(); }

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
};

}  // namespace emberlyn
