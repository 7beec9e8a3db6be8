#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace emberlyn {

/// A place or a distance in points; y grows upward. Coordinates of any number type are accepted.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>) constexpr Point(X x, Y y)
        : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires(std::is_arithmetic_v<W>&& std::is_arithmetic_v<H>) constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Point at(double x, double y) const { return {width * x, height * y}; }
    constexpr Point center() const { return at(0.5, 0.5); }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    /// The common part, of size 0 when there is none.
    Rect intersection(const Rect& other) const;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens everything has no inverse; the result then yields no finite point.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b) : r(r), g(g), b(b) {}
    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity.
struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(int r, int g, int b, int a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4(Color color, int a) : Color4(color.r, color.g, color.b, a) {}
    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

}  // namespace emberlyn
