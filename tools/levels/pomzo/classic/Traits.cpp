/*
 * Takes all counts of a layout in a single pass over its spots. Two flood fills share that pass:
 * one marks what hangs from the top row, the other marks groups of one colour, and each starts
 * only from a ball that it has not marked yet.
 */
#include "levels/pomzo/classic/Traits.h"

namespace tarvel::pomzo::levels {
namespace {

/// Marks the balls that can be reached from `spot` by steps that `joins` allows, and counts them.
template <class Joins>
int spread(const Layout& layout, Spot spot, Spots& marked, Joins joins) {
    // Marking before the neighbours are visited is what ends the recursion.
    marked[spot] = true;
    int count = 1;
    for (const Spot next : around(spot)) {
        if (layout.holds(next) && !marked[next] && joins(next)) count += spread(layout, next, marked, joins);
    }
    return count;
}

}  // namespace

Traits::Traits(const Layout& layout) : deepestLine(layout.deepestLine()) {
    const std::optional<int> axis = layout.axis();
    symmetricCells = axis.has_value();
    symmetricColours = axis && layout.mirrored(*axis) == layout;
    // An empty axis does not equal 0, so a layout without symmetry gives false.
    mirroredCells = axis == 0;
    mirroredColours = mirroredCells && symmetricColours;
    endsInPoint = true;

    Spots grouped;
    Spots linked;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (!layout.holds(spot)) continue;
        const int colour = layout.at(spot);
        ++balls;
        colours += ballsOfColour[colour]++ == 0;
        outermost += !isInner(spot);
        if (lineOf(spot) == deepestLine && offsetOf(spot) != 0) endsInPoint = false;
        if (lineOf(spot) == 0 && !linked[spot]) spread(layout, spot, linked, [](Spot) { return true; });
        if (!grouped[spot]) {
            const int size =
                spread(layout, spot, grouped, [&](Spot next) { return layout.at(next) == colour; });
            ++groups;
            // Spots run line by line from the top, so the first ball met of a group lies in its
            // highest line, and testing that one is enough.
            anchorGroups += lineOf(spot) == 0;
            singles += size == 1;
            largestGroup = std::max(largestGroup, size);
        }
    }
    loose = balls - static_cast<int>(linked.count());
}

}  // namespace tarvel::pomzo::levels
