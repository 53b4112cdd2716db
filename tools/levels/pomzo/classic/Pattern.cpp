/*
 * Gives each spot a colour by numbering bands across the grid and running the numbers through a
 * shuffled palette. A weave from the table says how the bands are counted and cut into tiles, and
 * the shift, the counterchange and the number of colours vary it. distanceAlong gives the raw
 * distance, colourAt turns that into a band and a colour, and cloth does so for every inner spot.
 */
#include "levels/pomzo/classic/Pattern.h"

#include <algorithm>
#include <cstdlib>

namespace tarvel::pomzo::levels {
namespace {

/// What the bands are counted along.
enum class Direction { down, across, falling, rising, rings };

struct Weave {
    Direction along;
    /// The right half mirrors the left.
    bool folded;
    int bandWidth;
    /// Cuts the bands into tiles of this many lines, each course `stagger` colours on from the one above.
    int tileLines;
    int stagger;
    double clutter;
};

using enum Direction;

constexpr Weave kWeaves[] = {
    // Stripes.
    {down, true, 1, 1, 0, 0.1},
    {down, true, 2, 1, 0, 0},
    {across, false, 1, 1, 0, 0.4},
    {across, true, 1, 1, 0, 0.3},
    {falling, false, 1, 1, 0, 0.2},
    {falling, false, 2, 1, 0, 0.1},
    {rising, false, 1, 1, 0, 0.2},
    {rising, false, 2, 1, 0, 0.1},
    // Chevrons and rings.
    {falling, true, 1, 1, 0, 0},
    {falling, true, 2, 1, 0, 0},
    {rising, true, 1, 1, 0, 0},
    {rising, true, 2, 1, 0, 0},
    {rings, true, 1, 1, 0, 0},
    // Lozenges.
    {falling, false, 2, 2, 2, 0.5},
    {rising, false, 2, 2, 3, 0.5},
    {falling, true, 2, 2, 2, 0.4},
    {rising, true, 2, 2, 3, 0.4},
    // Dominoes, lying and leaning.
    {falling, false, 2, 1, 2, 0.9},
    {rising, false, 2, 1, 2, 0.9},
    {falling, false, 2, 1, 3, 1.0},
    {rising, false, 2, 1, 3, 1.0},
    {falling, false, 1, 2, 2, 1.0},
    {rising, false, 1, 2, 2, 1.0},
    {falling, false, 1, 2, 4, 1.0},
    {rising, false, 1, 2, 4, 1.0},
    {falling, true, 1, 2, 2, 0.7},
    {rising, true, 1, 2, 2, 0.7},
    {falling, true, 1, 2, 3, 0.7},
    {rising, true, 1, 2, 3, 0.7},
    // Beads.
    {falling, false, 1, 1, 2, 1.8},
    {rising, false, 1, 1, 2, 1.8},
    {falling, true, 1, 1, 2, 1.2},
    {rising, true, 1, 1, 2, 1.2},
};

constexpr int kShifts = 4;
/// For a weave of two like halves that do not come out alike.
constexpr double kLopsidedClutter = 0.7;

/// Never negative.
int distanceAlong(Direction direction, int line, int offset, int shift) {
    switch (direction) {
        case down: return line + shift;
        case across: return (offset + 9 + shift) / 2;
        case falling: return (offset - line + 19) / 2 + shift;
        case rising: return (offset + line + 9) / 2 + shift;
        case rings: break;
    }
    const int fromCentre = std::abs(line - 2 - shift);
    return fromCentre + std::max(0, std::abs(offset) - fromCentre) / 2;
}

}  // namespace

Pattern::Pattern(int colours, Random& random)
    : weave_(random.below(std::size(kWeaves))),
      shift_(random.below(kShifts)),
      counterchanged_(random.below(4) == 0),
      colours_(colours) {
    // Shuffles all of it, though only the first colours_ entries are used, so that any colour can
    // be among them.
    for (int i = 1; i < kColourCount; ++i) std::swap(palette_[i], palette_[random.below(i + 1)]);
}

int Pattern::colourAt(Spot spot, int axis) const {
    const Weave& weave = kWeaves[weave_];
    const int offset = weave.folded ? std::abs(offsetOf(spot) - axis) : offsetOf(spot);
    int band = distanceAlong(weave.along, lineOf(spot), offset, shift_) / weave.bandWidth;
    // In the first dominoes, with 3 colours and no shift, spot 23 has distance 7 and band 3. Two
    // lines of stagger 2 make that 7, which takes palette_[1].
    band += weave.stagger * (lineOf(spot) / weave.tileLines);
    if (weave.folded && counterchanged_ && offsetOf(spot) > axis) band += colours_ / 2;
    return palette_[band % colours_];
}

Layout Pattern::cloth(int axis) const {
    Layout cloth;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (isInner(spot)) cloth.set(spot, colourAt(spot, axis));
    }
    return cloth;
}

double Pattern::clutter(bool symmetric) const {
    if (colours_ == 1) return 0;
    const Weave& weave = kWeaves[weave_];
    // Stripes counted down the lines are alike on both sides of any axis, so only counterchanging
    // makes them lopsided.
    const bool lopsided = weave.folded && !symmetric && (counterchanged_ || weave.along != down);
    return weave.clutter + (lopsided ? kLopsidedClutter : 0);
}

void Pattern::vary(Random& random) {
    switch (random.below(6)) {
        case 0: weave_ = random.below(std::size(kWeaves)); break;
        case 1: shift_ = random.below(kShifts); break;
        case 2: counterchanged_ = !counterchanged_; break;
        case 3: colours_ = 1 + random.below(kColourCount); break;
        // Takes 4 and 5. A swap with an unused entry brings in a new colour, one with another used
        // entry reorders the bands.
        default: {
            const int used = random.below(colours_);
            std::swap(palette_[used], palette_[random.below(kColourCount)]);
        }
    }
}

}  // namespace tarvel::pomzo::levels
