// The square board of tiles, and the move that packs them against a wall and merges equal neighbours.
// A tile is known by its exponent: 1 is the tile "2", 11 the tile "2048", and 0 an empty cell.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tarvel::dubbla {

inline constexpr int kLargestSide = 8;
inline constexpr int kNoTile = 0;

/// The number on a tile; 0 for an exponent that no tile has.
constexpr std::uint32_t valueOf(int exponent) {
    return exponent >= 1 && exponent <= 31 ? std::uint32_t{1} << exponent : 0;
}

/// Counted from the bottom left.
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// One entry for each cell of a board of any size.
template <class T>
class Grid {
public:
    T& operator[](Cell cell) { return entries_[cell.column][cell.row]; }
    const T& operator[](Cell cell) const { return entries_[cell.column][cell.row]; }
    bool operator==(const Grid&) const = default;

private:
    std::array<std::array<T, kLargestSide>, kLargestSide> entries_{};
};

/// A cell and what it holds.
struct InfoCard_Dubbla {
    Cell infoIndexCardInBoard;
    int infoIndexNumberCard = kNoTile;
};

enum class Direction { Left, Right, Down, Up };

struct Slide {
    Cell from;
    Cell to;
    bool merges = false;  // with the tile that stands on `to` by then

    bool operator==(const Slide&) const = default;
};

class Board {
public:
    /// Empty. `side` is at most kLargestSide.
    explicit Board(int side) : side_(side) {}

    int side() const { return side_; }
    int& operator[](Cell cell) { return exponents_[cell]; }
    int operator[](Cell cell) const { return exponents_[cell]; }
    bool operator==(const Board&) const = default;

    // Both lists run column by column from the left, and upwards in each.
    std::vector<InfoCard_Dubbla> cards() const;
    std::vector<Cell> cellsHolding(int exponent) const;

    bool holds(int exponent) const { return !cellsHolding(exponent).empty(); }

    /// Makes the move. The pair nearest the wall merges first, and no tile merges twice. The slides come in
    /// an order in which they can be carried out one by one; there are none if nothing could move.
    std::vector<Slide> combineNumber(Direction direction);

    /// Whether it is full, with no equal tiles side by side.
    bool isStuck() const;

private:
    /// The cell at `position`, counted from the wall, of a row or column that runs towards that wall.
    Cell cellOfLine(Direction wall, int line, int position) const;
    void combineLine(Direction wall, int line, std::vector<Slide>& slides);

    int side_;
    Grid<int> exponents_;
};

}  // namespace tarvel::dubbla
