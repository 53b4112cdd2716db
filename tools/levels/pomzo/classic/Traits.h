// What can be counted of one layout.
#pragma once

#include "levels/pomzo/classic/Layout.h"
#include "levels/pomzo/classic/Lineage.h"

namespace tarvel::pomzo::levels {

/// How many other levels a layout resembles, in each of the ways that matter.
struct Likeness {
    int sameCells = 0;
    /// Counted only between levels of the first two hundred.
    int sameCellsEarly = 0;
    int identical = 0;
    /// Fewer than nine cells differ. Counted only for the levels that are to be unlike all others.
    int close = 0;
    /// Earlier layouts that it holds whole with balls added, and whole in exchanged colours.
    int held = 0;
    int heldExchanged = 0;

    bool operator==(const Likeness&) const = default;
};

struct Traits {
    int balls = 0;
    std::array<int, kColourCount> ballsOfColour{};
    int colours = 0;
    int deepestLine = 0;
    /// Sets of touching balls of one colour: all of them, those of one ball, and the size of the largest.
    int groups = 0;
    int singles = 0;
    int largestGroup = 0;
    /// Balls that do not hang from the top row, and balls in an outermost cell.
    int loose = 0;
    int outermost = 0;
    /// The groups that reach into the top row. When they have popped, the level is won.
    int anchorGroups = 0;
    /// About any upright line, and about the middle of the screen.
    bool symmetricCells = false;
    bool symmetricColours = false;
    bool mirroredCells = false;
    bool mirroredColours = false;
    /// The last line holds one ball, in the middle.
    bool endsInPoint = false;

    Change change;
    Likeness likeness;

    Traits() = default;
    /// Leaves `change` and `likeness`, which depend on other levels, empty.
    explicit Traits(const Layout& layout);
};

}  // namespace tarvel::pomzo::levels
