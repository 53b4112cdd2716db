/*
 * Holds the table of which levels are built on which, looks a level up in it, and measures how far
 * a layout strays from its parent. A row covers one level or a run, and the parents advance with
 * the run: in the row that starts at 221 on 91, level 225 is built on 95. Each parent has a lower
 * number than its level and may have a parent itself, as 505 is built on 504 and that on 154, so
 * parents have to be finished first. Change then holds one pair of layouts against the row's
 * colours and limits.
 */
#include "levels/pomzo/classic/Lineage.h"

namespace tarvel::pomzo::levels {
namespace {

using enum Colours;

/// In balls.
constexpr int kNoticeable = 4;

// No count of balls can exceed this. The rows with fresh colours use it for recolouring, while
// their zeros for added and dropped hold them to the parent's exact cells.
constexpr Range<int> kAny{0, kSpotCount};
// This and the next two are shared by single levels without figures of their own: level 292 may
// add up to 12 balls to level 14, drop 3 and recolour 5.
constexpr Range<int> kSomeAdded{0, 12};
constexpr Range<int> kFewDropped{0, 3};
constexpr Range<int> kFewRecoloured{0, 5};

// Levels, first parent, colours, and the balls added, dropped and recoloured.
constexpr Lineage kLineages[] = {
    // The same cells in other colours.
    {20, 10, fresh, 0, 0, kAny},
    {120, 70, fresh, 0, 0, kAny},
    {137, 70, fresh, 0, 0, kAny},
    {171, 41, fresh, 0, 0, kAny},
    {174, 44, fresh, 0, 0, kAny},
    {190, 1, fresh, 0, 0, kAny},
    {195, 85, fresh, 0, 0, kAny},

    // Runs, each built on the levels a fixed distance lower.
    {{201, 202}, 71, exchanged, {1, 8}, {0, 2}, {0, 1}},
    {206, 76, exchanged, {1, 8}, {0, 2}, {0, 1}},
    {211, 81, exchanged, {1, 8}, {0, 2}, {0, 1}},
    {217, 87, exchanged, {1, 8}, {0, 2}, {0, 1}},
    {{203, 205}, 153, exchanged, {0, 5}, 0, {0, 6}},
    {{207, 210}, 157, exchanged, {0, 5}, 0, {0, 6}},
    {{212, 216}, 192, exchanged, {0, 6}, 0, {0, 4}},
    {{218, 220}, 198, exchanged, {0, 6}, 0, {0, 4}},
    {{221, 230}, 91, kept, {2, 13}, {0, 4}, {0, 3}},
    {{231, 236}, 221, exchanged, {1, 10}, {0, 1}, 0},
    {{238, 239}, 228, exchanged, {1, 10}, {0, 1}, 0},
    {237, 97, exchanged, {4, 20}, {0, 5}, {0, 4}},
    {{240, 250}, 100, exchanged, {4, 20}, {0, 5}, {0, 4}},
    {{251, 260}, 101, kept, {4, 18}, {0, 1}, {0, 2}},
    {{261, 270}, 121, exchanged, {0, 12}, 0, {0, 4}},
    {{271, 280}, 121, kept, {3, 14}, 0, {0, 32}},
    {{281, 290}, 131, exchanged, {2, 28}, {0, 2}, {0, 4}},
    {{295, 296}, 145, exchanged, {2, 28}, {0, 2}, {0, 4}},
    {{298, 300}, 148, exchanged, {2, 28}, {0, 2}, {0, 4}},
    {{301, 310}, 131, kept, {3, 28}, 0, {0, 10}},
    {{311, 320}, 161, exchanged, {0, 6}, 0, {0, 2}},
    {{321, 330}, 1, kept, {0, 17}, {0, 4}, {0, 20}},
    {{331, 350}, 171, exchanged, {0, 14}, {0, 4}, {0, 5}},
    {{351, 353}, 21, kept, {0, 13}, {0, 2}, {0, 10}},
    {{355, 359}, 25, kept, {0, 13}, {0, 2}, {0, 10}},
    {{369, 370}, 44, kept, {0, 7}, {0, 4}, {0, 15}},
    {{386, 390}, 61, kept, {0, 7}, {0, 4}, {0, 15}},
    {{371, 380}, 211, exchanged, {0, 7}, {0, 9}, {0, 5}},
    {{391, 410}, 231, exchanged, {0, 7}, {0, 9}, {0, 5}},
    {{381, 385}, 46, kept, {0, 7}, 0, {1, 26}},
    {{411, 414}, 66, kept, {0, 6}, {0, 5}, {0, 16}},
    {{416, 417}, 71, kept, {0, 6}, {0, 5}, {0, 16}},
    {{420, 422}, 288, exchanged, {0, 6}, {0, 2}, {1, 4}},
    {{424, 426}, 192, kept, {0, 3}, 0, {8, 13}},
    {{432, 435}, 223, kept, {0, 15}, {0, 4}, {0, 3}},
    {{437, 439}, 228, kept, {0, 15}, {0, 4}, {0, 3}},
    {{442, 444}, 204, exchanged, {3, 11}, 0, {0, 2}},
    {{445, 447}, 208, exchanged, {0, 20}, {0, 7}, {2, 6}},
    {{448, 453}, 371, kept, {0, 6}, {0, 8}, {0, 5}},
    {{454, 457}, 391, kept, {0, 4}, {0, 4}, {0, 3}},
    {{458, 465}, 253, kept, {0, 11}, {0, 5}, {0, 12}},
    {{468, 469}, 395, kept, {0, 4}, 0, {0, 4}},
    {{470, 473}, 399, kept, {0, 7}, {0, 1}, {0, 4}},
    {{480, 483}, 282, exchanged, {0, 11}, {0, 2}, {2, 6}},
    {{485, 486}, 286, exchanged, 2, 1, {2, 6}},

    // Single levels.
    {291, 88, exchanged, {3, 14}, {0, 6}, {0, 8}},
    {292, 14, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {293, 15, kept, 0, 0, 3, {{7, 6}}},
    {294, 293, kept, 10, 0, 0},
    {297, 296, kept, 5, 0, 0},
    {354, 34, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {415, 120, kept, 14, 0, 0},
    {418, 153, kept, 0, 0, 8},
    {419, 155, kept, 9, 0, 0},
    {423, 81, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {427, 198, kept, 6, 0, 0},
    {428, 222, kept, 6, 0, 0},
    {429, 346, kept, 0, 0, 4, {{6, 2}}},
    {430, 348, kept, 2, 0, 6},
    {431, 190, exchanged, 4, 0, 0},
    {436, 97, kept, 7, 0, 0},
    {440, 251, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {441, 252, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {466, 121, kept, 9, 0, 0},
    {467, 272, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {474, 262, kept, 0, 0, {1, 12}},
    {475, 278, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {476, 279, kept, 0, 0, 0},
    {477, 130, kept, 10, 0, 0},
    {478, 301, kept, 5, 0, 0},
    {479, 132, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {484, 255, kept, 3, 0, 0},
    {487, 420, kept, 2, 0, 0},
    {488, 309, kept, 0, 0, 2},
    {489, 310, kept, 3, 0, 0},
    {490, 308, kept, 6, 0, 0},
    {491, 310, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {492, 307, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {493, 369, kept, 0, 0, {1, 12}},
    {494, 486, kept, 14, 0, 0},
    {495, 488, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {496, 481, kept, 0, 0, 1},
    {497, 255, kept, 0, 0, 3},
    {498, 268, exchanged, kSomeAdded, kFewDropped, kFewRecoloured},
    {499, 1, kept, {2, 8}, 0, {9, 22}},
    {500, 2, kept, {2, 8}, 0, {9, 22}},
    {501, 5, kept, {2, 8}, 0, {9, 22}},
    {502, 6, kept, {2, 8}, 0, {9, 22}},
    {503, 10, kept, {2, 8}, 0, {9, 22}},
    {504, 154, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {505, 504, kept, 6, 0, 0},
    {506, 456, kept, 5, 0, 0},
    {507, 461, kept, 12, 0, 0},
    {508, 471, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {509, 441, kept, kSomeAdded, kFewDropped, kFewRecoloured},
    {510, 489, kept, 4, 0, 0},
};

}  // namespace

std::span<const Lineage> lineages() {
    return kLineages;
}

// The pointer leads into the constant table, so it stays valid and a Recipe can keep it. No level
// is in two rows; if rows overlapped, the first would win.
const Lineage* lineageOf(int level) {
    const auto* found = std::ranges::find_if(
        kLineages, [=](const Lineage& lineage) { return lineage.levels.contains(level); });
    return found == std::end(kLineages) ? nullptr : found;
}

Change::Change(const Lineage& lineage, const Layout& parent, const Layout& layout) {
    // Measured against the parent after any exchange of colours, so the exchange itself is no
    // change. With `exchanged`, a parent's ball of colour 0 is expected as 2, and a ball still in
    // colour 0 counts as recoloured.
    const Layout inherited = lineage.inherit(parent);
    const int deepest = parent.deepestLine();
    // Compares with the parent as it stands, before any exchange, because this is about what a
    // player sees. Three differing spots are slight, four are not.
    slight = !layout.differsFrom(parent, kNoticeable);
    for (Spot spot = 0; spot < kSpotCount; ++spot) {
        const std::pair colours{inherited.at(spot), layout.at(spot)};
        if (colours.first == colours.second) continue;
        if (!inherited.holds(spot)) {
            ++added;
            addedBelow += lineOf(spot) > deepest;
            addedJustBelow += lineOf(spot) == deepest + 1;
        } else if (!layout.holds(spot)) {
            ++dropped;
        } else if (lineage.onlyRecolouring.value_or(colours) == colours) {
            // Where the row names no single allowed recolouring, value_or gives back the pair
            // itself and every recolouring lands here. Level 293 allows only 7 to 6, so 7 to 5
            // goes to the excess.
            ++recoloured;
        } else {
            ++excess;
        }
    }
    // Too few count like too many. With limits of 1 to 8 added, 0 to 2 dropped and 0 to 1
    // recoloured, a layout with 10, 3 and 1 has an excess of 2 + 1 + 0 = 3.
    excess += lineage.added.distanceTo(added) + lineage.dropped.distanceTo(dropped) +
              lineage.recoloured.distanceTo(recoloured);
}

}  // namespace tarvel::pomzo::levels
