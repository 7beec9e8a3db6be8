/*
 * Builds a scrolling list with the account's facts on top and the buttons below, then reacts to
 * them. The music switch works on the stored setting alone. Linking to Facebook takes several
 * steps: a question, a Graph API call for the id, a request to the game server, and its answer.
 * The remaining buttons replace the scene with the page named in a table.
 */
#include "screens/settings/SettingPage.h"

#include "app/SoundHelper.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "net/actions/AccountActions.h"
#include "platform/FacebookLayer.h"
#include "platform/Velmora.h"
#include "screens/settings/AboutUs.h"
#include "screens/settings/HelpWebView.h"
#include "screens/settings/SetName.h"
#include "screens/settings/SetPassword.h"
#include "screens/settings/YourInvitationCode.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

// Heights in the list count from the bottom of its content. The buttons stand 80 apart, from the
// music switch at 520 down to the last page link at 40; a new row needs a taller content and a
// shift of the rows above it.
constexpr float kContentHeight = 700;
constexpr float kMusicY = 520;
constexpr float kConnectY = 440;

// Holds a function and not a scene, so a page is built only when its button is pressed.
struct PageLink {
    const char* key;
    float y;
    Ref<Scene> (*scene)();
};

constexpr PageLink kPageLinks[] = {
    {"Set_Your_Name", 360, SetName::scene},
    {"Set_Your_Password", 280, SetPassword::scene},
    {"Your_Invitation_Code", 200, YourInvitationCode::scene},
    {"Help", 120, HelpWebView::scene},
    {"About_Us", 40, AboutUs::scene},
};

/// The button says what pressing it would do.
std::string musicCaption() {
    // The stored flag means "off", so a true value gives the caption that offers to turn the music
    // on.
    return getStringWithKey(Settings::sharedInstance().getBool(setting::kIsSoundOff) ? "Music_On"
                                                                                     : "Music_Off");
}

}  // namespace

bool SettingPage::init() {
    if (!initPage("Settings", kUpperPanelTop)) return false;
    slideFromBottom(panel());

    const Size view{panel()->getWidth() * 0.84f, panel()->getHeight() * 0.76f};
    auto* list = place(panel(), ScrollView::create(view), 0.49, 0.47, anchor::kCenter);
    list->setDirection(ScrollDirection::Vertical);
    list->setBounceable(false);
    list->setContainerSize({view.width, kContentHeight});
    // The least offset brings the top of the content into view, so the page opens at the account's
    // facts and not at the last link.
    list->setContentOffset(list->minContainerOffset());
    addAccountFacts(list->getContainer());
    addButtons(list);
    // Added after the list so that it is drawn over it.
    placePicture(panel(), "popup_bg_mask.png");
    return true;
}

// The plate hangs by its top edge at 660, which is 40 below the top of the content.
void SettingPage::addAccountFacts(Node* content) {
    const UserGameData& player = UserGameData::sharedInstance();
    auto* plate = placeAt(content, spriteOrBlank(kIdPlate),
                          {content->getWidth() / 2, kContentHeight - 40}, anchor::kTop);
    place(plate, numberLabel("ID：" + iToFS(player.gameId), 36), 0.5, 0.73);
    place(plate,
          numberLabel(formatString(getStringWithKey("Group_xxx"), iToFS(player.groupId)), 30), 0.05,
          0.27, anchor::kLeft);
    place(plate,
          numberLabel(formatString(getStringWithKey("Ver_xxx"), Velmora::getAppVersion()), 30),
          0.95, 0.27, anchor::kRight);
}

