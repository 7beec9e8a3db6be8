#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// Adds a node to its parent and positions it in one call. Each takes a Ref or a pointer and
/// returns the child as a plain pointer; no child (a missing picture) is harmless.
///
///     place(board, numberLabel(iToFS(price), 30), 0.96, 0.3, anchor::kRight)->setTextColor(red);
namespace emberlyn {

class Sprite;

namespace anchor {
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

/// At a point of the parent. Without an anchor the child keeps its own; with one, even a layer is
/// placed by it.
template <class Pointer>
auto* placeAt(Node* parent, const Pointer& child, Point position,
              std::optional<Point> anchorPoint = {}) {
    if (child) {
        child->setPosition(position);
        if (anchorPoint) {
            child->setIgnoreAnchorForPosition(false);
            child->setAnchorPoint(*anchorPoint);
        }
    }
    return parent->addChild(child);
}

/// At fractions of the parent's size; in its middle by default.
template <class Pointer>
auto* place(Node* parent, const Pointer& child, double x = 0.5, double y = 0.5,
            std::optional<Point> anchorPoint = {}) {
    return placeAt(parent, child, parent->getContentSize().at(x, y), anchorPoint);
}

/// In the parent of `left`, level with it and touching its right edge.
template <class Pointer>
auto* placeAfter(const Node* left, const Pointer& child) {
    const Rect box = left->getBoundingBox();
    return placeAt(left->getParent(), child, {box.maxX(), box.center().y}, anchor::kLeft);
}

/// A new sprite at fractions of the parent's size. A missing picture gives an empty sprite, so
/// the result can always be used.
Sprite* placePicture(Node* parent, const std::string& picture, double x = 0.5, double y = 0.5,
                     std::optional<Point> anchorPoint = {});

/// Never empty: a missing picture gives a sprite that shows nothing.
Ref<Sprite> spriteOrBlank(const std::string& picture);

/// The stem followed by the language in force, as in "word_max_tc.png" for "word_max_".
std::string localizedPicture(const std::string& stem);

/// No node counts as a node without a tag.
inline int tagOf(const Node* node) {
    return node ? node->getTag() : kNoTag;
}

}  // namespace emberlyn
