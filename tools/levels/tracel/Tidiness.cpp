/*
 * Judges a figure by a chain of tests, the first failure of which settles the answer. isTidy()
 * starts with the extent and the gaps between dots, goes on to the number of lines and the joints,
 * and compares lines pair by pair for crossings last. The crossings then join the dots in one list
 * of marks, which is tested for gaps again. The figure must have at least one dot, since
 * boundsOf() reads the first.
 */
#include "levels/tracel/Tidiness.h"

#include "levels/tracel/DesignRules.h"
#include "levels/tracel/RandomWalk.h"
#include "levels/tracel/Segment.h"

namespace tarvel::tracel {
namespace {

constexpr float kLeastExtent = 300;
constexpr float kLeastDotGap = 62;
constexpr float kLeastCrossingGap = 44;
constexpr float kLeastCrossingDegrees = 40;
constexpr float kLeastDegreesAtDot = 24;
constexpr std::size_t kLinesPerCrossing = 4;
/// With fewer lines than this beyond one for each dot, a figure is a mere outline.
constexpr std::size_t kLeastSpareLines = 3;

bool areApart(const std::vector<Vec2>& points, float gap) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (distance(points[i], points[j]) < gap) return false;
        }
    }
    return true;
}

/// No dot is a loose end, and none has a thin wedge between two of its lines.
bool hasCleanJoints(const Figure& figure) {
    const auto neighbours = neighboursOf(figure);
    return std::ranges::all_of(figure.dots, [&](const Dot& dot) {
        const std::vector<int>& others = neighbours[dot.number];
        const auto towards = [&](std::size_t i) { return figure.positionOf(others[i]) - dot.position; };
        for (std::size_t i = 0; i < others.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (degreesBetween(towards(i), towards(j)) < kLeastDegreesAtDot) return false;
            }
        }
        // This turns away a dot without lines as well as one with a single line.
        return others.size() > 1;
    });
}

/// Nothing when two lines cross at a shallow angle.
std::optional<std::vector<Vec2>> clearCrossings(const Figure& figure) {
    std::vector<Segment> earlier;
    std::vector<Vec2> crossings;
    for (const Line line : figure.lines) {
        const Segment segment = segmentOf(figure, line);
        for (const Segment& other : earlier) {
            const auto crossing = segment.crossing(other);
            if (!crossing) continue;
            const float degrees = degreesBetween(segment.span(), other.span());
            // Degrees run to 180, so the angle and its supplement are the same crossing: 150
            // counts as 30, which is too shallow.
            if (std::min(degrees, 180 - degrees) < kLeastCrossingDegrees) return std::nullopt;
            crossings.push_back(*crossing);
        }
        earlier.push_back(segment);
    }
    return crossings;
}

}  // namespace

bool isTidy(const Figure& figure) {
    std::vector<Vec2> marks;
    for (const Dot& dot : figure.dots) marks.push_back(dot.position);
    const Rect bounds = boundsOf(marks);
    if (std::min(bounds.width(), bounds.height()) < kLeastExtent || !areApart(marks, kLeastDotGap))
        return false;

    // A figure of 8 dots needs at least 11 lines.
    if (figure.lines.size() < figure.dots.size() + kLeastSpareLines) return false;
    if (!hasCleanJoints(figure) || findLayoutFault(figure)) return false;

    const auto crossings = clearCrossings(figure);
    // Multiplying avoids a rounded quotient: 12 lines allow 3 crossings, 11 only 2.
    if (!crossings || crossings->size() * kLinesPerCrossing > figure.lines.size()) return false;
    marks.insert(marks.end(), crossings->begin(), crossings->end());
    // The dots have already passed the wider gap, so this can only fail on a crossing near a dot
    // or near another crossing.
    return areApart(marks, kLeastCrossingGap);
}

}  // namespace tarvel::tracel
