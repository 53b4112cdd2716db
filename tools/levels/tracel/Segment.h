// A straight line between two points, and the measures that the design rules take of it.
#pragma once

#include <functional>
#include <optional>

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

struct Segment {
    Vec2 from;
    Vec2 to;

    Vec2 span() const { return to - from; }
    float length() const { return span().length(); }

    float distanceTo(Vec2 point) const {
        const float along = (point - from).dot(span()) / span().lengthSquared();
        return distance(point, mix(from, to, std::clamp(along, 0.f, 1.f)));
    }

    /// Where the two cross; nothing when they miss each other or only touch.
    std::optional<Vec2> crossing(const Segment& other) const {
        constexpr float kMargin = 0.02f;
        const float area = span().cross(other.span());
        if (std::abs(area) < kMargin * length() * other.length()) return std::nullopt;
        const float here = (other.from - from).cross(other.span()) / area;
        const float there = (other.from - from).cross(span()) / area;
        if (std::min(here, there) < kMargin || std::max(here, there) > 1 - kMargin) return std::nullopt;
        return mix(from, to, here);
    }
};

inline Segment segmentOf(const Figure& figure, Line line) {
    return {figure.positionOf(line.from), figure.positionOf(line.to)};
}

/// From 0 to 180.
inline float degreesBetween(Vec2 a, Vec2 b) {
    return std::atan2(std::abs(a.cross(b)), a.dot(b)) * kDegreesPerRadian;
}

/// The smallest upright rectangle around some points, of which there is at least one.
template <class Range, class Projection = std::identity>
Rect boundsOf(const Range& items, Projection pointOf = {}) {
    Rect bounds = Rect::at(std::invoke(pointOf, items.front()), {});
    for (const auto& item : items) bounds = bounds.united(Rect::at(std::invoke(pointOf, item), {}));
    return bounds;
}

}  // namespace tarvel::tracel
