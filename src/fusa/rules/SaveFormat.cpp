/*
 * Turns a GameState into a flat dictionary and back. Both directions use the same keys and the
 * same cell numbers, so changing either makes existing saves unreadable or wrong. decodeGame
 * checks the cell values as it reads them, then builds the rest and lets isSound judge it as a
 * whole.
 */
#include "fusa/rules/SaveFormat.h"

#include <fmt/core.h>

#include <string>

namespace tarvel::fusa {
namespace {

constexpr char kIsPair[] = "KEY_TYPE_CURRENT_SHAPE_FUSA";
constexpr char kValue1[] = "KEY_VALUE_ITEM_SHAPE_1";
constexpr char kValue2[] = "KEY_VALUE_ITEM_SHAPE_2";
constexpr char kAngle[] = "KEY_ANGLE_ITEM_SHAPE_FUSA";
constexpr char kScore[] = "KEY_SAVE_SCORE_GAME_FUSA";
constexpr char kLimit[] = "KEY_MAX_VALUE_ITEM_FUSA";
constexpr char kHasHeldBack[] = "KEY_IS_LOAD_PREV_BRICK";
// Holds the number of bricks in the held-back piece, 1 or 2, whatever the key says.
constexpr char kHeldBackBricks[] = "KEY_TYPE_PREV_MAX_VALUE_ITEM";
constexpr char kHeldBackValue1[] = "KEY_SAVE_PREV_VALUE_BRICK_1";
constexpr char kHeldBackValue2[] = "KEY_SAVE_PREV_VALUE_BRICK_2";

constexpr int kOccupied = 1;
// decodeGame compares with kOccupied alone, so any other number also reads as an empty cell.
constexpr int kEmpty = -5;

std::string occupiedKey(Cell cell) {
    return fmt::format("KEY_IS_ACTIVE_ITEM_FUSA{}", cell.number());
}

std::string valueKey(Cell cell) {
    return fmt::format("KEY_VALUE_ITEM_FUSA{}", cell.number());
}

bool isBrickValue(int value) {
    return value >= 0 && value <= kBomb;
}

// The angle divided by 90 is an index into four directions, so 360 would already point past the
// end. A single passes with its default second value and angle, both 0.
bool isSound(const Piece& piece) {
    const int angle = piece.angleItemShape;
    return isBrickValue(piece.valueFromBrick_1) && isBrickValue(piece.valueFromBrick_2) && angle >= 0 &&
           angle < 360 && angle % 90 == 0;
}

// The lower bound matters for dealing: with a limit of 1, drawing a pair would search forever for
// a second, different value. It also turns away an empty dictionary, whose limit reads as 0.
bool isSound(const GameState& state) {
    return isSound(state.piece) && (!state.heldBack || isSound(*state.heldBack)) && state.scoreGame >= 0 &&
           state.limitValueItem >= kFirstLimit && state.limitValueItem <= kLastLimit;
}

}  // namespace

ValueMap encodeGame(const GameState& state) {
    ValueMap file;
    for (const Cell cell : kAllCells) {
        const auto value = state.board.valueAt(cell);
        file[occupiedKey(cell)] = value ? kOccupied : kEmpty;
        file[valueKey(cell)] = value.value_or(0);
    }
    file[kIsPair] = state.piece.isPair() ? 1 : 0;
    file[kValue1] = state.piece.valueFromBrick_1;
    if (state.piece.isPair()) {
        file[kValue2] = state.piece.valueFromBrick_2;
        file[kAngle] = state.piece.angleItemShape;
    }
    file[kScore] = state.scoreGame;
    file[kLimit] = state.limitValueItem;
    file[kHasHeldBack] = state.heldBack ? 1 : 0;
    if (state.heldBack) {
        // No angle is stored, because Game sets it to 0 when it holds a piece back.
        file[kHeldBackBricks] = state.heldBack->isPair() ? 2 : 1;
        file[kHeldBackValue1] = state.heldBack->valueFromBrick_1;
        file[kHeldBackValue2] = state.heldBack->valueFromBrick_2;
    }
    return file;
}

std::optional<GameState> decodeGame(const ValueMap& file) {
    const auto read = [&file](std::string_view key) { return valueAt(file, key).asInt(); };

    GameState state{.scoreGame = read(kScore), .limitValueItem = read(kLimit)};
    for (const Cell cell : kAllCells) {
        const int value = read(valueKey(cell));
        // Applies to empty cells too, for which encodeGame writes 0.
        if (!isBrickValue(value)) return std::nullopt;
        if (read(occupiedKey(cell)) == kOccupied) state.board.put({cell, value});
    }
    state.piece = read(kIsPair) >= 1 ? Piece::pair(read(kValue1), read(kValue2), read(kAngle))
                                     : Piece::single(read(kValue1));
    if (read(kHasHeldBack) == 1) {
        state.heldBack = read(kHeldBackBricks) == 1
                             ? Piece::single(read(kHeldBackValue1))
                             : Piece::pair(read(kHeldBackValue1), read(kHeldBackValue2));
    }
    return isSound(state) ? std::optional{state} : std::nullopt;
}

}  // namespace tarvel::fusa
