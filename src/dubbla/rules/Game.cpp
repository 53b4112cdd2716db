/*
 * Plays the rules on top of Board: a swipe saves the board, moves it, scores the merges, looks for
 * a win and only then adds a tile. The saved board is the single step that undo can take back.
 * Score and congratulation flag are not saved with it, so a win tile reached again after an undo
 * is not reported twice.
 */
#include "dubbla/rules/Game.h"

#include <algorithm>
#include <cstdint>

namespace tarvel::dubbla {

// Needs a side of at least 2, as the second column is drawn until it differs from the first.
Game Game::initInitialGame(int side, Random& random) {
    const int firstColumn = random.below(side);
    int secondColumn = firstColumn;
    while (secondColumn == firstColumn) secondColumn = random.below(side);

    Board board(side);
    for (const int column : {firstColumn, secondColumn}) board[{column, random.below(side)}] = kNewTile;
    return Game({board});
}

Move Game::swipe(Direction direction, Random& random) {
    saveInfoTotalCard();
    Move move{.slides = state_.board.combineNumber(direction)};
    addPoints(move.slides);

    move.isFinalWin = board().holds(kFinalTile) || state_.scoreGame == kHighestScore;
    if (move.isFinalWin) return move;

    move.isFirstWinTile = !state_.isGratulation && board().holds(kWinTile);
    if (move.isFirstWinTile) state_.isGratulation = true;
    if (!move.slides.empty()) move.newTile = addRandomTile(random);
    return move;
}

bool Game::undo() {
    if (!arrInfoCard) return false;
    state_.board = *arrInfoCard;
    arrInfoCard.reset();
    return true;
}

void Game::addPoints(const std::vector<Slide>& slides) {
    // Summed in 64 bits, because several large merges on top of a score near the limit can pass
    // the range of int before the cap is applied.
    std::int64_t score = state_.scoreGame;
    for (const Slide& slide : slides) {
        // The board has already moved, so the target holds the merged tile: two tiles of exponent
        // 10 score 2048.
        if (slide.merges) score += valueOf(board()[slide.to]);
    }
    state_.scoreGame = static_cast<int>(std::min<std::int64_t>(score, kHighestScore));
}

Cell Game::addRandomTile(Random& random) {
    // A move that shifted anything has left a cell free.
    const std::vector<Cell> free = board().cellsHolding(kNoTile);
    const Cell cell = free[random.below(static_cast<int>(free.size()))];
    state_.board[cell] = kNewTile;
    return cell;
}

}  // namespace tarvel::dubbla
