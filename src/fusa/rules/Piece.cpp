#include "fusa/rules/Piece.h"

#include <algorithm>

#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

/// From brick 1 to brick 2; no step at all for a single.
Cell stepToSecondBrick(const Piece& piece) {
    constexpr std::array kByQuarterTurn{kRight, kDown, kLeft, kUp};
    return piece.isPair() ? kByQuarterTurn[piece.angleItemShape / 90] : Cell{};
}

/// From the piece's centre to the centre of brick 2; brick 1 lies as far the other way.
Vec2 offsetBrick_2(const Piece& piece) {
    const Cell step = stepToSecondBrick(piece);
    return Vec2{static_cast<float>(step.column), static_cast<float>(step.row)} *
           (ManagerGame_Fusa::kCellPitch / 2);
}

Piece drawPiece(bool pair, int limit, Random& random) {
    const int first = random.below(limit);
    if (!pair) return Piece::single(first);
    int second = first;
    while (second == first) second = random.below(limit);
    return Piece::pair(first, second);
}

}  // namespace

std::vector<Brick> Piece::bricksAt(Cell cell) const {
    const Brick first{cell, valueFromBrick_1};
    if (!isPair()) return {first};
    const Brick second{cell + stepToSecondBrick(*this), valueFromBrick_2};
    if (first.value < second.value) return {first, second};
    return {second, first};
}

bool fitsAt(const Board& board, const Piece& piece, Cell cell) {
    return board.isFree(cell) && board.isFree(cell + stepToSecondBrick(piece));
}

std::optional<Cell> checkPosValidtion(const Board& board, const Piece& piece, Vec2 position) {
    const Vec2 reach = offsetBrick_2(piece);
    if (!ManagerGame_Fusa::checkPosValidOneItem(position - reach) ||
        !ManagerGame_Fusa::checkPosValidOneItem(position + reach)) {
        return std::nullopt;
    }
    const Cell cell = ManagerGame_Fusa::getIndexWithPos(position - reach);
    return fitsAt(board, piece, cell) ? std::optional{cell} : std::nullopt;
}

bool isCanShowItemShapeGame(const Board& board, typeItemShapeGame kind) {
    const Piece piece{kind};
    return std::ranges::any_of(kAllCells, [&](Cell cell) {
        return fitsAt(board, piece, cell) || fitsAt(board, piece.turned(), cell);
    });
}

Piece initItemInShape(const Board& board, int limit, Random& random) {
    // With no room for a pair, one deal in five is a pair all the same, and ends the game.
    const int oneIn = isCanShowItemShapeGame(board, TYPE_SHAPE_PAIR) ? 2 : 5;
    const bool pair = random.below(oneIn) == 1;

    // Bombs are kept rare: a piece that holds one is drawn a second time, and that draw stands.
    const Piece piece = drawPiece(pair, limit, random);
    const bool holdsBomb = piece.valueFromBrick_1 == kBomb || piece.valueFromBrick_2 == kBomb;
    return holdsBomb ? drawPiece(pair, limit, random) : piece;
}

}  // namespace tarvel::fusa
