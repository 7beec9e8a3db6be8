/*
 * Builds one touchable place of the village and steers the glows of all the buildings. `init` puts
 * a name box and a floating arrow above the touch area; `selected` then stops the pulsing and
 * fades the glows to lit or dark, and `unselected` sets them pulsing again.
 */
#include "screens/home/MainPageItem.h"

#include "app/SoundHelper.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kGlowOpacity = 76;

}  // namespace

bool MainPage::CustomItem::init(Size size, const std::string& label, int index,
                                std::vector<Ref<Sprite>> glows, MenuCallback callback) {
    MenuItem::init(size, std::move(callback));
    setTag(index);
    glows_ = std::move(glows);
    labelBox_ =
        placeAt(this, spriteOrBlank("dialogbox_gray.png"), {size.width / 2, size.height + 100});
    place(labelBox_, titleLabel(label, 36, style::kGold), 0.5, 0.58);
    arrow_ = placeAt(this, spriteOrBlank("arrow_yellow.png"), {size.width / 2, size.height + 20});
    arrow_->runAction(AnimationHelper::createFloatingForever(0.75f, arrow_->getHeight() * 0.2f));
    return true;
}

void MainPage::CustomItem::pulse(Node* glow) {
    // A fade begun by `selected` may still be running, and would fight the pulse over the opacity.
    glow->stopAllActions();
    glow->setOpacity(0);
    glow->runAction(AnimationHelper::createBrighteningForever(kGlowOpacity, 0, 3));
}

void MainPage::CustomItem::selected() {
    MenuItem::selected();
    SoundHelper::sharedInstance().playSoundEffect(clickSoundName);
    arrow_->setOpacity(127);
    for (int index = 0; index < std::ssize(glows_); ++index) {
        glows_[index]->stopAllActions();
        // While the item with tag 2 is held, glow 2 goes to 76 and the others go to 0.
        glows_[index]->runAction(act::fadeTo(0.3f, hasTag(index) ? kGlowOpacity : 0));
    }
}

void MainPage::CustomItem::unselected() {
    MenuItem::unselected();
    arrow_->setOpacity(255);
    for (const auto& glow : glows_) pulse(glow);
}

}  // namespace emberlyn
