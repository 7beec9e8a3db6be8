/*
 * Adds Skip and Next to the tutorial's message box. Next uses the ordinary dismissal, while Skip
 * sends a request first and dismisses the popup only once the answer has been accepted.
 */
#include "tutorial/TutorialWithSkipPopup.h"

#include "data/UserGameData.h"
#include "net/actions/AccountActions.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool TutorialWithSkipPopup::init(BasePopupDelegate* popupDelegate, float y,
                                 const std::string& text) {
    if (!TutorialPopup::init(popupDelegate, y, text)) return false;

    constexpr float kNarrowed = 0.85f;
    // The two buttons stand equally far from the middle of the box: 0.5 - 0.23 and 0.5 + 0.23.
    addBoxButton("btn_short_gray.png", 0.27, kNarrowed, "Skip", kSkip,
                 handler(this, &TutorialWithSkipPopup::onButtonPressed))
        ->setOriginalColor({243, 79, 79});
    addBoxButton(style::kShortButton, 0.73, kNarrowed, "Next", kNext, dismissal());
    return true;
}

void TutorialWithSkipPopup::onButtonPressed(Node* button) {
    // The answer handler is given no button, so the pressed one is kept for onDismiss.
    pressedButton_ = button;
    sendRequest(IgnorePlayerTutorial::getAPI(UserGameData::sharedInstance().playerIdText),
                &TutorialWithSkipPopup::onAPIIgnorePlayerTutorialResponse);
}

void TutorialWithSkipPopup::onAPIIgnorePlayerTutorialResponse(const JSONRequestData& request,
                                                              const std::string& error,
                                                              const std::string& body) {
    // On a refused answer acceptAnswer has already told the player, and the popup stays open.
    if (acceptAnswer<IgnorePlayerTutorial>(request, error, body)) onDismiss(pressedButton_);
}

}  // namespace emberlyn
