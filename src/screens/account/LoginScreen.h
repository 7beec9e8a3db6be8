#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

struct LoginAnswer;

/// The base of the screens that come before a session, or renew one. It holds the one procedure
/// that turns a login answer into a ready player: the checks, the player's state, the popups, and
/// the hand-over when the last of them has closed. A screen says how it differs through its Rules
/// and by overriding the reactions.
class LoginScreen : public BaseUI {
public:
    static constexpr char kMusic[] = "bgm_main.m4a";

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

protected:
    enum class Popups {
        Usual,
        /// The clan war's result whatever the day, but no favour asked and no summary.
        NewAccount,
        /// None at all, unless a new day has begun; then the news as well.
        NewDayOnly,
    };

    struct Rules {
        Popups popups = Popups::Usual;
        int lastPopupTag = 1;
        /// The key of a message that comes before the other popups, or null.
        const char* greeting = nullptr;
        /// The saved battle belongs to this device's account, which need not be the locked one.
        bool lockDeletesSavedBattle = true;
        /// For a screen without controls, on which a cancelled retry would strand the player.
        bool cancelLeadsToTitle = false;
    };

    LoginScreen() = default;
    explicit LoginScreen(const Rules& rules) : rules_(rules) {}

    /// The body of a login's answer handler, for AutoStartGame, LoadGame and NewGame.
    template <class Answer>
    void logIn(const JSONRequestData& request, const std::string& error, const std::string& body);
    /// Parses, and makes the gate's checks except for the game day, which a login renews. When
    /// they fail, the player has been told.
    bool passesChecks(APIResponse& answer, const JSONRequestData& request, const std::string& error,
                      const std::string& body);

    /// The automatic login with what the device has stored.
    static std::string autoStartRequest();
    static std::string pushToken();
    static void goToTitle();
    void addVersionLine();

    // Reactions. By default the first three lead to the title screen and the fourth offers a retry.

    virtual void onMaintenance(const JSONRequestData& request);
    virtual void onContentOutdated() { goToTitle(); }
    /// The account is locked or the session is over.
    virtual void onAccountRefused(const std::string& messageKey);
    /// The answer's status is not 1.
    virtual void onLoginDenied(const JSONRequestData& request);
    /// The last popup has closed. By default on to the home page, or to a team that costs too much.
    virtual void onNextScene();
    virtual void onNoPopups() { onNextScene(); }

private:
    void welcome(const LoginAnswer& answer, bool isNewDay);

    Rules rules_;
};

}  // namespace emberlyn
