/*
 * Decides where shapes fit and what a placed shape clears. place fills the cells and returns them;
 * handleBrickAddNewEater then looks only at lines through those cells, as the placement cannot
 * have filled another. It marks the full lines in a ripple grid before it empties anything, so a
 * row and a column that cross are both found.
 */
#include "zirna/rules/Board.h"

#include <bitset>
#include <optional>

#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr Cell kUp{0, 1};
constexpr Cell kRight{1, 0};

/// A step for each cell that is to be cleared.
using Ripple = Grid<std::optional<int>>;

bool checkArrContainVec(std::span<const Cell> cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Numbers the line from one of the taken cells to the edge. The taken cells themselves go first.
void spread(Ripple& ripple, Cell from, Cell direction, std::span<const Cell> taken) {
    int step = 0;
    for (Cell cell = from; checkIndexValid(cell); cell = cell + direction) {
        // The step grows only on cells outside the shape: with rows 3 and 4 taken, going up from 3
        // gives 0, 0, 1, 2 and so on.
        ripple[cell] = checkArrContainVec(taken, cell) ? 0 : ++step;
    }
}

}  // namespace

bool Board::accepts(typeItemShapeGame type, Cell pivot) const {
    return std::ranges::all_of(shapeOf(type).offsets(), [&](Cell offset) {
        return checkIndexValid(pivot + offset) && !isOccupied(pivot + offset);
    });
}

bool Board::checkPosValidtion(typeItemShapeGame type, Vec2 position) const {
    const auto liesOnBoard = [&](Cell offset) { return checkPosValidOneItem(position + toPoints(offset)); };
    // Checked before rounding, since a point slightly left of the board can round to column 0 and
    // would then pass accepts.
    return std::ranges::all_of(shapeOf(type).offsets(), liesOnBoard) &&
           accepts(type, ManagerGame_Zirna::getIndexWithPos(position));
}

bool Board::isCanShowItemShapeGame(typeItemShapeGame type) const {
    return std::ranges::any_of(kAllCells, [&](Cell pivot) { return accepts(type, pivot); });
}

std::vector<Cell> Board::place(Piece piece, Cell pivot) {
    std::vector<Cell> taken;
    for (const Cell offset : shapeOf(piece.type).offsets()) {
        (*this)[pivot + offset] = Brick{piece.colour};
        taken.push_back(pivot + offset);
    }
    return taken;
}

LineClear Board::handleBrickAddNewEater(std::span<const Cell> taken) {
    LineClear clear;
    Ripple ripple;
    // Rows come second, so a brick at a crossing goes with its row.
    for (const Cell direction : {kUp, kRight}) {
        std::bitset<kBoardSide> fullLines;
        for (const Cell cell : taken) {
            if (!isLineFull(cell, direction)) continue;
            // Two taken cells in one column set the same bit, so the line counts once.
            fullLines.set(static_cast<std::size_t>(direction == kUp ? cell.column : cell.row));
            spread(ripple, cell, direction, taken);
            spread(ripple, cell, -direction, taken);
        }
        clear.lines += static_cast<int>(fullLines.count());
    }

    for (const Cell cell : kAllCells) {
        if (!ripple[cell]) continue;
        clear.cells.push_back({cell, *ripple[cell]});
        (*this)[cell] = {};
    }
    return clear;
}

// Any cell of the line will do, as the scan restarts at row or column 0. The direction must be kUp
// or kRight to run from there to the far edge.
bool Board::isLineFull(Cell through, Cell direction) const {
    const Cell first = direction == kUp ? Cell{through.column, 0} : Cell{0, through.row};
    for (Cell cell = first; checkIndexValid(cell); cell = cell + direction) {
        if (!isOccupied(cell)) return false;
    }
    return true;
}

}  // namespace tarvel::zirna
