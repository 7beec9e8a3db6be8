/*
 * Turns touches into presses of the menu's child items. A touch that begins on an enabled item
 * starts the tracking, moves pass the highlight from item to item, and the end activates whichever
 * is held. Ending, cancelling and dropping a touch all go through releaseHeldItem(), which resets
 * the tracking and the held item together.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/ScrollView.h"

namespace emberlyn {

Menu::Menu() {
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
}

bool Menu::init(const std::vector<Ref<MenuItem>>& items) {
    for (const auto& item : items) addChild(item);
    return true;
}

MenuItem* Menu::itemAt(Point world) const {
    if (!isShown() || isClippedAt(world)) return nullptr;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() &&
            Rect({}, item->getContentSize()).contains(item->convertToNodeSpace(world))) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // One touch at a time: a second finger is refused while the first is tracked.
    if (tracking_ || !enabled_) return false;
    held_ = itemAt(touch.location);
    if (!held_) return false;
    tracking_ = true;
    held_->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // Off every item nothing is held, but the tracking goes on, so a finger that slides back onto
    // an item presses it again.
    if (!tracking_ || held_ == item) return;
    if (held_) held_->unselected();
    held_ = item;
    if (held_) held_->selected();
}

void Menu::onTouchEnded(const Touch&) {
    // The menu is reset before the callback runs, and the local reference keeps the item alive
    // meanwhile. An item taken out of the menu while it was held is not activated.
    const auto item = releaseHeldItem();
    if (item && item->getParent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    releaseHeldItem();
}

bool Menu::onWheelScrolled(Point location, Point distance) {
    if (!enabled_ || !itemAt(location)) return false;
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) {
            view->onWheelScrolled(location, distance);
            break;
        }
    }
    return true;
}

void Menu::onTouchesDropped() {
    releaseHeldItem();
}

Ref<MenuItem> Menu::releaseHeldItem() {
    tracking_ = false;
    if (held_) held_->unselected();
    return std::exchange(held_, nullptr);
}

}  // namespace emberlyn
