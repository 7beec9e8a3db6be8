#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

/// Reports a failed request and offers to send it again. BaseLayer::showRetryPopup makes the
/// usual one.
class RetryConnectionPopup final : public BasePopup {
public:
    enum Button { kCancel = 0, kRetry = 1 };

    /// The message is a text key or a finished text. An empty cancel label reads "Cancel".
    static Ref<RetryConnectionPopup> create(BasePopupDelegate* delegate,
                                            RetryConnectionPopupDelegate* retryDelegate,
                                            const std::string& title, const std::string& message,
                                            const std::string& code, JSONRequestData request,
                                            bool withCancel = true,
                                            const std::string& cancelLabel = "");

    const JSONRequestData& requestData() const { return requestData_; }

private:
    void onButtonPressed(Node* button);

    RetryConnectionPopupDelegate* retryDelegate_ = nullptr;
    JSONRequestData requestData_;
};

}  // namespace emberlyn
