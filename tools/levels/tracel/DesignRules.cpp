/*
 * Tests a figure rule by rule and puts the first breach into words. findFault goes through the
 * layout, then each arrow, then the hints, and returns as soon as one of them reports something.
 * The helpers word their faults as the end of a sentence, which findLayoutFault completes with the
 * place of the dot. Arrows are not stored as points: arrowPosition works each one out from its
 * line.
 */
#include "levels/tracel/DesignRules.h"

#include <fmt/core.h>

#include "levels/tracel/PackText.h"
#include "levels/tracel/Segment.h"
#include "tracel/rules/Stroke.h"

namespace tarvel::tracel {
namespace {

constexpr float kLeastDotGap = 48;
constexpr float kLeastLineToDotGap = 28;
constexpr float kLeastDegreesAtDot = 18;
constexpr float kShortestOneWayLine = 100;
constexpr float kArrowOffset = 70;
/// An arrow is 28 points long and a line 16 wide; the rest is air.
constexpr float kLeastArrowToLineGap = 24;
constexpr float kLeastArrowGap = 32;

std::string describe(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string describe(const Segment& segment) {
    return fmt::format("the line from {} to {}", describe(segment.from), describe(segment.to));
}

bool endsAt(Line line, int dot) {
    return line.from == dot || line.to == dot;
}

Fault findSpacingFault(const Figure& figure, const Dot& dot) {
    if (!kBoardArea.contains(dot.position)) return "is off the board";
    for (const Dot& other : figure.dots) {
        if (&other != &dot && distance(dot.position, other.position) < kLeastDotGap) {
            return "is too near the dot at " + describe(other.position);
        }
    }
    return std::nullopt;
}

Fault findLineFault(const Figure& figure, const Dot& dot) {
    std::vector<Vec2> directions;
    for (const Line line : figure.lines) {
        // A line that ends at this dot is turned round, so that the directions compared below all
        // lead away from the dot. Otherwise two lines running straight on through it could pass
        // for an angle of 0 degrees instead of 180.
        const Segment segment = segmentOf(figure, line.to == dot.number ? line.reversed() : line);
        if (!endsAt(line, dot.number)) {
            if (segment.distanceTo(dot.position) >= kLeastLineToDotGap) continue;
            return "is too near " + describe(segment);
        }
        for (const Vec2 direction : directions) {
            if (degreesBetween(direction, segment.span()) < kLeastDegreesAtDot) {
                return "has too sharp an angle beside " + describe(segment);
            }
        }
        directions.push_back(segment.span());
    }
    if (directions.empty()) return "has no line";
    return std::nullopt;
}

Fault findHintFault(const Figure& figure) {
    const std::vector<int> path = figure.hintedPath();
    // The empty path must be ruled out before path.front() below. The comparison catches gaps in
    // the steps: five dots have to be stored as one full step and one that holds two dots and then
    // kNoDot.
    if (path.empty() || figure.hintSteps != hintStepsOf(path)) return "the hints are not three to a step";
    Stroke stroke(figure);
    stroke.startAt(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // The index counts from 0 and the hints from 1, so a failed move to path[1] is reported as
        // hint 2.
        if (!stroke.moveTo(path[i])) return fmt::format("hint {} cannot be followed", i + 1);
    }
    if (!stroke.isSolved()) return "the hints stop short of a solution";
    return std::nullopt;
}

}  // namespace

Fault findLayoutFault(const Figure& figure) {
    // The check is the outer loop, so the spacing of all dots is tested before the lines of the
    // first one.
    for (const auto check : {findSpacingFault, findLineFault}) {
        for (const Dot& dot : figure.dots) {
            if (const Fault fault = check(figure, dot)) {
                return fmt::format("the dot at {} {}", describe(dot.position), *fault);
            }
        }
    }
    return std::nullopt;
}

Fault findArrowFault(const Figure& figure, Line oneWay) {
    const Segment segment = segmentOf(figure, oneWay);
    // At 100 points, the shortest length allowed, the arrow stands 70 from the start and 30 from
    // the end.
    if (segment.length() < kShortestOneWayLine) return describe(segment) + " is too short for an arrow";

    const Vec2 arrow = arrowPosition(figure, oneWay);
    for (const Line line : figure.lines) {
        if (!line.joinsSameDots(oneWay) && segmentOf(figure, line).distanceTo(arrow) < kLeastArrowToLineGap) {
            return fmt::format("the arrow at {} lies on another line", describe(arrow));
        }
    }
    for (const Line other : figure.oneWayLines) {
        // The figure may already hold this arrow, which would otherwise be found at distance 0
        // from itself.
        if (other != oneWay && distance(arrow, arrowPosition(figure, other)) < kLeastArrowGap) {
            return fmt::format("the arrow at {} lies on another arrow", describe(arrow));
        }
    }
    return std::nullopt;
}

Fault findFault(const Figure& figure) {
    if (Fault fault = findLayoutFault(figure)) return fault;
    for (const Line line : figure.oneWayLines) {
        if (Fault fault = findArrowFault(figure, line)) return fault;
    }
    return findHintFault(figure);
}

Vec2 arrowPosition(const Figure& figure, Line oneWay) {
    const Segment segment = segmentOf(figure, oneWay);
    // The offset becomes a share of the length: on a line of 140 points, 70 / 140 puts the arrow
    // halfway.
    return mix(segment.from, segment.to, kArrowOffset / segment.length());
}

}  // namespace tarvel::tracel