void SettingPage::addButtons(ScrollView* list) {
    Node* content = list->getContainer();
    const float middle = content->getWidth() / 2;

    // Seen once the connect button over it is hidden.
    auto* connected = placeAt(content, spriteOrBlank(kWideButton), {middle, kConnectY});
    // This is a plain picture in the spent tint, not a menu item, so it cannot be pressed.
    connected->setColor(kSpentTint);
    place(connected, captionLabel(getStringWithKey("Facebook_Connected")))
        ->setBothColor({style::kCaptionColor.rgb(), 191}, {127, 63, 63, 127});

    auto* menu = content->addChild(ScrollViewMenu::create(list));
    menu->touchEndedSoundName = style::kClickSound;
    // Returns the caption's label and not the button, because the music switch must change its
    // text later. The connect button is needed as a whole, so its caller goes from the label to
    // the parent.
    const auto add = [&](const std::string& caption, float y, MenuCallback callback) {
        auto* button =
            placeAt(menu, pictureButton(kWideButton, kNoTag, std::move(callback)), {middle, y});
        button->clickSoundName = "";
        return place(button, captionLabel(caption));
    };

    musicLabel_ = add(musicCaption(), kMusicY, handler(this, &SettingPage::switchMusic));
    connectButton_ =
        add(getStringWithKey("Facebook_Connect"), kConnectY, [this](MenuItem*) {
            showConfirmation("Account_Connect", "Confirm_Connect_Facebook", kLinkQuestion);
        })->getParent();
    // An empty fbId means that no link exists yet. Otherwise the button stays hidden and the plate
    // behind it shows.
    connectButton_->setVisible(UserGameData::sharedInstance().fbId.empty());
    for (const PageLink& link : kPageLinks) {
        // Each callback keeps its own copy of the table entry.
        add(getStringWithKey(link.key), link.y,
            [this, link](MenuItem*) { replaceSceneWithAnimation(link.scene()); });
    }
}

// The new value is stored before the caption is set, since musicCaption reads the setting back.
// With the flag at false, a press makes it true, stops the music and changes the caption to
// "Music_On".
void SettingPage::switchMusic() {
    Settings& settings = Settings::sharedInstance();
    const bool off = !settings.getBool(setting::kIsSoundOff);
    settings.setBool(setting::kIsSoundOff, off);
    settings.flush();
    musicLabel_->setString(musicCaption());
    if (off) {
        SoundHelper::sharedInstance().stopBgMusic();
    } else {
        SoundHelper::sharedInstance().continueBgMusic();
    }
}

// The link starts only when both tags match, so closing an error or result popup with some other
// button has no effect beyond moving the queue on.
void SettingPage::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (tagOf(popup) == kLinkQuestion && tagOf(button) == IndividualPopup::kConfirm) {
        FacebookLayer::callGraphAPI(this, &SettingPage::didGraphAPIResponse,
                                    FacebookManagerConfig::ME,
                                    FacebookManagerConfig::ME_PERMISSIONS);
    }
    onNextPopup();
}

void SettingPage::didGraphAPIResponse(const std::string& error, const std::string& token,
                                      const std::string& answer) {
    // The checks run from the outside in: first the call's own error, then the id taken from the
    // answer. An id that is not made of digits is reported as "fb1" and never reaches the server.
    if (!error.empty()) return showLinkError(error);
    const std::string id = FacebookManager::getFacebookIdFromResponse(answer);
    if (!isDigit(id)) return showLinkError("fb1");
    // Kept until the server agrees; only then does it become the player's fbId.
    sentSocialId_ = id;
    sendRequest(
        LockFacebook::getAPI(UserGameData::sharedInstance().playerIdText, id, token, answer),
        &SettingPage::onAPILockFacebookResponse);
}

void SettingPage::showLinkError(const std::string& code) {
    showPopup(IndividualPopup::createErrorPopup(this, getStringWithKey("Connection_Error"),
                                                getStringWithKey("Unable_to_connect_to_server"),
                                                code));
}

void SettingPage::onAPILockFacebookResponse(const JSONRequestData& request,
                                            const std::string& error, const std::string& body) {
    // A reply in which the server refuses the link is let through as well, because this page has
    // its own message for that case. Without an answer there is nothing to report here.
    const auto answer = acceptAnswer<LockFacebook>(request, error, body, {.requireSuccess = false});
    if (!answer) return;
    if (answer->succeeded()) {
        UserGameData::sharedInstance().fbId = sentSocialId_;
        postUserGameDataUpdated();
        // Uncovers the "connected" plate that has been lying beneath the button since the page was
        // built.
        connectButton_->setVisible(false);
    }
    showMessage("Account_Connect",
                answer->succeeded() ? "Facebook_Connect_Success" : "Facebook_Connect_Failed");
}

}  // namespace emberlyn
