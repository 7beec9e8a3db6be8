/*
 * Offers the current name for editing, checks the new one on the device and sends it to the
 * server. The local player data changes only when the server has accepted the name. Other parts of
 * the game then learn of it through the posted update.
 */
#include "screens/settings/SetName.h"

#include "data/UserGameData.h"
#include "engine/widgets/EditBox.h"
#include "net/actions/AccountActions.h"
#include "screens/account/PlayerName.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool SetName::init() {
    if (!initPage("Set_Your_Name", kLowerPanelTop)) return false;
    place(panel(), plainLabel(getStringWithKey("Please_input_your_name"), 30, kPromptColor), 0.12,
          0.71, anchor::kBottomLeft)
        ->setShadowColor(kWhite);
    entry_ = addEntry({500, 66}, 0.65, kLongestPlayerName);
    entry_->setText(UserGameData::sharedInstance().playerName);
    addButton(kWideButton, "Set", 0.51, handler(this, &SetName::onSetPressed));
    return true;
}

void SetName::onSetPressed() {
    // A result here means the name was refused, and it holds the text for the notice. Nothing is
    // sent then, and sentName_ keeps its former value.
    if (const auto objection = objectionToPlayerName(entry_->getText())) {
        showNotice(*objection);
        return;
    }
    sentName_ = entry_->getText();
    sendRequest(SetPlayerName::getAPI(UserGameData::sharedInstance().playerIdText, sentName_),
                &SetName::onAPISetPlayerNameResponse);
}

void SetName::onAPISetPlayerNameResponse(const JSONRequestData& request, const std::string& error,
                                         const std::string& body) {
    if (!acceptAnswer<SetPlayerName>(request, error, body)) return;
    // Must come before the update is posted, so that listeners read the new name.
    UserGameData::sharedInstance().playerName = sentName_;
    postUserGameDataUpdated();
    showMessage("", "Your_Name_Is_Set");
}

}  // namespace emberlyn
