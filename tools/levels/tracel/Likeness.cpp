/*
 * Compares figures by their lines alone. The constructor moves each figure into the same square,
 * so that place, size and stretching no longer count. resembles() then holds the other figure
 * against this one in one view after another, until enough lines coincide.
 */
#include "levels/tracel/Likeness.h"

#include "levels/tracel/Symmetry.h"

namespace tarvel::tracel {
namespace {

/// About 30 points on a figure that fills the board.
constexpr float kTolerance = 0.15f;

bool isNear(Vec2 a, Vec2 b) {
    return (a - b).lengthSquared() < kTolerance * kTolerance;
}

}  // namespace

Silhouette::Silhouette(const Figure& figure) {
    const Rect bounds = boundsOf(figure.dots, &Dot::position);
    const Transform frame{{bounds.width() / 2, 0}, {0, bounds.height() / 2}, bounds.centre()};
    for (const Line line : figure.lines) {
        const Segment segment = segmentOf(figure, line);
        lines_.push_back({frame.unapply(segment.from), frame.unapply(segment.to)});
    }
}

bool Silhouette::resembles(const Silhouette& other, float share) const {
    static const Symmetry kViews = mirrors(4);
    const float needed = share * static_cast<float>(std::max(lines_.size(), other.lines_.size()));
    return std::ranges::any_of(kViews, [&](const Transform& view) {
        auto possible = static_cast<float>(std::min(lines_.size(), other.lines_.size()));
        auto unrefuted = static_cast<float>(other.lines_.size());
        for (const auto& [from, to] : other.lines_) {
            if (possible < needed) break;
            // `possible` is the most matches still attainable. With 20 own lines, 24 others and a
            // share of 0.75, 18 are needed: four misses cost nothing, as the other has four lines
            // to spare, and the seventh leaves 17 and ends this view.
            if (!hasLine({view.apply(from), view.apply(to)})) possible = std::min(possible, --unrefuted);
        }
        return possible >= needed;
    });
}

bool Silhouette::hasLine(const Segment& line) const {
    // Either end may come first, since mirroring and drawing order both change it.
    return std::ranges::any_of(lines_, [&](const Segment& own) {
        return (isNear(own.from, line.from) && isNear(own.to, line.to)) ||
               (isNear(own.from, line.to) && isNear(own.to, line.from));
    });
}

}  // namespace tarvel::tracel
