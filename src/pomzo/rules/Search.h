// The searches that every board runs over its balls: for a group, and for balls that have lost their hold.
#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <vector>

#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

inline constexpr std::size_t kSmallestMatch = 3;

/// A grid whose balls carry a mark: visited by the running search, or on the way out. `holdsUnmarked` is
/// false for a cell outside the grid, and `setMark` accepts a cell that has just been emptied.
template <class Grid>
concept MarkedGrid = requires(Grid grid, Cell cell) {
    { grid.topFamily() } -> std::same_as<typeArrContainerBall>;
    { grid.holdsUnmarked(cell) } -> std::same_as<bool>;
    grid.setMark(cell, true);
};

template <MarkedGrid Grid>
void setMarks(Grid& grid, std::span<const Cell> cells, bool marked) {
    for (Cell cell : cells) grid.setMark(cell, marked);
}

/// Marks and returns, breadth first, `start` and the unmarked balls linked to it by balls that `admits`.
template <MarkedGrid Grid, std::predicate<Cell> Admits>
std::vector<Cell> flood(Grid& grid, Cell start, Admits admits) {
    std::vector<Cell> reached{start};
    grid.setMark(start, true);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Cell neighbour : Neighbours(reached[i], grid.topFamily()).all()) {
            if (!grid.holdsUnmarked(neighbour) || !admits(neighbour)) continue;
            grid.setMark(neighbour, true);
            reached.push_back(neighbour);
        }
    }
    return reached;
}

/// Calls `drop` for every ball linked to `start`, unless one of them is in the top row.
template <MarkedGrid Grid, std::invocable<Cell> Drop>
void HandleEateBallFollowDie(Grid& grid, Cell start, Drop&& drop) {
    const std::vector<Cell> linked = flood(grid, start, [](Cell) { return true; });
    const auto isInTopRow = [&](Cell cell) { return cell.row == 0 && cell.family == grid.topFamily(); };
    if (std::ranges::any_of(linked, isInTopRow)) {
        setMarks(grid, linked, false);
    } else {
        for (Cell cell : linked) drop(cell);
    }
}

/// Drops whatever hung only from the marked `holes`; `drop` must empty the cell it is given. Both
/// neighbours on one side of a hole are chosen before either is searched, so `drop` is called once more for
/// the second when it fell with the first.
template <MarkedGrid Grid, std::invocable<Cell> Drop>
void dropUnlinkedAround(Grid& grid, std::span<const Cell> holes, Drop&& drop) {
    for (auto side : {&Neighbours::lower, &Neighbours::side, &Neighbours::upper}) {
        for (Cell hole : holes) {
            const auto [first, second] = (Neighbours(hole, grid.topFamily()).*side)();
            const bool searchSecond = grid.holdsUnmarked(second);
            if (grid.holdsUnmarked(first)) HandleEateBallFollowDie(grid, first, drop);
            if (searchSecond) HandleEateBallFollowDie(grid, second, drop);
        }
    }
}

}  // namespace tarvel::pomzo
