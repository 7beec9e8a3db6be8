/*
 * Builds a line of news and loops it across a strip; the line's left-middle anchor makes its
 * position that of its leading edge.
 */
#include "ui/Marquee.h"

#include "ui/Toolkit.h"

namespace emberlyn {

Ref<Node> createMarqueeLine(const std::string& text, float textLowering) {
    const auto label = numberLabel(text, 32, {255, 223, 0});
    auto line = NodeHelper::createCombinedNode(Sprite::create("star_info.png"), label);
    // Has to follow createCombinedNode(), which sets the label's position itself.
    label->setPositionY(label->getPositionY() - textLowering * label->getHeight());
    line->setAnchorPoint(anchor::kLeft);
    return line;
}

void runMarquee(Node* strip, const Ref<Node>& line) {
    constexpr float kSecondsPerPoint = 0.015f;
    const Point start = strip->getContentSize().at(1, 0.5);
    // The line's own width counts too, so that its tail also gets across. A 300-point line in a
    // 640-point window travels 940 points in 14.1 seconds.
    const float way = line->getWidth() + winSize().width;
    placeAt(strip, line, start)
        ->runAction(act::repeatForever(
            act::sequence(act::place(start), act::moveBy(way * kSecondsPerPoint, {-way, 0}))));
}

}  // namespace emberlyn
