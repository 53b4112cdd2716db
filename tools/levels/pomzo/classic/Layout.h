// A classic layout as the composer handles it: a colour or nothing for every spot of the ten lines that
// layouts use, a line being a row of either family.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo::levels {

inline constexpr int kLines = 10;
inline constexpr int kSpotsPerLine = 10;
inline constexpr int kSpotCount = kLines * kSpotsPerLine;

/// line * kSpotsPerLine + column.
using Spot = int;
/// Stands for every cell off the grid, and is always empty.
inline constexpr Spot kNowhere = kSpotCount;
using Spots = std::bitset<kSpotCount + 1>;

constexpr int lineOf(Spot spot) {
    return spot / kSpotsPerLine;
}
constexpr int columnOf(Spot spot) {
    return spot % kSpotsPerLine;
}
/// In half columns to the right of the screen's middle.
constexpr int offsetOf(Spot spot) {
    return 2 * columnOf(spot) + lineOf(spot) % 2 - (kSpotsPerLine - 1);
}
/// Layouts leave the outermost cell at each end of a line empty.
constexpr bool isInner(Spot spot) {
    return spot != kNowhere && offsetOf(spot) >= -7 && offsetOf(spot) <= 7;
}
/// The inner spot with this line and offset, if there is one.
constexpr Spot spotAt(int line, int offset) {
    const bool exists = line >= 0 && line < kLines && offset >= -7 && offset <= 7 && (line + offset) % 2 != 0;
    return exists ? line * kSpotsPerLine + (offset + kSpotsPerLine - 1) / 2 : kNowhere;
}
/// Across the upright line at the offset `axis`.
constexpr Spot mirrorOf(Spot spot, int axis = 0) {
    return spotAt(lineOf(spot), 2 * axis - offsetOf(spot));
}

/// Left, right, the two above and the two below.
const std::array<Spot, 6>& around(Spot spot);

class Layout {
public:
    static constexpr int kEmpty = -1;

    Layout() { colours_.fill(kEmpty); }
    explicit Layout(std::span<const Placement> balls);

    int at(Spot spot) const { return colours_[spot]; }
    bool holds(Spot spot) const { return at(spot) != kEmpty; }
    const Spots& spots() const { return spots_; }
    int neighboursOf(Spot spot) const;
    /// The deepest line that holds a ball.
    int deepestLine() const;
    /// The offsets of the leftmost ball and the rightmost, added up.
    int doubledMiddle() const;
    /// The upright line about which its cells are their own mirror image, if there is one.
    std::optional<int> axis() const;

    void set(Spot spot, int colour) {
        colours_[spot] = static_cast<std::int8_t>(colour);
        spots_[spot] = colour != kEmpty;
    }

    /// Turned left for right. A ball in an outermost cell is lost.
    Layout mirrored(int axis = 0) const;
    /// With each colour exchanged for its fixed successor, as levels that come back in new colours are.
    Layout exchanged() const;
    /// Every ball of `part` is here too, in the same colour.
    bool includes(const Layout& part) const;
    /// In `limit` spots or more.
    bool differsFrom(const Layout& other, int limit) const;

    /// In the notation that readLayout reads.
    std::string drawing() const;

    bool operator==(const Layout&) const = default;

private:
    Spots spots_;
    std::array<std::int8_t, kSpotCount + 1> colours_;
};

}  // namespace tarvel::pomzo::levels
