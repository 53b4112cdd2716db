// Boards written as text: five rows from the top down, a digit for a value and a dot for an empty cell.
#pragma once

#include <ostream>
#include <string_view>

#include "fusa/rules/Game.h"

namespace tarvel::fusa {

inline Board boardOf(std::string_view rows) {
    Board board;
    for (const Cell cell : kAllCells) {
        const char mark = rows.at((kBoardSide - 1 - cell.row) * (kBoardSide + 1) + cell.column);
        if (mark != '.') board.put({cell, mark - '0'});
    }
    return board;
}

inline std::ostream& operator<<(std::ostream& out, const Board& board) {
    for (int row = kBoardSide - 1; row >= 0; --row) {
        for (int column = 0; column < kBoardSide; ++column) {
            const auto value = board.valueAt({column, row});
            out << (value ? static_cast<char>('0' + *value) : '.');
        }
        out << ' ';
    }
    return out;
}

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.column << ", " << cell.row << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    out << piece.valueFromBrick_1;
    if (piece.isPair()) out << '+' << piece.valueFromBrick_2 << " at " << piece.angleItemShape;
    return out;
}

inline std::ostream& operator<<(std::ostream& out, const GameState& state) {
    out << state.board << "piece " << state.piece << ", score " << state.scoreGame << ", limit "
        << state.limitValueItem;
    if (state.heldBack) out << ", held back " << *state.heldBack;
    return out;
}

/// Nothing combines here, and only singles fit: on (0, 0) and on (4, 4).
inline constexpr std::string_view kTwoHoles = "2323. 32323 23232 32323 .3232";

}  // namespace tarvel::fusa
