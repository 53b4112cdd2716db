/*
 * Measures a layout (its depth, its middle, its axis), compares it with others and derives new
 * layouts from it. The walks go over spots 0 to 99, line by line from the top. Lookups that leave
 * the grid end at kNowhere, whose slot stays empty, so at() and holds() can be asked about a
 * neighbour or a mirror image without a bounds check.
 */
#include "levels/pomzo/classic/Layout.h"

#include <algorithm>

#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo::levels {
namespace {

// Colours run 0, 2, 1, 3, 6, 5, 4 and back to 0, while 7 stays. No two share a successor, so
// different colours never merge.
constexpr std::array<int, kColourCount> kExchange{2, 3, 1, 6, 0, 4, 5, 7};

constexpr Spot spotOf(Cell cell) {
    const int line = 2 * cell.row + cell.family;
    const bool exists =
        line >= 0 && line < kLines && cell.column >= 0 && cell.column < BallGrid::columns(cell.family);
    return exists ? line * kSpotsPerLine + cell.column : kNowhere;
}

constexpr auto kAround = [] {
    std::array<std::array<Spot, 6>, kSpotCount> table{};
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        const Cell cell{lineOf(spot) / 2, columnOf(spot), kFamilies[lineOf(spot) % 2]};
        std::ranges::transform(Neighbours(cell, ARR_ONE).all(), table[spot].begin(), spotOf);
    }
    return table;
}();

}  // namespace

// Only for spots on the grid: the table has no entry for kNowhere.
const std::array<Spot, 6>& around(Spot spot) {
    return kAround[spot];
}

Layout::Layout(std::span<const Placement> balls) : Layout() {
    for (const auto& [cell, colour] : balls) {
        if (spotOf(cell) != kNowhere && colour < kColourCount) set(spotOf(cell), colour);
    }
}

int Layout::neighboursOf(Spot spot) const {
    return static_cast<int>(std::ranges::count_if(around(spot), [this](Spot other) { return holds(other); }));
}

int Layout::deepestLine() const {
    Spot last = kSpotCount - 1;
    while (last > 0 && !holds(last)) --last;
    return lineOf(last);
}

// An empty layout gives 10 - 10 = 0.
int Layout::doubledMiddle() const {
    int leftmost = kSpotsPerLine;
    int rightmost = -kSpotsPerLine;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (!holds(spot)) continue;
        leftmost = std::min(leftmost, offsetOf(spot));
        rightmost = std::max(rightmost, offsetOf(spot));
    }
    return leftmost + rightmost;
}

std::optional<int> Layout::axis() const {
    // No other axis can work, since it must carry the leftmost ball onto the rightmost. An odd sum
    // finds none: offsets -7 and 6 give axis 0, and offset 7 is empty.
    const int middle = doubledMiddle() / 2;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (holds(spot) && !holds(mirrorOf(spot, middle))) return std::nullopt;
    }
    return middle;
}

Layout Layout::mirrored(int axis) const {
    Layout image;
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        if (holds(spot) && mirrorOf(spot, axis) != kNowhere) image.set(mirrorOf(spot, axis), at(spot));
    }
    return image;
}

Layout Layout::exchanged() const {
    Layout result = *this;
    // spots_ can stay as copied, because no ball comes or goes.
    for (std::int8_t& colour : result.colours_) {
        if (colour != kEmpty) colour = static_cast<std::int8_t>(kExchange[colour]);
    }
    return result;
}

bool Layout::includes(const Layout& part) const {
    if ((part.spots_ & ~spots_).any()) return false;
    return std::ranges::equal(part.colours_, colours_,
                              [](int theirs, int ours) { return theirs == kEmpty || theirs == ours; });
}

bool Layout::differsFrom(const Layout& other, int limit) const {
    int distance = 0;
    for (Spot spot = 0; spot < kSpotCount && distance < limit; ++spot) distance += at(spot) != other.at(spot);
    // Each spot adds at most one, so the count stops at exactly `limit`.
    return distance == limit;
}

std::string Layout::drawing() const {
    std::string text;
    for (int line = 0; line <= deepestLine(); ++line) {
        for (int column = 0; column < BallGrid::columns(kFamilies[line % 2]); ++column) {
            const Spot spot = line * kSpotsPerLine + column;
            if (column > 0 || line % 2 == 1) text += ' ';
            text += holds(spot) ? static_cast<char>('0' + at(spot)) : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace tarvel::pomzo::levels
