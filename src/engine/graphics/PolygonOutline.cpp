/*
 * Draws a polygon's border as one filled strip for each edge, computed anew at each draw from the
 * stored corners.
 */
#include "engine/graphics/PolygonOutline.h"

#include "engine/graphics/Canvas.h"

namespace emberlyn {

bool PolygonOutline::init(std::vector<Point> corners, float borderWidth, Color4 color) {
    corners_ = std::move(corners);
    borderWidth_ = borderWidth;
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void PolygonOutline::draw(Canvas& canvas, const Transform& toWorld) {
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Point from = corners_[i];
        // The modulo joins the last corner to the first, closing the outline.
        const Point edge = corners_[(i + 1) % corners_.size()] - from;
        // Equal neighbouring corners give an edge without length, and the division below would
        // fail.
        if (edge == Point()) continue;
        const Point along = edge / edge.length();
        // Puts x along the edge and y across it. With a length of 20 and a border of 2, the strip
        // spans 2 to 22 along and -2 to 2 across.
        const Transform alongEdge{along.x, along.y, -along.y, along.x, from.x, from.y};
        // Each strip covers the corner at its end, so that right angles neither gape nor overlap.
        canvas.draw(Quad::of({borderWidth_, -borderWidth_, edge.length(), 2 * borderWidth_},
                             toWorld * alongEdge, {getColor(), getOpacity()}));
    }
}

}  // namespace emberlyn
