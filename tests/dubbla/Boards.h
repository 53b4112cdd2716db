// Boards written as the player sees them.
#pragma once

#include <bit>
#include <ostream>
#include <vector>

#include "dubbla/rules/Board.h"

namespace tarvel::dubbla {

inline constexpr Direction kDirections[] = {Direction::Left, Direction::Down, Direction::Right,
                                            Direction::Up};

inline int exponentOf(unsigned number) {
    return number == 0 ? kNoTile : std::countr_zero(number);
}

/// From the numbers on the tiles, top row first, 0 for an empty cell. The first row gives the size; what is
/// left out is empty.
inline Board boardOf(const std::vector<std::vector<unsigned>>& rows) {
    Board board(static_cast<int>(rows.front().size()));
    int row = board.side();
    for (const auto& numbers : rows) {
        --row;
        int column = 0;
        for (const unsigned number : numbers) board[{column++, row}] = exponentOf(number);
    }
    return board;
}

inline void PrintTo(const Board& board, std::ostream* out) {
    for (int row = board.side() - 1; row >= 0; --row) {
        *out << '\n';
        for (int column = 0; column < board.side(); ++column) *out << ' ' << valueOf(board[{column, row}]);
    }
}

}  // namespace tarvel::dubbla
