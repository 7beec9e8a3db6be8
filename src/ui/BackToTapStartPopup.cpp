/*
 * Shows a title and a message above one button, which replaces the whole scene with the title
 * screen.
 */
#include "ui/BackToTapStartPopup.h"

#include "screens/account/TapStart.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool BackToTapStartPopup::init(BasePopupDelegate* popupDelegate, const std::string& title,
                               const std::string& message) {
    if (!BasePopup::init(popupDelegate)) return false;
    // Both texts arrive already localised; only the button's text is looked up here.
    addBoard(title);
    addMessage(message);
    addLongButton(getStringWithKey("OK"), kNoTag,
                  handler(this, &BackToTapStartPopup::onButtonPressed));
    return true;
}

void BackToTapStartPopup::onButtonPressed() {
    // Leaves without onDismiss, so this handler does not set the delegate's popup queue going.
    Director::sharedInstance().replaceScene(TapStart::scene());
}

}  // namespace emberlyn
