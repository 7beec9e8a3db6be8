/*
 * Breaks off play with a message about the new day, and fades to the title screen once it is
 * dismissed. The static flag keeps repeated calls from stacking redirects; the screen's destructor
 * clears it, so a later day can redirect again.
 */
#include "screens/account/DailyRelogin.h"

#include "data/Notifications.h"
#include "engine/graphics/TextureCache.h"
#include "screens/account/TapStart.h"
#include "ui/Toolkit.h"

namespace emberlyn {

void DailyRelogin::directToRelogin() {
    if (isRedirected_) return;
    NotificationCenter::sharedInstance().post(notification::kStopAPIResponse);
    Director::sharedInstance().replaceScene(scene());
    isRedirected_ = true;
}

bool DailyRelogin::init() {
    if (!BaseUI::init("bg_questmap.png")) return false;
    runAction(act::after(0.1f, [this] { showMessage("Daily_Update", "Daily_Update_Desc"); }));
    return true;
}

void DailyRelogin::onEnterTransitionDidFinish() {
    BaseUI::onEnterTransitionDidFinish();
    TextureCache::sharedInstance().removeUnusedTextures();
}

void DailyRelogin::didDismissWithButtonIndex(Node*, Node*) {
    fadeToScene(TapStart::scene());
    onNextPopup();
}

}  // namespace emberlyn
