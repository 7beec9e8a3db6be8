#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace emberlyn {

inline constexpr int kMenuTouchPriority = -128;

/// A layer, at (0, 0) to begin with, whose child items can be pressed. It swallows a touch that
/// begins on one of them.
class Menu : public Layer {
public:
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {}) {
        return createNode<Menu>(items);
    }
    Menu();
    bool init(const std::vector<Ref<MenuItem>>& items = {});

    bool isEnabled() const { return enabled_; }
    /// A disabled menu takes no new touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether a touch that began on an item is still down.
    bool isTracking() const { return tracking_; }
    /// The first item that a touch at this point would press, or null.
    MenuItem* itemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    /// Activates the item that is held; the touch itself is not looked at.
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// A button hands the wheel to the scroll view that it sits in; any other, or a blocker, stops
    /// it.
    bool onWheelScrolled(Point location, Point distance) override;

protected:
    void onTouchesDropped() override;

private:
    Ref<MenuItem> releaseHeldItem();

    Ref<MenuItem> held_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace emberlyn
