// The searches that every board runs over its balls: for a group, and for balls that have lost their hold.
#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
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

template <MarkedGrid Grid>
std::vector<Cell> unmarkedAmong(const Grid& grid, std::span<const Cell> cells) {
    std::vector<Cell> found;
    std::ranges::copy_if(cells, std::back_inserter(found),
                         [&](Cell cell) { return grid.holdsUnmarked(cell); });
    return found;
}

// The unmarked balls below, beside and above a cell.

template <MarkedGrid Grid>
std::vector<Cell> InitChildBallDie(const Grid& grid, Cell cell) {
    return unmarkedAmong(grid, Neighbours(cell, grid.topFamily()).lower());
}

template <MarkedGrid Grid>
std::vector<Cell> InitLeftRightBallDie(const Grid& grid, Cell cell) {
    return unmarkedAmong(grid, Neighbours(cell, grid.topFamily()).side());
}

template <MarkedGrid Grid>
std::vector<Cell> InitTopBallDie(const Grid& grid, Cell cell) {
    return unmarkedAmong(grid, Neighbours(cell, grid.topFamily()).upper());
}

/// Drops whatever hung only from the marked `holes`; `drop` must empty the cell it is given. Both
/// neighbours on one side of a hole are chosen before either is searched, so `drop` is called once more for
/// the second when it fell with the first.
template <MarkedGrid Grid, std::invocable<Cell> Drop>
void dropUnlinkedAround(Grid& grid, std::span<const Cell> holes, Drop&& drop) {
    for (auto ballsAround : {&InitChildBallDie<Grid>, &InitLeftRightBallDie<Grid>, &InitTopBallDie<Grid>}) {
        for (Cell hole : holes) {
            for (Cell start : ballsAround(grid, hole)) HandleEateBallFollowDie(grid, start, drop);
        }
    }
}

}  // namespace tarvel::pomzo
