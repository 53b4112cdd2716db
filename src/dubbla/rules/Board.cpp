/*
 * Makes a move by packing each row or column against a wall in one pass, merging as it goes.
 * cellOfLine maps the four directions onto one count from the wall, so combineLine holds the rules
 * once. Searches by exponent go through cards() and inherit its order, and isStuck tries its moves
 * on copies.
 */
#include "dubbla/rules/Board.h"

#include <utility>

namespace tarvel::dubbla {

std::vector<InfoCard_Dubbla> Board::cards() const {
    std::vector<InfoCard_Dubbla> all;
    for (int column = 0; column < side_; ++column) {
        for (int row = 0; row < side_; ++row) all.push_back({{column, row}, exponents_[{column, row}]});
    }
    return all;
}

std::vector<Cell> Board::cellsHolding(int exponent) const {
    std::vector<Cell> cells;
    for (const auto& [cell, held] : cards()) {
        if (held == exponent) cells.push_back(cell);
    }
    return cells;
}

std::vector<Slide> Board::combineNumber(Direction direction) {
    std::vector<Slide> slides;
    for (int line = 0; line < side_; ++line) combineLine(direction, line, slides);
    return slides;
}

bool Board::isStuck() const {
    const auto canMove = [this](Direction direction) {
        return !Board(*this).combineNumber(direction).empty();
    };
    // On a full board, what can merge one way can merge the opposite way too.
    return !holds(kNoTile) && !canMove(Direction::Left) && !canMove(Direction::Down);
}

Cell Board::cellOfLine(Direction wall, int line, int position) const {
    const bool farWall = wall == Direction::Right || wall == Direction::Up;
    const bool sideWall = wall == Direction::Left || wall == Direction::Right;
    const int along = farWall ? side_ - 1 - position : position;
    return sideWall ? Cell{along, line} : Cell{line, along};
}

void Board::combineLine(Direction wall, int line, std::vector<Slide>& slides) {
    int packed = 0;           // tiles that stand against the wall so far
    int mergeable = kNoTile;  // the exponent of the last of them, unless it has just merged
    for (int position = 0; position < side_; ++position) {
        const Cell from = cellOfLine(wall, line, position);
        // The tile is lifted off before it is put down, so one that stays where it was is simply
        // written back.
        const int exponent = std::exchange(exponents_[from], kNoTile);
        if (exponent == kNoTile) continue;

        const bool merges = exponent == mergeable;
        if (!merges) ++packed;
        // Clearing this after a merge keeps a tile from merging twice: 1 1 2 from the wall becomes
        // 2 2 0, not 3 0 0.
        mergeable = merges ? kNoTile : exponent;

        const Cell to = cellOfLine(wall, line, packed - 1);
        exponents_[to] = merges ? exponent + 1 : exponent;
        if (to != from) slides.push_back({from, to, merges});
    }
}

}  // namespace tarvel::dubbla
