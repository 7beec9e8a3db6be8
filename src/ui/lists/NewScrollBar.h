#pragma once

#include "engine/widgets/ScrollView.h"

namespace emberlyn {

/// A scroll bar that can be dragged. It is itself a scroll view, whose content is the thumb: its
/// owner keeps its offset in step with the list's, and hears its scrolls as its delegate. It fades
/// in when it moves, and out two seconds later.
class NewScrollBar final : public ScrollView {
public:
    static Ref<NewScrollBar> create(Size viewSize) { return createNode<NewScrollBar>(viewSize); }
    bool init(Size viewSize);

    /// Rebuilds the thumb. A bar whose thumb cannot move never shows itself.
    void updateScrollBar(Size thumbSize);
    void hideScrollBar();
    /// Shows the bar, and lets it fade out later unless a finger holds it.
    void updateAnimation();

    Node* thumb() const { return thumb_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void didScroll() override;
    void letGo();
    void stopFadingAt(int opacity);
    void runOnAll(const Ref<Action>& action);

    Node* thumb_ = nullptr;
    Node* track_ = nullptr;
    bool isIdle_ = true;
};

}  // namespace emberlyn
