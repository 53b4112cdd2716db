// What lies on the board, where a shape may go, and which lines a drop clears.
#pragma once

#include <variant>
#include <vector>

#include "zirna/rules/Shape.h"

namespace tarvel::zirna {

struct Brick {
    int colour = 0;

    bool operator==(const Brick&) const = default;
};

/// A brick of the survival mode that ends the game unless its line is cleared in time.
struct Bomb {
    static constexpr int kFullCountdown = 9;

    int indexValueBomber = kFullCountdown;

    /// Counts one drop. False when that sets the bomb off.
    bool handleIndexBomber() { return --indexValueBomber != 0; }
    bool operator==(const Bomb&) const = default;
};

using Tile = std::variant<std::monostate, Brick, Bomb>;

struct ClearedCell {
    Cell cell;
    /// Its place in the ripple that runs along the line, outwards from the dropped shape.
    int rippleStep = 0;

    bool operator==(const ClearedCell&) const = default;
};

struct LineClear {
    int lines = 0;
    std::vector<ClearedCell> cells;
};

class Board : public Grid<Tile> {
public:
    bool isOccupied(Cell cell) const { return !std::holds_alternative<std::monostate>((*this)[cell]); }

    /// Whether all cells of the shape are on the board and free.
    bool accepts(typeItemShapeGame type, Cell pivot) const;

    /// The same for a shape whose pivot is held at a position on the screen.
    bool checkPosValidtion(typeItemShapeGame type, Vec2 position) const;

    /// Whether the shape fits anywhere.
    bool isCanShowItemShapeGame(typeItemShapeGame type) const;

    /// Lays down a piece that the board accepts, and returns the cells that it took, pivot first.
    std::vector<Cell> place(Piece piece, Cell pivot);

    /// Empties the full columns and rows that run through the cells just taken.
    LineClear handleBrickAddNewEater(std::span<const Cell> taken);

private:
    bool isLineFull(Cell through, Cell direction) const;
};

}  // namespace tarvel::zirna
