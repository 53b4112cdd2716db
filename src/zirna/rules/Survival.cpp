#include "zirna/rules/Survival.h"

#include <iterator>

namespace tarvel::zirna {
namespace {

constexpr int kDropsPerBomb = 5;

SurvivalTurn handleTouchEndItemBomber(Board& board) {
    SurvivalTurn turn;
    for (const Cell cell : kAllCells) {
        Bomb* bomb = std::get_if<Bomb>(&board[cell]);
        if (!bomb) continue;
        turn.counted.push_back(cell);
        if (!bomb->handleIndexBomber()) turn.exploded = true;
    }
    return turn;
}

/// A brick's cell, or a free one when the board has no brick. Never the cell of another bomb.
Cell drawBombCell(const Board& board, Random& random) {
    std::vector<Cell> bricks;
    std::ranges::copy_if(kAllCells, std::back_inserter(bricks),
                         [&](Cell cell) { return std::holds_alternative<Brick>(board[cell]); });
    if (!bricks.empty())
        return bricks[static_cast<std::size_t>(random.below(static_cast<int>(bricks.size())))];

    // The drop left no brick, so it cleared a line, and there are free cells to find.
    for (;;) {
        const Cell cell{random.below(kBoardSide), random.below(kBoardSide)};
        if (!board.isOccupied(cell)) return cell;
    }
}

void refill(Tray& tray, Random& random) {
    const auto gap = std::ranges::find_if(tray, [](const auto& slot) { return !slot; });
    if (gap == tray.end()) return;
    std::shift_left(gap, tray.end(), 1);
    tray.back() = drawPiece(random);
}

}  // namespace

SurvivalTurn Survival::afterDrop(Game& game, Random& random) {
    SurvivalTurn turn = handleTouchEndItemBomber(game.board);
    if (turn.exploded) return turn;

    if (++countPlacedShape == kDropsPerBomb) {
        countPlacedShape = 0;
        turn.newBomb = drawBombCell(game.board, random);
        game.board[*turn.newBomb] = Bomb{};
    }
    refill(game.tray, random);
    return turn;
}

}  // namespace tarvel::zirna
