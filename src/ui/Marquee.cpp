#include "ui/Marquee.h"

#include "ui/Toolkit.h"

namespace emberlyn {

Ref<Node> createMarqueeLine(const std::string& text) {
    auto line = NodeHelper::createCombinedNode(Sprite::create("star_info.png"),
                                               numberLabel(text, 32, {255, 223, 0}));
    line->setAnchorPoint(anchor::kLeft);
    return line;
}

void runMarquee(Node* strip, const Ref<Node>& line) {
    constexpr float kSecondsPerPoint = 0.015f;
    const Point start = strip->getContentSize().at(1, 0.5);
    const float way = line->getWidth() + winSize().width;
    placeAt(strip, line, start)
        ->runAction(act::repeatForever(
            act::sequence(act::place(start), act::moveBy(way * kSecondsPerPoint, {-way, 0}))));
}

}  // namespace emberlyn
