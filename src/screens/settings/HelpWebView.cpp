/*
 * Shows the help address in a web view that fills the screen below the banner. The area is
 * measured in init, but the page is opened only once the enter transition has finished.
 */
#include "screens/settings/HelpWebView.h"

#include "data/Configuration.h"
#include "screens/settings/SettingPage.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool HelpWebView::init() {
    if (!initMenuScreen("")) return false;
    Sprite* banner = placePicture(this, "help_banner.png", 1, 1, anchor::kTopRight);
    placeButton(banner, closeButton(0, handler(this, &HelpWebView::close)), 0.91, 0.48);
    pageArea_ = {{0, 0}, {getWidth(), getHeight() - banner->getHeight()}};

    return true;
}

void HelpWebView::onEnterTransitionDidFinish() {
    BaseUI::onEnterTransitionDidFinish();
    webView_.showUrl(Configuration::sharedInstance().helpAddress, pageArea_);
}

void HelpWebView::onExit() {
    webView_.remove();
    BaseUI::onExit();
}

void HelpWebView::close() {
    // Taken away before the next scene is asked for, without waiting for onExit.
    webView_.remove();
    Director::sharedInstance().replaceScene(SettingPage::scene());
}

}  // namespace emberlyn
