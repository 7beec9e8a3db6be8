#include "ui/lists/LongPressMenu.h"

namespace emberlyn {
namespace {

constexpr char kLongPressTimer[] = "longPress";

}  // namespace

bool LongPressMenu::wasLongPressed(const Node* item) {
    const auto* menu = item ? dynamic_cast<const LongPressMenu*>(item->getParent()) : nullptr;
    return menu && menu->isLongPressed;
}

bool LongPressMenu::onTouchBegan(const Touch& touch) {
    isLongPressed = false;
    if (!Menu::onTouchBegan(touch)) return false;
    if (longPressEnabled) {
        scheduleOnce(kLongPressTimer, longPressDelay(), [this, touch] { onLongPressed(touch); });
    }
    return true;
}

void LongPressMenu::onLongPressed(const Touch& touch) {
    isLongPressed = true;
    // This ends the tracking, so the finger's later moves and its release are ignored.
    onTouchEnded(touch);
}

void LongPressMenu::onTouchMoved(const Touch& touch) {
    if (isTracking()) Menu::onTouchMoved(touch);
}

void LongPressMenu::onTouchEnded(const Touch& touch) {
    cancelLongPress();
    if (isTracking()) Menu::onTouchEnded(touch);
}

void LongPressMenu::onTouchCancelled(const Touch& touch) {
    cancelLongPress();
    if (isTracking()) Menu::onTouchCancelled(touch);
}

void LongPressMenu::onTouchesDropped() {
    cancelLongPress();
    Menu::onTouchesDropped();
}

void LongPressMenu::cancelLongPress() {
    unschedule(kLongPressTimer);
}

}  // namespace emberlyn
