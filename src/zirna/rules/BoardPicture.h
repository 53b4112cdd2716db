// A board written out as text, for prepared puzzles.
#pragma once

#include <string_view>

#include "zirna/rules/Board.h"

namespace tarvel::zirna {

/// The rows from the top down. A digit is a brick of that colour, and anything else a free cell.
using BoardPicture = std::array<std::string_view, kBoardSide>;

inline Board boardFrom(const BoardPicture& picture) {
    Board board;
    int row = kBoardSide;
    for (const std::string_view line : picture) {
        Cell cell{0, --row};
        for (const char mark : line) {
            if (mark >= '0' && mark < '0' + kColourCount) board[cell] = Brick{mark - '0'};
            ++cell.column;
        }
    }
    return board;
}

}  // namespace tarvel::zirna
