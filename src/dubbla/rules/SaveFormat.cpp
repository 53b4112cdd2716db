/*
 * Turns a game into a flat dictionary and back, with one entry per cell beside the score and the
 * congratulation flag. The side itself is not written, so the reader must ask for the side that
 * the game was saved with. Reading checks ranges before it hands out a state.
 */
#include "dubbla/rules/SaveFormat.h"

#include <fmt/format.h>

#include <string>

namespace tarvel::dubbla {
namespace {

constexpr const char* kScoreKey = "SCORE_PLAYING_DUBBLA";
constexpr const char* kGratulationKey = "ISGRATULATION";

std::string cellKey(Cell cell, int side) {
    // Cells are numbered row by row from the bottom left: with a side of 4, column 1 of row 2 is
    // number 9.
    return fmt::format("KEY_ITEM_CARD_DUBBLA{}", cell.row * side + cell.column);
}

}  // namespace

ValueMap writeGame(const GameState& state) {
    ValueMap file{{kScoreKey, state.scoreGame}, {kGratulationKey, state.isGratulation ? 1 : 0}};
    for (const auto& [cell, exponent] : state.board.cards())
        file[cellKey(cell, state.board.side())] = exponent;
    return file;
}

std::optional<GameState> readGame(const ValueMap& file, int side) {
    const Board empty(side);
    GameState state{.board = empty,
                    .scoreGame = valueAt(file, kScoreKey).asInt(),
                    .isGratulation = valueAt(file, kGratulationKey).asInt() == 1};
    // On an empty board this list names every cell.
    for (const Cell cell : empty.cellsHolding(kNoTile)) {
        const int exponent = valueAt(file, cellKey(cell, side)).asInt();
        if (exponent < kNoTile || exponent > kFinalTile) return std::nullopt;
        state.board[cell] = exponent;
    }
    if (state.board == empty || state.scoreGame < 0 || state.scoreGame > kHighestScore) return std::nullopt;
    return state;
}

}  // namespace tarvel::dubbla
