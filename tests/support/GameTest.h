#pragma once

#include "data/Configuration.h"
#include "data/Localization.h"
#include "data/UserGameData.h"
#include "local_server/LocalServer.h"
#include "support/StageTest.h"

namespace emberlyn {

class GameApplication;

/// The whole game without a window: the real application and the desktop's platform side (its web
/// view and store lie on the stage, where the finger and the eye reach them), against a local
/// server on a loopback port.
class GameTest : public virtual StageTest {
public:
    GameTest();
    ~GameTest() override;

    local_server::LocalServer& server() { return *server_; }
    static UserGameData& player() { return UserGameData::sharedInstance(); }
    GameApplication& application() { return *application_; }

    /// Starts the application on what the data folder holds. Only downloaded monsters have
    /// pictures.
    void launch();
    /// Ends the game as closing it would, forgets the player's state and launches again.
    void relaunch();
    /// The same, in a new, empty data folder.
    void launchOnAnotherDevice();

    /// Leaves the device as it is after the terms and the first download.
    void installContent();
    /// Installs the content and keeps the account's keys, so that a launch logs in by itself.
    void rememberAccount(const local_server::Account& account);
    /// Launches and applies a real login answer without going through the screens. The stage is
    /// then empty: show the screen under test. Prepare the account on the server first.
    void logIn(const local_server::Account& account);
    /// The same for a new account that has done the tutorial.
    local_server::Account logIn();

    /// Waits for that screen or popup, and for it to slide in.
    template <class Screen>
    Screen* arriveAt() {
        waitFor<Screen>();
        runSeconds(0.5);
        return find<Screen>();
    }

    /// Presses the button whose caption is the text of that key.
    void pressKey(const std::string& textKey) { press(getStringWithKey(textKey)); }
    /// Waits for the popup with the text of that key, and closes it with "OK".
    void acknowledge(const std::string& textKey) {
        waitForText(getStringWithKey(textKey));
        pressKey("OK");
        runSeconds(0.5);
    }
    /// Answers the store's question.
    void confirmPurchase() { pressKey("Desktop_Store_Buy"); }
    void cancelPurchase() { pressKey("Desktop_Store_Cancel"); }
    /// Checks that the wallet, the box, its locks and the teams equal what a fresh login reports.
    void expectSameAsFreshLogin();

    /// What the game has asked of the desktop.
    std::vector<std::string> openedAddresses;
    bool hasQuit = false;

    /// Posts a request past the game, and returns the answer's body.
    std::string fetch(const std::string& request);

private:
    void closeGame();

    std::unique_ptr<local_server::LocalServer> server_;
    std::unique_ptr<GameApplication> application_;
    /// As it was before the test pointed it at its own server.
    Configuration configuration_;
    int devices_ = 1;
};

}  // namespace emberlyn
