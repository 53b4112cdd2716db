// Boards and trays for Zirna's tests.
#pragma once

#include <ostream>

#include "zirna/rules/BoardPicture.h"
#include "zirna/rules/Game.h"

namespace tarvel::zirna {

using Type = typeItemShapeGame;

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.column << ", " << cell.row << ')';
}

/// A brick on each cell for which `filled` is true.
template <class Predicate>
Board boardWhere(Predicate filled) {
    Board board;
    for (const Cell cell : kAllCells) {
        if (filled(cell)) board[cell] = Brick{cell.number() % kColourCount};
    }
    return board;
}

/// Only single cells fit, and none completes a line. Cell (0, 0) is free.
inline Board chequeredBoard() {
    return boardWhere([](Cell cell) { return (cell.column + cell.row) % 2 == 1; });
}

/// A single cell at (0, 0) completes the bottom row.
inline Board almostFullBottomRow() {
    return boardWhere([](Cell cell) { return cell.row == 0 && cell.column > 0; });
}

inline Tray trayOf(Type left, Type middle, Type right) {
    return {Piece{left, 0}, Piece{middle, 1}, Piece{right, 2}};
}

inline Tray singles() {
    return trayOf(Type::Single, Type::Single, Type::Single);
}

template <class Kind>
std::vector<Cell> cellsWith(const Board& board) {
    std::vector<Cell> cells;
    for (const Cell cell : kAllCells) {
        if (std::holds_alternative<Kind>(board[cell])) cells.push_back(cell);
    }
    return cells;
}

}  // namespace tarvel::zirna
