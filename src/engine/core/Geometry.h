// Points, sizes, rectangles and transforms, in design points with the origin at the bottom left.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarvel {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Exact at both ends, and when both ends are the same.
constexpr float mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect at(Vec2 corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Vec2 centre, Size size) { return at(centre - size.centre(), size); }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return !(left < right && bottom < top); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    constexpr bool contains(const Rect& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    /// Rectangles that only share an edge do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// The smallest upright rectangle around the image of `rect`.
    constexpr Rect apply(const Rect& rect) const {
        const Vec2 corner = apply(Vec2{rect.left, rect.bottom});
        const Vec2 across = xAxis * rect.width();
        const Vec2 up = yAxis * rect.height();
        return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
                corner.x + std::max(across.x, 0.f) + std::max(up.x, 0.f),
                corner.y + std::max(across.y, 0.f) + std::max(up.y, 0.f)};
    }

    /// The point that is taken to `image`. Not finite when the map flattens the plane, so it lies in no
    /// rectangle.
    constexpr Vec2 unapply(Vec2 image) const {
        const Vec2 offset = image - origin;
        const float determinant = xAxis.cross(yAxis);
        if (determinant == 0) return {INFINITY, INFINITY};
        return {offset.cross(yAxis) / determinant, xAxis.cross(offset) / determinant};
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

/// Every screen is laid out on this area, which is stretched to fill the display.
inline constexpr Size kScreenSize{480, 800};
inline constexpr Vec2 kScreenCentre = kScreenSize.centre();

}  // namespace tarvel
