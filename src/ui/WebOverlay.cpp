#include "ui/WebOverlay.h"

#include "engine/scene/Director.h"
#include "platform/KXWebView.h"

namespace emberlyn {

Rect WebOverlay::open(const Rect& area) {
    remove();
    isShown_ = true;
    const Director& director = Director::sharedInstance();
    return {director.worldToFrame({area.minX(), area.maxY()}), area.size * director.getViewScale()};
}

void WebOverlay::showUrl(const std::string& url, const Rect& area) {
    const auto [corner, size] = open(area);
    KXWebView().showWebView(url, corner.x, corner.y, size.width, size.height);
}

void WebOverlay::showHtml(const std::string& html, const Rect& area) {
    const auto [corner, size] = open(area);
    KXWebView().showWebViewWithString(html, corner.x, corner.y, size.width, size.height);
}

void WebOverlay::showPackagedFile(const std::string& name, const Rect& area) {
    const auto [corner, size] = open(area);
    KXWebView().showWebViewWithFile("file:///android_asset/" + name, corner.x, corner.y, size.width,
                                    size.height);
}

void WebOverlay::remove() {
    if (std::exchange(isShown_, false)) KXWebView().removeWebView();
}

}  // namespace emberlyn
