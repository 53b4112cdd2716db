#include "fusa/rules/Game.h"

#include <algorithm>
#include <limits>

namespace tarvel::fusa {

int addPoints(int score, int points) {
    return score + std::min(points, std::numeric_limits<int>::max() - score);
}

Game::Game(Random& random) {
    initRandomItemShape(random);
}

Move Game::drop(Cell cell, Random& random) {
    beforeMove_ = state_;
    Move move = handleCombineItem(state_.board, state_.piece.bricksAt(cell));
    state_.scoreGame = addPoints(state_.scoreGame, move.points());

    // The deal comes first: a value that this move made appears from the piece after next.
    initRandomItemShape(random);
    for (const ChainStep& step : move.steps) setMaxValueItem(step.target.value);
    return move;
}

bool Game::undo() {
    if (!isCanBackGame()) return false;
    Piece dealt = state_.piece;
    dealt.angleItemShape = 0;
    state_ = *beforeMove_;
    state_.heldBack = dealt;
    beforeMove_.reset();
    return true;
}

void Game::initRandomItemShape(Random& random) {
    state_.piece =
        state_.heldBack ? *state_.heldBack : initItemInShape(state_.board, state_.limitValueItem, random);
    state_.heldBack.reset();
}

void Game::setMaxValueItem(int value) {
    if (value <= kBomb) state_.limitValueItem = std::max(state_.limitValueItem, value + 1);
}

}  // namespace tarvel::fusa
