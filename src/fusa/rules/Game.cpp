/*
 * Plays the moves of a game. drop stores the state for undo, settles the chains, adds the points
 * and deals the next piece; undo restores that state once and holds back the piece dealt since,
 * which the next deal offers before any random one.
 */
#include "fusa/rules/Game.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tarvel::fusa {

int addPoints(int score, int points) {
    // Adds no more than the room left: 25 points on a score 10 below the maximum add 10. The score
    // must not be negative, or the subtraction itself would overflow.
    return score + std::min(points, std::numeric_limits<int>::max() - score);
}

Game::Game(Random& random) {
    initRandomItemShape(random);
}

Move Game::drop(Cell cell, Random& random) {
    handleSaveInfoItem();
    Move move = handleCombineItem(state_.board, state_.piece.bricksAt(cell));
    state_.scoreGame = addPoints(state_.scoreGame, move.points());

    // The deal comes first: a value that this move made appears from the piece after next.
    initRandomItemShape(random);
    for (const ChainStep& step : move.steps) setMaxValueItem(step.target.value);
    return move;
}

bool Game::undo() {
    if (!isCanBackGame()) return false;
    const GameState undone = std::exchange(state_, *beforeMove_);
    // Has to follow the exchange, which would otherwise overwrite the held-back piece.
    savePrevInfoItemShape(undone.piece);
    beforeMove_.reset();
    return true;
}

void Game::savePrevInfoItemShape(Piece dealt) {
    dealt.angleItemShape = 0;
    state_.heldBack = dealt;
}

bool Game::loadPrevInfoItemShape() {
    if (!state_.heldBack) return false;
    state_.piece = *state_.heldBack;
    state_.heldBack.reset();
    return true;
}

void Game::initRandomItemShape(Random& random) {
    if (!loadPrevInfoItemShape()) state_.piece = initItemInShape(state_.board, state_.limitValueItem, random);
}

void Game::setMaxValueItem(int value) {
    // Making a bomb, 6, raises the limit to 7, its highest. Combined bombs have the value 7 and
    // are skipped, as a limit of 8 would make the save unreadable.
    if (value <= kBomb) state_.limitValueItem = std::max(state_.limitValueItem, value + 1);
}

}  // namespace tarvel::fusa
