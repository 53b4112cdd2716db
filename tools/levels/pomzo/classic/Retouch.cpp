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

Retouch::Retouch(Random& random)
    : kind_(static_cast<Kind>(random.below(static_cast<int>(Kind::count)))),
      spot_(anyInnerSpot(random)),
      lines_(anyLineCount(random)),
      dyed_(random.below(kColourCount)),
      continuesCloth_(random.below(2) == 0),
      paint_(anyPaintColours(random), random) {}

bool Retouch::takes(const Layout& layout, Spot spot, bool mirrored) const {
    if (!isInner(spot) || layout.holds(spot) == adds()) return false;
    const int above = layout.holds(around(spot)[2]) + layout.holds(around(spot)[3]);
    const bool left = hasBallBeyond(layout, spot, -1);
    const bool right = hasBallBeyond(layout, spot, 1);
    const bool chosen = spot == spot_ || (mirrored && spot == mirrorOf(spot_));
    switch (kind_) {
        case Kind::fringe: return above > 0;
        case Kind::taper: return above == 2;
        case Kind::widen: return left != right && (layout.holds(spot - 1) || layout.holds(spot + 1));
        case Kind::fillGaps: return left && right;
        case Kind::fillNooks: return layout.neighboursOf(spot) >= 3;
        case Kind::bead: return chosen && (mirrored || layout.neighboursOf(spot) >= 2);
        case Kind::narrow: return left != right;
        case Kind::dye: return layout.at(spot) == dyed_;
        case Kind::pierce:
        case Kind::jewel: return chosen;
        default: return true;
    }
}

void Retouch::apply(Layout& layout, const Layout& cloth) const {
    const Layout before = layout;
    const bool mirrored = before.mirrored().spots() == before.spots();
    // A taper grows from its own last line; everything else is laid out on the layout as it was.
    const Layout& guide = kind_ == Kind::taper ? layout : before;
    const Spot first = spot_ - columnOf(spot_);
    const Spot end = std::min(kSpotCount, first + lines_ * kSpotsPerLine);
    for (Spot spot = first; spot < end; ++spot) {
        if (!takes(guide, spot, mirrored)) continue;
        layout.set(spot, drops()                     ? Layout::kEmpty
                         : adds() && continuesCloth_ ? cloth.at(spot)
                                                     : paint_.colourAt(spot));
    }
}

double Retouch::clutter() const {
    const bool pointwise = kind_ == Kind::bead || kind_ == Kind::pierce || kind_ == Kind::jewel;
    const bool painted = !drops() && !(adds() && continuesCloth_);
    return (pointwise ? 0.8 : 0.3) + (painted ? 0.3 + paint_.clutter() / 2 : 0);
}

void Retouch::vary(Random& random) {
    switch (random.below(6)) {
        case 0: spot_ = anyInnerSpot(random); break;
        case 1: lines_ = anyLineCount(random); break;
        case 2: continuesCloth_ = !continuesCloth_; break;
        case 3: paint_ = Pattern(anyPaintColours(random), random); break;
        default: paint_.vary(random);
    }
}

}  // namespace tarvel::pomzo::levels
