#pragma once

#include "engine/widgets/ScrollView.h"

namespace emberlyn {

/// What scroll views and their bars have in common.
class ScrollViewHelper final {
public:
    /// The bits that stopScrollAnimationIfReachBounds reports.
    enum Bounds {
        kAboveMaxY = 1,
        kAboveMaxX = 2,
        kBelowMinY = 4,
        kBelowMinX = 8,
        kNoVerticalRoom = 16,
        kNoHorizontalRoom = 32,
    };

    /// Pins an offset that has left the bounds and stops its deceleration, without reporting a
    /// scroll. Called on every scroll, it makes a view stop hard at its ends.
    static int stopScrollAnimationIfReachBounds(ScrollView* view);

    /// The quotient on each axis, or 0 where the whole is 0.
    static Point getPercentage(Point part, Point whole);
    static Point getPercentage(Size part, Size whole) {
        return getPercentage(part.at(1, 1), whole.at(1, 1));
    }

    static Ref<Node> createScrollBarTrack(Size size);
    /// The thumb, of that height and of its picture's width.
    static Ref<Node> createScrollBarBar(Size size);

    // Each applies to the node and to everything in it.
    static void setChildColor(Node* node, Color color);
    static void setChildOpactiy(Node* node, int opacity);
    static void runChildAction(Node* node, const Ref<Action>& action);
    static void stopChildAllActions(Node* node);
};

}  // namespace emberlyn
