/*
 * Makes one change over a run of whole lines: it adds balls, takes some away or gives some new
 * colours. The constructor draws every setting at random, and vary later redraws some of them.
 * apply walks the run, asks takes about each spot, and then empties the spot, colours it from the
 * cloth or paints it. clutter prices the same settings without looking at a layout.
 */
#include "levels/pomzo/classic/Retouch.h"

#include <algorithm>

namespace tarvel::pomzo::levels {
namespace {

Spot anyInnerSpot(Random& random) {
    Spot spot = kNowhere;
    while (!isInner(spot)) spot = random.below(kSpotCount);
    return spot;
}

int anyLineCount(Random& random) {
    // The repeated entries are the odds: four draws in ten give a single line, and one in ten
    // gives all kLines.
    constexpr std::array kCounts{1, 1, 1, 1, 2, 2, 3, 4, 5, kLines};
    return kCounts[random.below(kCounts.size())];
}

int anyPaintColours(Random& random) {
    constexpr std::array kCounts{1, 1, 1, 2, 2, 3, 4, 6, 7, 8};
    return kCounts[random.below(kCounts.size())];
}

/// Whether the line holds a ball beyond this spot, to the left (-1) or to the right (1).
bool hasBallBeyond(const Layout& layout, Spot spot, int direction) {
    for (Spot other = spot + direction; isInner(other); other += direction) {
        if (layout.holds(other)) return true;
    }
    return false;
}

}  // namespace

// The fields take their draws in the order in which the class declares them, so reordering them
// changes what a seed produces. The slant comes out as -2, 0 or 2.
Retouch::Retouch(Random& random)
    : kind_(static_cast<Kind>(random.below(static_cast<int>(Kind::count)))),
      spot_(anyInnerSpot(random)),
      lines_(anyLineCount(random)),
      dyed_(random.below(kColourCount)),
      slant_(2 * random.below(3) - 2),
      continuesCloth_(random.below(2) == 0),
      paint_(anyPaintColours(random), random) {}

bool Retouch::takes(const Layout& layout, Spot spot, std::optional<int> axis) const {
    // Adding needs an empty spot, while taking away and recolouring need a ball, so the spot is
    // refused when both sides are equal.
    if (!isInner(spot) || layout.holds(spot) == adds()) return false;
    // Without a partner on the board, the change could not be answered on the other side.
    if (axis && mirrorOf(spot, *axis) == kNowhere) return false;
    const int above = layout.holds(around(spot)[2]) + layout.holds(around(spot)[3]);
    const auto sides = [&] { return hasBallBeyond(layout, spot, -1) + hasBallBeyond(layout, spot, 1); };
    const bool chosen = spot == spot_ || (axis && spot == mirrorOf(spot_, *axis));
    switch (kind_) {
        case Kind::fringe: return above > 0;
        case Kind::taper: return above == 2;
        case Kind::lengthen:
            // Looks two lines up, moved back by the slant: with a slant of 2, offset 4 continues a
            // ball at offset 2. A layout with an axis is continued straight down, since a slant
            // would break its symmetry.
            return above > 0 && layout.holds(spotAt(lineOf(spot) - 2, offsetOf(spot) - (axis ? 0 : slant_)));
        case Kind::widen: return sides() == 1 && (layout.holds(spot - 1) || layout.holds(spot + 1));
        case Kind::fillGaps: return sides() == 2;
        case Kind::fillNooks: return layout.neighboursOf(spot) >= 3;
        case Kind::bead: return chosen && (axis || layout.neighboursOf(spot) >= 2);
        case Kind::narrow: return sides() == 1;
        case Kind::dye: return layout.at(spot) == dyed_;
        case Kind::pierce:
        case Kind::jewel: return chosen;
        // What is left, cutLine and band, takes every ball in the run.
        default: return true;
    }
}

void Retouch::apply(Layout& layout, const Layout& cloth) const {
    const Layout before = layout;
    // Read once before the loop, because a line that is only half changed need not be its own
    // mirror image.
    const std::optional<int> axis = before.axis();
    // These two grow from their own last line; the others are laid out on the layout as it was.
    const Layout& guide = kind_ == Kind::taper || kind_ == Kind::lengthen ? layout : before;
    const Spot first = spot_ - columnOf(spot_);
    // A run that would pass the last line is cut off there.
    const Spot end = std::min(kSpotCount, first + lines_ * kSpotsPerLine);
    for (Spot spot = first; spot < end; ++spot) {
        if (!takes(guide, spot, axis)) continue;
        layout.set(spot, drops()                     ? Layout::kEmpty
                         : adds() && continuesCloth_ ? cloth.at(spot)
                                                     : paint_.colourAt(spot, axis.value_or(0)));
    }
}

double Retouch::clutter(bool symmetric) const {
    const bool pointwise = kind_ == Kind::bead || kind_ == Kind::pierce || kind_ == Kind::jewel;
    const bool painted = !drops() && !(adds() && continuesCloth_);
    const double shaping = pointwise ? 0.5 : 0.2;
    // Take a jewel whose paint has a clutter of 0.3: painting is 0.3 + 0.1 = 0.4, which makes 0.5
    // + 0.4 = 0.9 on symmetric colours and 0.5 + 4 * 0.4 = 2.1 on others.
    const double painting = painted ? (adds() ? 0.15 : 0.3) + paint_.clutter(symmetric) / 3 : 0;
    // A change of colour that is not answered on the other side looks like a slip.
    return shaping + (symmetric ? 1 : pointwise ? 4 : 2.5) * painting;
}

void Retouch::vary(Random& random) {
    // Draws 4 and 5 both reach the default, so the paint varies twice as often as any other case.
    // The kind, the dyed colour and the slant stay as they were built.
    switch (random.below(6)) {
        case 0: spot_ = anyInnerSpot(random); break;
        case 1: lines_ = anyLineCount(random); break;
        case 2: continuesCloth_ = !continuesCloth_; break;
        case 3: paint_ = Pattern(anyPaintColours(random), random); break;
        default: paint_.vary(random);
    }
}

}  // namespace tarvel::pomzo::levels
