/*
 * Answers the back key on the main page with a quit popup, and quits the app when that popup
 * reports yes.
 */
#include "app/KeyPadDelegate.h"

#include "data/Notifications.h"
#include "platform/QVAndroidBridge.h"
#include "screens/home/MainPage.h"
#include "ui/Toolkit.h"

namespace emberlyn {

void KeyPadDelegate::keyBackClicked() {
    Scene* scene = Director::sharedInstance().getRunningScene();
    if (!scene || !dynamic_cast<MainPage*>(scene->getFirstChild())) return;
    NotificationCenter::sharedInstance().post(notification::kBackClicked);
    // The notification above goes out on each press, but a popup still attached under this tag
    // keeps a second one from stacking.
    if (scene->getChildByTag(kQuitPopupTag)) return;
    scene->addChild(IndividualPopup::createConfirmPopup(
                        this, getStringWithKey("Notice"), getStringWithKey("ALERT_ANDROID_BACK"),
                        getStringWithKey("No"), getStringWithKey("YES")),
                    0, kQuitPopupTag);
}

void KeyPadDelegate::didDismissWithButtonIndex(Node* popup, Node* button) {
    constexpr int kYes = 1;
    if (tagOf(popup) == kQuitPopupTag && tagOf(button) == kYes) QVAndroidBridge::quitApp();
    NotificationCenter::sharedInstance().post(notification::kBackPopupDisappeared);
}

}  // namespace emberlyn
