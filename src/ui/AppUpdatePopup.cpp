/*
 * Shows an untitled board with the update message and one button that opens the given link; the
 * handler does not dismiss, so the popup is still there afterwards.
 */
#include "ui/AppUpdatePopup.h"

#include "platform/Velmora.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool AppUpdatePopup::init(BasePopupDelegate* popupDelegate, const std::string& downloadLink) {
    if (!BasePopup::init(popupDelegate)) return false;
    // Kept because the link is needed only when the button is pressed, after init has returned.
    downloadLink_ = downloadLink;
    addBoard("");
    addMessage(getStringWithKey("Good_News_A_new_version_of_the_game_is_available"));
    addLongButton(getStringWithKey("Update_Immediately"), kNoTag,
                  handler(this, &AppUpdatePopup::onButtonPressed))
        ->setPosition(getContentSize().at(0.5, -0.02));
    return true;
}

void AppUpdatePopup::onButtonPressed() {
    Velmora::openURLWithAddressStr(downloadLink_);
}

}  // namespace emberlyn
