#pragma once

#include "engine/widgets/Menu.h"

namespace emberlyn {

/// A menu whose items can also fire by being held for half a second. The release that follows a
/// long press does nothing.
class LongPressMenu : public Menu {
public:
    static Ref<LongPressMenu> create(const std::vector<Ref<MenuItem>>& items = {}) {
        return createNode<LongPressMenu>(items);
    }

    /// For an item's callback: whether the item was held rather than tapped.
    static bool wasLongPressed(const Node* item);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    bool longPressEnabled = false;
    /// Stays set until the next touch begins.
    bool isLongPressed = false;

protected:
    virtual float longPressDelay() const { return 0.5f; }
    void cancelLongPress();
    void onTouchesDropped() override;

private:
    void onLongPressed(const Touch& touch);
};

}  // namespace emberlyn
