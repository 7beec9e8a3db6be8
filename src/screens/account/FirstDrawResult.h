#pragma once

#include "screens/account/LoginScreen.h"

namespace emberlyn {

/// Shows a new player's first monster. Closing its card creates the account, from everything that
/// the screens before have collected.
class FirstDrawResult final : public LoginScreen {
public:
    static Ref<Scene> scene(int monsterId) { return sceneOf<FirstDrawResult>(monsterId); }
    FirstDrawResult()
        : LoginScreen({.popups = Popups::NewAccount,
                       .lockDeletesSavedBattle = false,
                       .cancelLeadsToTitle = true}) {}
    bool init(int monsterId);
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void addAltar();
    void showCard();
    void onAPINewGameResponse(const JSONRequestData& request, const std::string& error,
                              const std::string& body);

    int monsterId_ = 0;
};

}  // namespace emberlyn
