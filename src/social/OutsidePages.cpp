/*
 * Turns localised address keys into full addresses by adding the scheme, and opens them through
 * the platform layer.
 */
#include "social/OutsidePages.h"

#include "data/Localization.h"
#include "platform/Velmora.h"

namespace emberlyn {

void openWebPage(const char* addressKey, const std::string& suffix) {
    Velmora::openURLWithAddressStr("http://" + getStringWithKey(addressKey) + suffix);
}

void openFanPage(const char* appAddressKey, const char* webAddressKey) {
    // The web page has its own key, because the app's address is of no use to a browser.
    if (!Velmora::openFacebookPage("fb://" + getStringWithKey(appAddressKey)))
        openWebPage(webAddressKey);
}

void openGameFanPage() {
    openFanPage("URL_EMBERLYN_FB_APP_FANS_PAGE", "URL_EMBERLYN_FANS_PAGE");
}

}  // namespace emberlyn
