/*
 * Works out overlaps, bounding boxes, and the product and inverse of affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace emberlyn {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Rectangles that lie apart would give a negative size, so it is cut to 0: spans 0 to 2 and 5
    // to 8 give 2 - 5 = -3.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    // All four corners are needed, because a rotation can make any of them the outermost.
    const Point p = apply(rect.origin), q = apply(Point(rect.maxX(), rect.minY()));
    const Point r = apply(Point(rect.minX(), rect.maxY())),
                s = apply(Point(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner shift goes through the whole outer map, so the outer shift is already in it.
    const Point origin = apply(Point(inner.tx, inner.ty));
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    // NaN spreads to every coordinate, and since comparisons with it are false, Rect::contains
    // rejects such a point.
    const float k = determinant == 0 ? NAN : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace emberlyn
