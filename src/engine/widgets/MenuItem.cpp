/*
 * Implements buttons that hold a callback, with a picture or several states on top. The sprite
 * variant takes its size from its one picture and passes colour and opacity on to it. The toggle
 * has only its selected state as a child, and passes the highlight on to that.
 */
#include "engine/widgets/MenuItem.h"

namespace emberlyn {

MenuItem::MenuItem() {
    setAnchorPoint({0.5, 0.5});
}

bool MenuItem::init(Size size, MenuCallback callback) {
    setContentSize(size);
    setCallback(std::move(callback));
    return true;
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const auto callback = callback_; enabled_ && callback) callback(this);
}

bool MenuItemSprite::init(const Ref<Node>& normal, MenuCallback callback) {
    setCallback(std::move(callback));
    setNormalImage(normal);
    return true;
}

void MenuItemSprite::setNormalImage(const Ref<Node>& image) {
    removeChild(normal_);
    normal_ = image;
    if (image) {
        // Held by its corner, a picture at (0, 0) covers the item's own box, which is what Menu
        // tests touches against.
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setColor(Color color) {
    MenuItem::setColor(color);
    if (normal_) normal_->setColor(color);
}

void MenuItemSprite::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    if (normal_) normal_->setOpacity(opacity);
}

bool MenuItemToggle::init(std::vector<Ref<MenuItem>> states, MenuCallback callback) {
    states_ = std::move(states);
    // With null entries gone and an empty list refused, getSelectedItem() has an item to return
    // and the modulo in activate() never divides by 0.
    std::erase(states_, nullptr);
    if (states_.empty()) return false;
    setCallback(std::move(callback));
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(states_)) return;
    // The old item must go before index_ changes, since getSelectedItem() looks it up by that
    // index.
    removeChild(getSelectedItem(), false);
    index_ = index;
    setContentSize(getSelectedItem()->getContentSize());
    addChild(getSelectedItem())->setPosition(getContentSize().center());
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedItem()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedItem()->unselected();
}

void MenuItemToggle::activate() {
    // Wraps round: with 3 states, index 2 leads to 3 % 3 = 0. The step comes before the callback,
    // which thus sees the new state. A disabled toggle does neither.
    if (isEnabled()) setSelectedIndex((index_ + 1) % static_cast<int>(states_.size()));
    MenuItem::activate();
}

}  // namespace emberlyn
