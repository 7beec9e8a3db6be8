/*
 * Shows an HTML page in a scrolling view with a thumb at its right edge. Files, downloads and the
 * error text all end in loadHtml, which puts a new HtmlPage into the container.
 */
#include "desktop/WebView.h"

#include "data/Localization.h"
#include "desktop/HtmlPage.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"

namespace emberlyn::desktop {
namespace {

constexpr int kTouchPriority = -1000;
constexpr float kThumbWidth = 5;

}  // namespace

bool WebView::init(const Rect& area, std::function<void(const std::string&)> openLink) {
    if (!ScrollView::init(area.size)) return false;
    openLink_ = std::move(openLink);
    setPosition(area.origin);
    setDirection(ScrollDirection::Vertical);
    setBounceable(false);
    setSwallowsTouches(true);
    setTouchPriority(kTouchPriority);
    thumb_ = addChild(LayerColor::create({128, 128, 128, 200}, {}), 1);
    return true;
}

void WebView::loadHtml(const std::string& html) {
    // Makes any download still under way outdated.
    ++loads_;
    setContainer(createNode<HtmlPage>(html, getViewSize()));
    // With y pointing up, the lowest offset shows the top of the page.
    setContentOffset({0, minContainerOffset().y});
}

void WebView::loadFile(const std::string& address) {
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole address is the name.
    const auto html =
        Files::read(Files::resourceFolder() + "/" + address.substr(address.rfind('/') + 1));
    html ? loadHtml(*html) : showUnavailable();
}

void WebView::loadUrl(const std::string& url) {
    HttpClient::sharedInstance().send(
        {.url = url}, [view = WeakRef(this), load = ++loads_](const HttpResponse& response) {
            // After two calls, loads_ is 2 and the reply that holds 1 is dropped.
            if (!view || view->loads_ != load) return;
            response.succeeded ? view->loadHtml(response.body) : view->showUnavailable();
        });
}

void WebView::showUnavailable() {
    loadHtml("<p style='text-align: center'>" + getStringWithKey("Desktop_Page_Unavailable") +
             "</p>");
}

void WebView::didScroll() {
    // A view 600 high on a page of 1500 has a share of 0.4 and a thumb of 240. At the top the
    // offset is -900, which puts it at 360, touching the upper edge.
    const float share = getHeight() / getContainerSize().height;
    thumb_->setVisible(share < 1);
    thumb_->setContentSize({kThumbWidth, getHeight() * share});
    thumb_->setPosition(getWidth() - kThumbWidth, -getContentOffset().y * share);
}

void WebView::onTouchEnded(const Touch& touch) {
    // Asked before the base class ends the touch. A drag leaves page null and opens nothing.
    const auto* page = isTouchMoved() ? nullptr : dynamic_cast<HtmlPage*>(getContainer());
    ScrollView::onTouchEnded(touch);
    const std::string link = page ? page->linkAt(page->convertToNodeSpace(touch.location)) : "";
    if (!link.empty()) openLink_(link);
}

}  // namespace emberlyn::desktop
