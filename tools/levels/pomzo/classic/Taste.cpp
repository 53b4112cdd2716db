#include "levels/pomzo/classic/Taste.h"

#include "levels/pomzo/classic/Figures.h"

namespace tarvel::pomzo::levels {
namespace {

/// The balls that find no partner when the layout is turned upside down, with or without left for right.
int unbalanced(const Layout& layout, int deepestLine) {
    const int middle = layout.doubledMiddle();
    int turned = 0;
    int flipped = 0;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (!layout.holds(spot)) continue;
        turned += !layout.holds(spotAt(deepestLine - lineOf(spot), middle - offsetOf(spot)));
        flipped += !layout.holds(spotAt(deepestLine - lineOf(spot), offsetOf(spot)));
    }
    return std::min(turned, flipped);
}

/// Balls that touch no other.
int strays(const Layout& layout) {
    int count = 0;
    for (Spot spot = 0; spot < kSpotCount; ++spot)
        count += layout.holds(spot) && layout.neighboursOf(spot) == 0;
    return count;
}

double shapeFlaws(int level, const Layout& layout, const Traits& traits) {
    // The early levels are free to hang in the middle of the screen.
    if (traits.symmetricCells) return traits.mirroredCells || !kEarlyLevels.contains(level) ? 0 : 0.4;
    // Slanted shapes are welcome as a change from all the upright ones.
    return unbalanced(layout, traits.deepestLine) == 0 ? -0.8 : 1.8;
}

double colourFlaws(const Layout& layout, const Traits& traits) {
    const double balls = std::max(1, traits.balls);
    if (traits.symmetricColours) return 0.9 * traits.singles / balls;
    // Halves that are nearly alike look like a mistake, and small groups with no symmetry like confetti.
    const bool slipped = traits.symmetricCells && !layout.differsFrom(layout.mirrored(*layout.axis()), 9);
    return 0.7 + (slipped ? 1.5 : 0) + 1.5 * traits.singles / balls + 0.1 * std::max(0, traits.groups - 9);
}

/// A level that hangs from one group falls to one lucky shot, and one of very many groups is seldom won. The
/// seventh and eighth colours should come in late.
double playFlaws(int level, const Traits& traits) {
    const int earlyColours = std::max(0, traits.colours - 5 - level / 30);
    const double brief = traits.anchorGroups == 1 ? 1.2 : traits.anchorGroups == 2 ? 0.4 : 0;
    const int work = traits.groups + traits.singles / 2 + 3 * traits.anchorGroups + 2 * traits.deepestLine;
    return brief + (traits.change.slight ? 1.5 : 0) + 0.6 * earlyColours + 0.06 * std::max(0, work - 65);
}

}  // namespace

double flawsOf(int level, const Layout& layout, const Traits& traits) {
    return shapeFlaws(level, layout, traits) + strays(layout) + colourFlaws(layout, traits) +
           playFlaws(level, traits);
}

}  // namespace tarvel::pomzo::levels
