// The five by five grid of values that Fusa is played on.
#pragma once

#include <array>
#include <optional>

namespace tarvel::fusa {

inline constexpr int kBoardSide = 5;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

/// Values 0 to 5 show one to six pips; this one is the bomb.
inline constexpr int kBomb = 6;

/// Column 0 is on the left and row 0 at the bottom.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr bool isOnBoard() const {
        return column >= 0 && column < kBoardSide && row >= 0 && row < kBoardSide;
    }
    /// The cell's place in `kAllCells`, and its number in the save file.
    constexpr int number() const { return kBoardSide * column + row; }

    constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kLeft{-1, 0};

inline constexpr std::array<Cell, kCellCount> kAllCells = [] {
    std::array<Cell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i / kBoardSide, i % kBoardSide};
    return cells;
}();

struct Brick {
    Cell cell;
    int value = 0;

    constexpr bool operator==(const Brick&) const = default;
};

class Board {
public:
    /// Nothing for an empty cell, and for one off the board.
    std::optional<int> valueAt(Cell cell) const {
        return cell.isOnBoard() ? values_[cell.number()] : std::nullopt;
    }
    bool isFree(Cell cell) const { return cell.isOnBoard() && !values_[cell.number()]; }

    void put(Brick brick) { values_[brick.cell.number()] = brick.value; }
    void clear(Cell cell) { values_[cell.number()].reset(); }

    bool operator==(const Board&) const = default;

private:
    std::array<std::optional<int>, kCellCount> values_;
};

}  // namespace tarvel::fusa
