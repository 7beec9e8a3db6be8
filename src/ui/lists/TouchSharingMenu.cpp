/*
 * Runs one touch through both a menu and its host, and decides at its end whether it was a tap or
 * a drag. firstTouch_ and moves_ describe the tracked touch, and later events with another id are
 * passed over. The menu handles an event before share hands it to the host.
 */
#include "ui/lists/TouchSharingMenu.h"

#include <cmath>

#include "app/SoundHelper.h"

namespace emberlyn {
namespace {

void play(const std::string& sound) {
    SoundHelper::sharedInstance().playSoundEffect(sound);
}

}  // namespace

bool TouchSharingMenu::isFarFromStart(const Touch& touch) const {
    constexpr float kTapTolerance = 10;
    const Point way = touch.location - firstTouch_.location;
    // Measured per axis, so a way of (9, 9) still counts as near.
    return std::abs(way.x) > kTapTolerance || std::abs(way.y) > kTapTolerance;
}

bool TouchSharingMenu::onTouchBegan(const Touch& touch) {
    if (!LongPressMenu::onTouchBegan(touch)) return false;
    firstTouch_ = touch;
    moves_ = 0;
    play(touchBeganSoundName);
    share(Phase::Began, touch);
    return true;
}

void TouchSharingMenu::onTouchMoved(const Touch& touch) {
    if (!isTracking() || touch.id != firstTouch_.id) return;
    if (isFarFromStart(touch)) cancelLongPress();
    ++moves_;
    LongPressMenu::onTouchMoved(touch);
    share(Phase::Moved, touch);
}

void TouchSharingMenu::onTouchEnded(const Touch& touch) {
    if (!isTracking() || touch.id != firstTouch_.id) return;
    // Both must hold: where movesOfADrag() is 3, a touch with two moves that ends 50 away is still
    // a tap.
    if (moves_ >= movesOfADrag() && isFarFromStart(touch)) {
        play(touchCancelledSoundName);
        LongPressMenu::onTouchCancelled(touch);
    } else {
        play(touchEndedSoundName);
        LongPressMenu::onTouchEnded(touch);
    }
    // The host gets a plain end even where the menu was told of a cancel, as for the host a drag
    // is a normal gesture.
    share(Phase::Ended, touch);
}

void TouchSharingMenu::onTouchCancelled(const Touch& touch) {
    if (!isTracking() || touch.id != firstTouch_.id) return;
    LongPressMenu::onTouchCancelled(touch);
    play(touchCancelledSoundName);
    share(Phase::Cancelled, touch);
}

void TouchSharingMenu::onTouchesDropped() {
    // A reload under the finger takes this menu away, and the host would wait for the end for ever.
    const bool wasSharing = isTracking();
    // May end the tracking, so isTracking() is read before it.
    LongPressMenu::onTouchesDropped();
    if (wasSharing) share(Phase::Cancelled, firstTouch_);
}

}  // namespace emberlyn
