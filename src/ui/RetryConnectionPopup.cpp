/*
 * Shows a connection error with its code and offers to repeat the request. create() keeps the
 * request in the popup, which is handed to the retry delegate when Retry is pressed.
 */
#include "ui/RetryConnectionPopup.h"

#include "ui/Toolkit.h"

namespace emberlyn {

Ref<RetryConnectionPopup> RetryConnectionPopup::create(
    BasePopupDelegate* delegate, RetryConnectionPopupDelegate* retryDelegate,
    const std::string& title, const std::string& message, const std::string& code,
    JSONRequestData request, bool withCancel, const std::string& cancelLabel) {
    auto popup = createNode<RetryConnectionPopup>(delegate);
    popup->retryDelegate_ = retryDelegate;
    popup->requestData_ = std::move(request);
    popup->openSoundName = style::kErrorSound;
    popup->addBoard(title);
    popup->addMessage(getStringWithKeyOrText(message), 32);
    popup->addErrorCode(code);

    const auto pressed = handler(popup.get(), &RetryConnectionPopup::onButtonPressed);
    if (withCancel) {
        popup->addLeftButton(cancelLabel.empty() ? getStringWithKey("Cancel") : cancelLabel,
                             kCancel, pressed, 30);
        popup->addRightButton(getStringWithKey("Retry"), kRetry, pressed, 30);
    } else {
        // Without Cancel, Retry is the one button added here.
        popup->addLongButton(getStringWithKey("Retry"), kRetry, pressed);
    }
    return popup;
}

void RetryConnectionPopup::onButtonPressed(Node* button) {
    // The retry delegate is told first, while the popup has not yet been dismissed; Cancel goes
    // straight to onDismiss(). The delegate given to create() must still be alive at this point.
    if (button->hasTag(kRetry)) retryDelegate_->didDismissWithRetryConnectionPopup(this);
    onDismiss(button);
}

}  // namespace emberlyn
