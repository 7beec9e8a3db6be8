/*
 * Builds a message whose OK button calls `goHome` on the screen rather than dismissing the popup.
 */
#include "screens/quest/BackToMainPagePopup.h"

#include "data/Localization.h"
#include "ui/BaseUI.h"

namespace emberlyn {

bool BackToMainPagePopup::init(BasePopupDelegate* popupDelegate, BaseUI* screen,
                               const std::string& title, const std::string& message) {
    if (!BasePopup::init(popupDelegate)) return false;
    addBoard(title);
    addMessage(message);
    addLongButton(getStringWithKey("OK"), kNoTag, [screen](MenuItem*) {
        if (screen) screen->goHome();
    });
    return true;
}

void BackToMainPagePopup::showExpired(BaseUI* screen) {
    // The screen is passed twice: as the popup's delegate and as the one to send home.
    screen->showPopup(
        create(screen, screen, getStringWithKey("Notice"), getStringWithKey("Mission_Expired")));
}

}  // namespace emberlyn
