#pragma once

#include "ui/BasePopup.h"
#include "ui/WebOverlay.h"

namespace emberlyn {

/// A web page in a popup's box. The page cannot move with the board, so this popup does not slide.
class WebViewPopup final : public BasePopup {
public:
    enum class Kind { Notice, Terms };
    enum Button { kDisagree = 0, kAgree = 1 };

    /// "OK" has tag 0.
    static Ref<WebViewPopup> createNoticePopup(BasePopupDelegate* delegate,
                                               const std::string& title, const std::string& html) {
        return createNode<WebViewPopup>(delegate, Kind::Notice, title, html);
    }
    static Ref<WebViewPopup> createTNCPopup(BasePopupDelegate* delegate, const std::string& title,
                                            const std::string& fileName) {
        return createNode<WebViewPopup>(delegate, Kind::Terms, title, fileName);
    }
    bool init(BasePopupDelegate* popupDelegate, Kind kind, const std::string& title,
              const std::string& content);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onDismiss(Node* button) override;

private:
    void showPage();

    WebOverlay webView_;
    Kind contentKind_ = Kind::Notice;
    std::string content_;
    Size webAreaSize_;
};

}  // namespace emberlyn
