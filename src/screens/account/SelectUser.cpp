/*
 * Offers a new account, an existing one or the social login. The first two only change the scene.
 * The third runs through callbacks: the network's answer is checked and kept in static members, a
 * LoadGame request is sent with it, and the reply goes into the login procedure of LoginScreen. A
 * denied login is taken to mean that no account belongs to that identity, so the player is sent on
 * to create one.
 */
#include "screens/account/SelectUser.h"

#include "net/actions/LoginActions.h"
#include "platform/FacebookLayer.h"
#include "platform/FacebookManager.h"
#include "screens/account/InputExistingUser.h"
#include "screens/account/InputNewUser.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

enum Button { kNewPlayer = 0, kExistingPlayer = 1, kSocialLogin = 2 };
// Differs from Rules::lastPopupTag, which keeps its default of 1 here, so the two popups can be
// told apart when they close.
constexpr int kNoAccountPopupTag = 0;

}  // namespace

bool SelectUser::init() {
    if (!BaseUI::init("bg_logo.png")) return false;
    setBgMusic(kMusic);
    addVersionLine();

    Menu* menu = addChild(Menu::create());
    const auto addChoice = [&](Button tag, const char* picture, const char* captionKey, float y) {
        placeAt(menu,
                goldButton(picture, getStringWithKey(captionKey), tag,
                           handler(this, &SelectUser::onButtonPressed), 44),
                {getWidth() / 2, y});
    };
    addChoice(kNewPlayer, "btn_menu_gold_bright.png", "New_player", 320);
    addChoice(kExistingPlayer, "btn_menu_gold_bright.png", "Existing_Player", 195);
    addChoice(kSocialLogin, "btn_facebook_long.png", "Facebook_Login", 70);
    return true;
}

void SelectUser::onButtonPressed(Node* button) {
    if (button->hasTag(kSocialLogin)) {
        FacebookLayer::callGraphAPI(this, &SelectUser::didGraphAPIResponse,
                                    FacebookManagerConfig::ME,
                                    FacebookManagerConfig::ME_PERMISSIONS);
    } else {
        Director::sharedInstance().replaceScene(
            button->hasTag(kNewPlayer) ? InputNewUser::scene() : InputExistingUser::scene());
    }
}

void SelectUser::didGraphAPIResponse(const std::string& error, const std::string& accessToken,
                                     const std::string& answer) {
    if (!error.empty()) return showSocialError(error);
    const std::string id = FacebookManager::getFacebookIdFromResponse(answer);
    // An answer without a numeric id stops here, before anything is stored, so an identity kept
    // from an earlier attempt is not overwritten by a bad one.
    if (!isDigit(id)) return showSocialError("fb1");

    // Kept before the login is known to succeed, because a denied login leads to InputNewUser and
    // the new account is linked to these values.
    fb_id = id;
    fb_access_token = accessToken;
    fb_response = answer;
    sendRequest(LoadGame::getAPI("", "", pushToken(), fb_id, fb_access_token, fb_response),
                &SelectUser::onAPILoadGameResponse);
}

void SelectUser::showSocialError(const std::string& code) {
    showPopup(IndividualPopup::createErrorPopup(this, getStringWithKey("Connection_Error"),
                                                getStringWithKey("Unable_to_connect_to_server"),
                                                code));
}

void SelectUser::onAPILoadGameResponse(const JSONRequestData& request, const std::string& error,
                                       const std::string& body) {
    logIn<LoadGame>(request, error, body);
}

// Replaces the base's offer of a retry with a message, whose closing leads to the screen for new
// players.
void SelectUser::onLoginDenied(const JSONRequestData&) {
    showMessage("Login", "Facebook_Login_NewGame_Success", kNoAccountPopupTag);
}

void SelectUser::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Whichever button closed the message, the way leads to the new account; there is no choice to
    // evaluate.
    if (tagOf(popup) == kNoAccountPopupTag) {
        Director::sharedInstance().replaceScene(InputNewUser::scene());
    }
    LoginScreen::didDismissWithButtonIndex(popup, button);
}

}  // namespace emberlyn
