// The five sizes of board, and the measures and timings that go with each.
#pragma once

#include <array>

#include "dubbla/rules/Board.h"
#include "engine/core/Geometry.h"

namespace tarvel::dubbla {

/// Where the board lies on the screen, whatever its size.
inline constexpr Rect kBoardArea = Rect::at({15, 135}, {450, 450});

struct BoardSize {
    int side;
    const char* name;
    float spaceCardSprite;          // between two tiles, and between a tile and the board's edge
    float valueScaleCardWithBoard;  // what the pop of a merge adds to a tile's scale
    float timeMoveCardOneCell;      // seconds that any slide takes,
    float timeDistanceCard;         // and more for each cell of its way

    /// The edge of a tile.
    constexpr float sizeCardSprite() const {
        const auto cells = static_cast<float>(side);
        return (kBoardArea.width() - (cells + 1) * spaceCardSprite) / cells;
    }
};

/// In the order of the chooser.
inline constexpr std::array<BoardSize, 5> kBoardSizes{{
    {3, "Tiny(3x3)", 12, 0.167f, 0.0661f, 0.0095f},
    {4, "Classic(4x4)", 10, 0.164f, 0.0606f, 0.0085f},
    {5, "Big(5x5)", 8, 0.138f, 0.0583f, 0.0075f},
    {6, "Bigger(6x6)", 6.5f, 0.095f, 0.057f, 0.007f},
    {8, "Huge(8x8)", 5, 0.069f, 0.0545f, 0.006f},
}};
static_assert(kBoardSizes.back().side == kLargestSide);

/// None if no board has that many cells a side.
constexpr const BoardSize* findBoardSize(int side) {
    for (const BoardSize& size : kBoardSizes) {
        if (size.side == side) return &size;
    }
    return nullptr;
}

}  // namespace tarvel::dubbla
