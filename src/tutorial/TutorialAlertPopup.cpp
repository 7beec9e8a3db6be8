/*
 * Adds the button only after the base init has succeeded, because addBoxButton needs its box and
 * menu.
 */
#include "tutorial/TutorialAlertPopup.h"

namespace emberlyn {

bool TutorialAlertPopup::init(BasePopupDelegate* popupDelegate, float y, const std::string& text) {
    if (!TutorialPopup::init(popupDelegate, y, text)) return false;
    addBoxButton("tutorial_btn.png", 0.5, 1, "OK", 0, dismissal());
    return true;
}

}  // namespace emberlyn
