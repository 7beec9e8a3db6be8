#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace emberlyn {

/// The border of a polygon, reaching `borderWidth` to either side of each edge.
class PolygonOutline final : public Node {
public:
    static Ref<PolygonOutline> create(std::vector<Point> corners, float borderWidth, Color4 color) {
        return createNode<PolygonOutline>(std::move(corners), borderWidth, color);
    }
    bool init(std::vector<Point> corners, float borderWidth, Color4 color);

private:
    void draw(Canvas& canvas, const Transform& toWorld) override;

    std::vector<Point> corners_;
    float borderWidth_ = 0;
};

}  // namespace emberlyn
