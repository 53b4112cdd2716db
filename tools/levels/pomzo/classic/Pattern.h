// A way of colouring the whole grid: stripes, chevrons, rings or tiles, running through a few colours in
// turn.
#pragma once

#include <cstddef>

#include "engine/core/Random.h"
#include "levels/pomzo/classic/Layout.h"

namespace tarvel::pomzo::levels {

class Pattern {
public:
    /// Any weave, in `colours` different colours.
    Pattern(int colours, Random& random);

    /// `axis` is the offset at which a pattern with two like halves is folded.
    int colourAt(Spot spot, int axis) const;
    /// A ball in every inner spot.
    Layout cloth(int axis) const;
    /// How restless it looks, from 0 for broad stripes to about 2 for beads, in a layout that ends up
    /// symmetric or not.
    double clutter(bool symmetric) const;

    /// Changes one thing about it.
    void vary(Random& random);

private:
    std::size_t weave_ = 0;
    /// Moves the bands across the grid.
    int shift_ = 0;
    /// The right half starts half way through the colours.
    bool counterchanged_ = false;
    int colours_ = 1;
    std::array<int, kColourCount> palette_{0, 1, 2, 3, 4, 5, 6, 7};
};

}  // namespace tarvel::pomzo::levels
