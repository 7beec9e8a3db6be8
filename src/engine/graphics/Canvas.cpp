/*
 * Builds quads from rectangles in a node's space by transforming each corner separately, so that
 * rotation and skew carry over to the world.
 */
#include "engine/graphics/Canvas.h"

namespace emberlyn {

Quad Quad::of(const Rect& area, const Transform& toWorld, Color4 color) {
    return {.corners = {toWorld.apply(area.origin), toWorld.apply(Point(area.maxX(), area.minY())),
                        toWorld.apply(Point(area.maxX(), area.maxY())),
                        toWorld.apply(Point(area.minX(), area.maxY()))},
            .colors = {color, color, color, color}};
}

Quad Quad::of(const Rect& area, const Transform& toWorld, Color4 color, const Texture& texture,
              const Rect& source) {
    Quad quad = of(area, toWorld, color);
    // Just the address is kept, so the texture must outlive the quad.
    quad.texture = &texture;
    quad.source = source;
    return quad;
}

}  // namespace emberlyn
