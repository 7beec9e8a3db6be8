/*
 * Gives a one-picture button its click sound and its darker look while held, and builds the usual
 * kinds of button from it. The colour at rest is the one stored state: pressing derives the dark
 * shade from it and releasing restores it.
 */
#include "ui/CustomMenuItemSprite.h"

#include "app/SoundHelper.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/Layout.h"
#include "ui/ShadowLabelTTF.h"

namespace emberlyn {

Ref<CustomMenuItemSprite> CustomMenuItemSprite::create(const Ref<Node>& picture,
                                                       MenuCallback callback, Tag tag) {
    auto item = createNode<CustomMenuItemSprite>(picture, std::move(callback));
    if (item) item->setTag(tag);
    return item;
}

// A colour set directly on the picture would be lost at the next release, so lasting changes have
// to come through here.
void CustomMenuItemSprite::setOriginalColor(Color color) {
    restColor_ = color;
    tint(color);
}

void CustomMenuItemSprite::selected() {
    MenuItemSprite::selected();
    SoundHelper::sharedInstance().playSoundEffect(clickSoundName);
    const auto darken = [](int channel) { return static_cast<int>(channel * 0.6); };
    // Starts from the colour at rest and not the current one, so repeated calls do not darken
    // further. Fractions are cut off: 127 becomes 76 and 63 becomes 37.
    tint({darken(restColor_.r), darken(restColor_.g), darken(restColor_.b)});
}

void CustomMenuItemSprite::unselected() {
    MenuItemSprite::unselected();
    tint(restColor_);
}

void CustomMenuItemSprite::tint(Color color) {
    if (Node* picture = getNormalImage()) picture->setColor(color);
}

Ref<CustomMenuItemSprite> pictureButton(const std::string& picture, Tag tag,
                                        MenuCallback callback) {
    return CustomMenuItemSprite::create(Sprite::create(picture), std::move(callback), tag);
}

Ref<CustomMenuItemSprite> goldButton(const std::string& picture, const std::string& caption,
                                     Tag tag, MenuCallback callback, float fontSize) {
    auto button = pictureButton(picture, tag, std::move(callback));
    place(button, captionLabel(caption, fontSize));
    return button;
}

Ref<CustomMenuItemSprite> closeButton(Tag tag, MenuCallback callback) {
    auto button = pictureButton("btn_close_gold.png", tag, std::move(callback));
    // The name is read at each press, so setting it after creation is early enough.
    button->clickSoundName = style::kCancelSound;
    return button;
}

// Afterwards the item's getParent() is the new menu, not the given parent.
MenuItem* placeButtonAt(Node* parent, const Ref<MenuItem>& item, Point position) {
    return placeAt(parent->addChild(Menu::create()), item, position);
}

MenuItem* placeButton(Node* parent, const Ref<MenuItem>& item, double x, double y) {
    return placeButtonAt(parent, item, parent->getContentSize().at(x, y));
}

}  // namespace emberlyn
