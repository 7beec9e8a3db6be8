#include "ui/WebViewPopup.h"

#include "data/Notifications.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool WebViewPopup::init(BasePopupDelegate* popupDelegate, Kind kind, const std::string& title,
                        const std::string& content) {
    if (!BasePopup::init(popupDelegate)) return false;
    contentKind_ = kind;
    content_ = content;

    // The page would hide the back key's own popup.
    observe(notification::kBackClicked, [this] { webView_.remove(); });
    observe(notification::kBackPopupDisappeared, [this] {
        if (isRunning()) showPage();
    });

    addBoard("", "");
    slideNodes.clear();
    webAreaSize_ = placePicture(board(), style::kMessageBox, 0.5, 0.45)->getContentSize();
    NodeHelper::addBoardTitle(board(), title, 40);
    if (kind == Kind::Notice) {
        addLongButton(getStringWithKey("OK"), 0);
    } else {
        addRightButton(getStringWithKey("TNC_agree"), kAgree);
        addLeftButton(getStringWithKey("TNC_disagree"), kDisagree);
    }
    return true;
}

void WebViewPopup::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    showPage();
}

void WebViewPopup::onExit() {
    webView_.remove();
    BasePopup::onExit();
}

void WebViewPopup::onDismiss(Node* button) {
    webView_.remove();
    onAfterDismiss(button);
}

void WebViewPopup::showPage() {
    const Size size = webAreaSize_ * 0.98f;
    const Rect area(getContentSize().at(0.5, 0.52) - size.center(), size);
    if (contentKind_ == Kind::Notice) {
        webView_.showHtml(content_, area);
    } else {
        webView_.showPackagedFile(content_, area);
    }
}

}  // namespace emberlyn
