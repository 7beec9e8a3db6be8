/*
 * Moves a container inside a clipped view by finger, throw, wheel or animated glide. One touch is
 * followed at a time; when it ends, decelerate() carries the last velocity on frame by frame, or
 * settle() glides back within the bounds at once. A throw ends in settle() as well. Direct moves
 * go through moveContainer() and glides through a tagged action, and both tell the delegate by
 * didScroll().
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"

namespace emberlyn {
namespace {

constexpr float kGlideSeconds = 0.15f;
/// How far a finger may wander and still tap.
constexpr float kTapSlack = 10;
/// What is left of the speed after a frame, and the points a frame below which it stops.
constexpr float kFriction = 0.95f;
constexpr float kSlowest = 1;
/// A finger that rested for more frames than this throws nothing.
constexpr int kRestFrames = 3;
/// How far past its bounds a thrown view swings, as a fraction of its size.
constexpr float kOvershoot = 0.2f;

constexpr std::string_view kDecelerationTimer = "scroll view deceleration";
constexpr std::string_view kGlideTimer = "scroll view glide";
constexpr int kGlideAction = -0x5c;

}  // namespace

bool ScrollView::init(Size viewSize, const Ref<Node>& container) {
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    if (!container) setContainerSize(viewSize);
    setClipsChildren(true);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(const Ref<Node>& container) {
    if (!container) return;
    removeChild(container_);
    container_ = container;
    container_->setIgnoreAnchorForPosition(false);
    // With the anchor in its corner, the container's position is the very offset that the bounds
    // are worked out for, at any scale.
    container_->setAnchorPoint({0, 0});
    addChild(container_);
}

// A view 100 high with content of 300 gives -200, where the tops of both meet; at 0 the bottoms
// meet. Content smaller than the view gives a positive value.
Point ScrollView::minContainerOffset() const {
    return {getWidth() - container_->getWidth() * container_->getScaleX(),
            getHeight() - container_->getHeight() * container_->getScaleY()};
}

// Content smaller than the view rests at its top left.
Point ScrollView::withinBounds(Point offset) const {
    // For small content `least` is above 0 and both limits cannot hold, so the outer call decides:
    // 0 for x, `least` for y. Content 60 high in a view of 100 gets y = 40 and so touches the top.
    const Point least = minContainerOffset();
    return {std::min(std::max(offset.x, least.x), 0.0f),
            std::max(std::min(offset.y, 0.0f), least.y)};
}

Point ScrollView::alongDirection(Point distance) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : distance.x,
            direction_ == ScrollDirection::Horizontal ? 0 : distance.y};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kGlideSeconds);
    // A glide still running would go on setting the position and undo this move.
    container_->stopActionByTag(kGlideAction);
    moveContainer(offset);
}

void ScrollView::moveContainer(Point offset) {
    // A container that has not been given its size yet has no bounds to keep.
    const bool sized = getContainerSize() != getViewSize() || isDragging();
    container_->setPosition(bounces_ || !sized ? offset : withinBounds(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Point offset, float duration) {
    container_->stopActionByTag(kGlideAction);
    container_->runAction(act::tagged(kGlideAction, act::moveTo(duration, offset)));
    // Reports while the glide runs, and once more after the action is gone, so that the delegate
    // also learns the final position.
    schedule(kGlideTimer, 0, [this] {
        if (!container_->hasActionWithTag(kGlideAction)) unschedule(kGlideTimer);
        didScroll();
    });
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (touchId_ && !isFollowing(touch)) return false;
    if (!isShown() || !getWorldBoundingBox().contains(touch.location) ||
        isClippedAt(touch.location))
        return false;
    // A new touch catches a view that is still moving from a throw.
    unschedule(kDecelerationTimer);
    touchId_ = touch.id;
    touchMoved_ = false;
    lastTouchPoint_ = convertToNodeSpace(touch.location);
    velocity_ = {};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isFollowing(touch)) return;
    const Point point = convertToNodeSpace(touch.location);
    const Point distance = alongDirection(point - lastTouchPoint_);
    // Until the slack is passed, lastTouchPoint_ stays put and small moves add up. Of two moves of
    // 6 points the same way, the first does nothing and the second scrolls by 12.
    if (!touchMoved_ && distance.length() <= kTapSlack) return;
    touchMoved_ = true;
    lastTouchPoint_ = point;

    // A mouse reports several moves a frame; the speed is their sum.
    const long long frame = Scheduler::sharedInstance().frame();
    // The exchange stores this frame, which onTouchEnded() needs, and returns the one before.
    // Moves of 4 and 3 in one frame make a velocity of 7; the first move of a later frame starts
    // afresh.
    velocity_ = std::exchange(lastMoveFrame_, frame) == frame ? velocity_ + distance : distance;
    setContentOffset(getContentOffset() + distance);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!isFollowing(touch)) return;
    // Read before onTouchesDropped() clears touchMoved_. A last move 3 frames ago still throws,
    // one 4 frames ago does not.
    const bool thrown =
        touchMoved_ && Scheduler::sharedInstance().frame() - lastMoveFrame_ <= kRestFrames;
    // The qualified name calls this class's version even if a subclass overrides it.
    ScrollView::onTouchesDropped();
    if (thrown) {
        schedule(kDecelerationTimer, 0, [this] { decelerate(); });
    } else {
        settle();
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!isFollowing(touch)) return;
    ScrollView::onTouchesDropped();
    settle();
}

bool ScrollView::onWheelScrolled(Point location, Point distance) {
    if (!isShown() || !getWorldBoundingBox().contains(location) || isClippedAt(location))
        return false;
    if (isDragging()) return true;
    // An upright wheel also scrolls a horizontal view: (0, 5) becomes (-5, 0).
    if (direction_ == ScrollDirection::Horizontal && distance.x == 0) distance = {-distance.y, 0};
    // Converting two points and subtracting leaves only the view's scale and rotation in the
    // distance, not its position.
    const Point along =
        alongDirection(convertToNodeSpace(location + distance) - convertToNodeSpace(location));
    unschedule(kDecelerationTimer);
    const Point offset = getContentOffset() + along;
    // Kept within the bounds even when the view bounces, since no end of a touch follows that
    // would settle it.
    setContentOffset(offset + alongDirection(withinBounds(offset) - offset));
    return true;
}

void ScrollView::onTouchesDropped() {
    touchId_.reset();
    touchMoved_ = false;
}

void ScrollView::decelerate() {
    const Point offset = getContentOffset() + velocity_;
    const Point beyond = alongDirection(offset - withinBounds(offset));
    velocity_ = velocity_ * kFriction;
    // A throw is spent when it is slow or has swung too far: past 60 points in a view 300 wide.
    // Losing a twentieth each time, a velocity of 20 takes 59 calls to fall to 1.
    const bool spent = velocity_.length() <= kSlowest ||
                       std::abs(beyond.x) > getWidth() * kOvershoot ||
                       std::abs(beyond.y) > getHeight() * kOvershoot;
    if (spent) unschedule(kDecelerationTimer);
    moveContainer(bounces_ ? offset : offset - beyond);
    // Must follow the last move, since settle() measures from the position reached and glides back
    // from there.
    if (spent) settle();
}

void ScrollView::settle() {
    const Point offset = getContentOffset();
    // Only the axes that may scroll are corrected. Within the bounds the difference is zero, and
    // no glide starts.
    const Point back = alongDirection(withinBounds(offset) - offset);
    if (back != Point()) setContentOffset(offset + back, true);
}

}  // namespace emberlyn
