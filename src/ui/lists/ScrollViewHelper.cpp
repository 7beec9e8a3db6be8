/*
 * Stateless helpers that pin a scroll view to its bounds, compute ratios, build the pictures of a
 * scroll bar and apply a change to a whole node tree. The tree helpers share forTree, which visits
 * a node before its descendants.
 */
#include "ui/lists/ScrollViewHelper.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

template <class Visit>
void forTree(Node* node, const Visit& visit) {
    visit(node);
    for (const auto& child : node->getChildren()) forTree(child.get(), visit);
}

}  // namespace

int ScrollViewHelper::stopScrollAnimationIfReachBounds(ScrollView* view) {
    const Point min = view->minContainerOffset();
    const Point max = view->maxContainerOffset();
    Point offset = view->getContentOffset();
    int flags = 0;
    const auto pin = [&flags](float& value, float bound, Bounds flag) {
        value = bound;
        flags |= flag;
    };

    // With bounds of -300 and 0, an offset of 12 becomes 0 and -310 becomes -300. Where the bounds
    // meet or cross, the axis is fixed whatever the offset: at min here, at max for x.
    if (min.y >= max.y) {
        pin(offset.y, min.y, kNoVerticalRoom);
    } else if (offset.y > max.y) {
        pin(offset.y, max.y, kAboveMaxY);
    } else if (offset.y < min.y) {
        pin(offset.y, min.y, kBelowMinY);
    }
    if (min.x >= max.x) {
        pin(offset.x, max.x, kNoHorizontalRoom);
    } else if (offset.x > max.x) {
        pin(offset.x, max.x, kAboveMaxX);
    } else if (offset.x < min.x) {
        pin(offset.x, min.x, kBelowMinX);
    }

    // Moves the container directly instead of calling setContentOffset: a list calls this from its
    // didScroll, and a scroll reported from here would lead back into it.
    view->getContainer()->setPosition(offset);
    // The no-room flags do not count: a list that scrolls on one axis may have no room on the
    // other, and stopping its timers for that would end its glide.
    if (flags & (kAboveMaxY | kAboveMaxX | kBelowMinY | kBelowMinX)) view->unscheduleAll();
    return flags;
}

Point ScrollViewHelper::getPercentage(Point part, Point whole) {
    return {whole.x == 0 ? 0 : part.x / whole.x, whole.y == 0 ? 0 : part.y / whole.y};
}

Ref<Node> ScrollViewHelper::createScrollBarTrack(Size size) {
    auto track = Node::create();
    track->setContentSize(size);
    track->setAnchorPoint(anchor::kCenter);
    place(track, LayerColor::create({91, 86, 85, 255}, {size.width / 2, size.height}), 0.5, 0.5,
          anchor::kCenter);
    return track;
}

Ref<Node> ScrollViewHelper::createScrollBarBar(Size size) {
    const auto top = spriteOrBlank("scrollbar_edge.png");
    const float ends = 2 * top->getHeight();
    // Edges of 10 and a height of 50 leave 30 for the middle. A height of 12 leaves 0, and the
    // whole thumb is squeezed by 12 / 20 = 0.6 instead.
    const float middle = std::max(size.height - ends, 0.f);

    auto thumb = Node::create();
    thumb->setContentSize({top->getWidth(), ends + middle});
    thumb->setAnchorPoint(anchor::kCenter);
    if (middle > 0) {
        // The wanted length serves as the factor, which fits a picture one unit high.
        placePicture(thumb, "scrollbar_middle.png")->setScaleY(middle);
    } else if (ends > 0) {
        thumb->setScaleY(size.height / ends);
    }
    place(thumb, top, 0.5, 1, anchor::kTop);
    placePicture(thumb, "scrollbar_edge.png", 0.5, 0, anchor::kBottom)->setFlipY(true);
    return thumb;
}

void ScrollViewHelper::setChildColor(Node* node, Color color) {
    forTree(node, [color](Node* each) { each->setColor(color); });
}

void ScrollViewHelper::setChildOpactiy(Node* node, int opacity) {
    forTree(node, [opacity](Node* each) { each->setOpacity(opacity); });
}

void ScrollViewHelper::runChildAction(Node* node, const Ref<Action>& action) {
    forTree(node, [&action](Node* each) { each->runAction(action); });
}

void ScrollViewHelper::stopChildAllActions(Node* node) {
    forTree(node, [](Node* each) { each->stopAllActions(); });
}

}  // namespace emberlyn
