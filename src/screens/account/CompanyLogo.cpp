/*
 * Plays the logo animation on white, then logs out of Facebook and replaces the scene with the
 * title screen.
 */
#include "screens/account/CompanyLogo.h"

#include "platform/FacebookManager.h"
#include "screens/account/TapStart.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool CompanyLogo::init() {
    if (!BaseUI::init()) return false;
    addChild(LayerColor::create({kWhite, 255}));

    Sprite* logo = placePicture(this, "company_logo.png");
    logo->setScale(0.4f);
    logo->setOpacity(0);
    // Lasts 2.6 seconds in all (0.3 + 1.5 + 0.5 + 0.3); the scene changes only as its last step.
    logo->runAction(act::sequence(act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, 0.6f)),
                                  act::scaleTo(1.5f, 0.8f), act::delay(0.5f), act::fadeOut(0.3f),
                                  act::call([] { nextScene(); })));
    return true;
}

void CompanyLogo::nextScene() {
    FacebookManager::logout();
    Director::sharedInstance().replaceScene(TapStart::scene());
}

}  // namespace emberlyn
