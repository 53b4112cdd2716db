// The figure of one stage: numbered dots, the lines between them, and the solution that hints give away.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvel::tracel {

inline constexpr int kPackCount = 10;
inline constexpr int kStagesPerPack = 50;

/// Dots are numbered from 1; this number fills the empty slots of a hint step.
inline constexpr int kNoDot = 0;

/// A finger this near to a dot's centre, or nearer, is on the dot.
inline constexpr float kDotReach = 20;

struct Dot {
    int number = kNoDot;
    Vec2 position;  ///< On screen.

    bool isUnder(Vec2 finger) const { return distance(position, finger) <= kDotReach; }
    bool operator==(const Dot&) const = default;
};

/// Two dot numbers. Their order matters only to a one-way line and to a move.
struct Line {
    int from = kNoDot;
    int to = kNoDot;

    constexpr Line reversed() const { return {to, from}; }
    constexpr bool joinsSameDots(Line other) const { return *this == other || *this == other.reversed(); }
    constexpr bool operator==(const Line&) const = default;
};

/// The next dots of the solution, up to three.
using HintStep = std::array<int, 3>;

struct Figure {
    std::vector<Dot> dots;
    std::vector<Line> lines;  ///< Every line to complete, once each, whatever its kind.
    std::vector<Line> drawTwiceLines;
    std::vector<Line> oneWayLines;
    std::vector<HintStep> hintSteps;

    /// The place in `dots` of the first dot with that number.
    std::optional<std::size_t> findDot(int number) const;
    /// The origin, when no dot has that number.
    Vec2 positionOf(int number) const;

    /// The place in `lines` of the line between the two dots, in either order.
    std::optional<std::size_t> findLine(Line line) const;
    /// The same for `drawTwiceLines`.
    std::optional<std::size_t> checkArrLineNetDutContainIndex(Line line) const;

    bool isDrawTwice(Line line) const { return checkArrLineNetDutContainIndex(line).has_value(); }
    int passesNeeded(Line line) const { return isDrawTwice(line) ? 2 : 1; }
    bool runsAgainstArrow(Line pass) const;

    /// The dots of all hint steps, in order.
    std::vector<int> hintedPath() const;

    bool operator==(const Figure&) const = default;
};

}  // namespace tarvel::tracel
