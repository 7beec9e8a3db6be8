#pragma once

#include "screens/account/LoginScreen.h"

namespace emberlyn {

/// The choice of a device without an account: a new one, a login by id and password, or a login
/// through the social network.
class SelectUser final : public LoginScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SelectUser>(); }
    SelectUser() : LoginScreen({.greeting = "Facebook_Login_LoadGame_Success"}) {}
    bool init();

    void didGraphAPIResponse(const std::string& error, const std::string& accessToken,
                             const std::string& answer);
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

    // The social identity of this run, to which an account made afterwards is linked.
    static inline std::string fb_id;
    static inline std::string fb_access_token;
    static inline std::string fb_response;

private:
    void onButtonPressed(Node* button);
    void showSocialError(const std::string& code);
    void onAPILoadGameResponse(const JSONRequestData& request, const std::string& error,
                               const std::string& body);
    void onLoginDenied(const JSONRequestData& request) override;
};

}  // namespace emberlyn
