/*
 * Takes a new password twice, checks both entries on the device and sends one of them to the
 * server. The panel also shows the game id, which the player needs together with the password. The
 * answer handler only reports success, as there is no local copy to bring up to date.
 */
#include "screens/settings/SetPassword.h"

#include "data/UserGameData.h"
#include "engine/widgets/EditBox.h"
#include "net/actions/AccountActions.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 16;

// Both rules must hold: letters and digits only, and a length within the two limits. The entry
// itself enforces just the upper limit, so the lower one is tested here.
bool isValidPassword(const std::string& text) {
    return isAlNum(text) && isLengthBetween(text, kShortestPassword, kLongestPassword);
}

Ref<ShadowLabelTTF> inkedText(const char* key, float size, Size area, VAlign vertical) {
    auto label = paragraphLabel(getStringWithKey(key), size, area, HAlign::Left, vertical);
    label->setBothColor(style::kCaptionColor, style::kCaptionShadow);
    return label;
}

}  // namespace

bool SetPassword::init() {
    if (!initPage("Set_Your_Password", kUpperPanelTop)) return false;
    const std::string gameId = iToFS(UserGameData::sharedInstance().gameId);
    placePicture(panel(), kIdPlate, 0.5, 0.72)->setScale(0.95f);
    place(panel(), numberLabel(formatString(getStringWithKey("Your_ID_xxx"), gameId), 40), 0.5,
          0.72);
    newEntry_ = addPasswordEntry("Enter_your_new_password", 0.61, 0.53);
    repeatEntry_ = addPasswordEntry("Reenter_the_password", 0.44, 0.36);
    place(panel(), inkedText("Set_Your_Password_Tips", 28, {500, 120}, VAlign::Top), 0.5, 0.31,
          anchor::kTop);
    addButton(kWideButton, "Set", 0.14, handler(this, &SetPassword::onSetPressed));
    return true;
}

// Both heights are fractions of the panel's height, with the prompt above its entry: 0.61 over
// 0.53 for the first pair, 0.44 over 0.36 for the second.
EditBox* SetPassword::addPasswordEntry(const char* promptKey, double promptY, double y) {
    place(panel(), inkedText(promptKey, 30, {500, 40}, VAlign::Center), 0.5, promptY);
    EditBox* entry = addEntry({500, 60}, y, kLongestPassword);
    entry->setMasked(true);
    return entry;
}

void SetPassword::onSetPressed() {
    const std::string& password = newEntry_->getText();
    const std::string& repeated = repeatEntry_->getText();
    // Validity is tested before equality, so "abc" typed twice brings the notice about invalid
    // input, and two valid but different passwords bring the one about the mismatch.
    if (!isValidPassword(password) || !isValidPassword(repeated)) {
        showNotice("Invalid_Password_Input");
    } else if (password != repeated) {
        showNotice("Password_not_same");
    } else {
        sendRequest(
            SetPlayerPassword::getAPI(UserGameData::sharedInstance().playerIdText, password),
            &SetPassword::onAPISetPlayerPasswordResponse);
    }
}

void SetPassword::onAPISetPlayerPasswordResponse(const JSONRequestData& request,
                                                 const std::string& error,
                                                 const std::string& body) {
    if (!acceptAnswer<SetPlayerPassword>(request, error, body)) return;
    postUserGameDataUpdated();
    showMessage("", "Your_Password_Is_Set");
}

}  // namespace emberlyn
