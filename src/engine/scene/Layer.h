#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace emberlyn {

enum class TouchMode {
    /// onTouchBegan may claim each touch, and only claimed touches are followed up.
    OneByOne,
    /// onTouches... get every touch that no one-by-one layer swallowed.
    AllAtOnce,
};

/// A node of the window's size, placed by its corner, that can receive touches. The lower priority
/// number is asked first; among equals, the layer that registered last. A layer registers when it
/// enters the stage, when touch is enabled, and when its priority or mode changes.
class Layer : public Node {
public:
    static Ref<Layer> create() { return createNode<Layer>(); }
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    /// Off at first. Switching it off drops the touches that the layer has claimed.
    void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return touchMode_; }
    /// One by one at first.
    void setTouchMode(TouchMode mode);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return swallows_; }
    /// Whether a claimed touch is kept from everyone after this layer. On at first.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}

    /// The mouse wheel, turned over a point by as much as a finger would drag, in world space.
    /// True when the wheel stops here; a layer that neither scrolls nor covers lets it pass.
    virtual bool onWheelScrolled(Point /*location*/, Point /*distance*/) { return false; }

    void onEnter() override;
    void onExit() override;

protected:
    /// The layer's registration has ended, so its claimed touches will report nothing more.
    virtual void onTouchesDropped() {}

private:
    void renewRegistration(bool wanted);

    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool registered_ = false;
    TouchMode touchMode_ = TouchMode::OneByOne;
    int touchPriority_ = 0;
};

/// A rectangle of one colour, of the window's size unless given another.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color4 color) { return createNode<LayerColor>(color); }
    static Ref<LayerColor> create(Color4 color, Size size) {
        return createNode<LayerColor>(color, size);
    }
    bool init(Color4 color);
    bool init(Color4 color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

/// A rectangle that blends from one colour to another. Its opacity scales both.
class LayerGradient final : public Layer {
public:
    enum class Direction { TopToBottom, LeftToRight };

    static Ref<LayerGradient> create(Color4 start, Color4 end, Size size,
                                     Direction direction = Direction::TopToBottom) {
        return createNode<LayerGradient>(start, end, size, direction);
    }
    bool init(Color4 start, Color4 end, Size size, Direction direction);

private:
    void draw(Canvas& canvas, const Transform& toWorld) override;

    Color4 start_;
    Color4 end_;
    Direction direction_ = Direction::TopToBottom;
};

}  // namespace emberlyn
