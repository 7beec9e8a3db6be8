#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace emberlyn {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// A window onto a larger container, which the finger drags. The node's own size is the window's.
/// Only the container's children scroll; a child added to the view itself stays put. The offset is
/// the container's position, so 0 shows its bottom left and the minimum its top right. The view
/// clips, bounces, scrolls both ways, and takes touches at priority 0 without swallowing them.
class ScrollView : public Layer {
public:
    static Ref<ScrollView> create(Size viewSize, const Ref<Node>& container = nullptr) {
        return createNode<ScrollView>(viewSize, container);
    }
    /// Without a container it makes an empty one of the view's size.
    bool init(Size viewSize, const Ref<Node>& container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Node* getContainer() const { return container_.get(); }
    void setContainer(const Ref<Node>& container);
    /// The size of what scrolls.
    Size getContainerSize() const { return container_->getContentSize(); }
    void setContainerSize(Size size) { container_->setContentSize(size); }

    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// A view that does not bounce keeps its offset within the bounds.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Point getContentOffset() const { return container_->getPosition(); }
    /// Reports the scroll at once, or in every frame of the 0.15 s that an animated one takes.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float duration);
    /// The view's size less the container's: above the maximum when there is nothing to scroll.
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }

    /// Whether a finger is on the view, and whether that finger has begun to scroll it.
    bool isDragging() const { return touchId_.has_value(); }
    bool isTouchMoved() const { return touchMoved_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    /// Deceleration is a timer of the view, so unscheduleAll stops it.
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Moves the view as a drag by that distance would, but no further than its bounds, since a
    /// wheel never lets go for it to spring back. A wheel that turns only up and down moves a
    /// sideways view sideways. It takes the wheel wherever it takes a touch.
    bool onWheelScrolled(Point location, Point distance) override;

protected:
    /// Runs after every change of the offset, and tells the delegate.
    virtual void didScroll();
    void onTouchesDropped() override;
    bool isFollowing(const Touch& touch) const { return touchId_ == touch.id; }

private:
    void moveContainer(Point offset);
    Point withinBounds(Point offset) const;
    Point alongDirection(Point distance) const;
    void decelerate();
    void settle();

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounces_ = true;
    std::optional<int> touchId_;
    bool touchMoved_ = false;
    Point lastTouchPoint_;
    Point velocity_;
    long long lastMoveFrame_ = 0;
};

}  // namespace emberlyn
