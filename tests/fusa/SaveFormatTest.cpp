/*
 * Pins the save format of the game from both sides. Two sample states go through encodeGame and
 * are compared with literal keys and numbers, then through decodeGame to prove the round trip. The
 * last test spoils one number at a time in a good file and expects no game back.
 */
#include "fusa/rules/SaveFormat.h"

#include <gtest/gtest.h>

#include "Boards.h"

namespace tarvel::fusa {
namespace {

const GameState kSingle{boardOf("....6 ..... ..... 0.... .3..."), Piece::single(4), 12, 5};
const GameState kPairAfterUndo{kSingle.board, Piece::pair(6, 2, 270), 731, 7, Piece::pair(1, 5)};

TEST(SaveFormat, KeepsTheKeysOfInstalledGames) {
    ValueMap expected{
        {"KEY_TYPE_CURRENT_SHAPE_FUSA", 1}, {"KEY_VALUE_ITEM_SHAPE_1", 6},
        {"KEY_VALUE_ITEM_SHAPE_2", 2},      {"KEY_ANGLE_ITEM_SHAPE_FUSA", 270},
        {"KEY_SAVE_SCORE_GAME_FUSA", 731},  {"KEY_MAX_VALUE_ITEM_FUSA", 7},
        {"KEY_IS_LOAD_PREV_BRICK", 1},      {"KEY_TYPE_PREV_MAX_VALUE_ITEM", 2},
        {"KEY_SAVE_PREV_VALUE_BRICK_1", 1}, {"KEY_SAVE_PREV_VALUE_BRICK_2", 5},
    };
    // Cells are numbered up each column from the bottom left. The 0 in column 0, row 1 is cell 1,
    // the 3 in column 1, row 0 is 1 * 5 + 0 = 5, and the top right 6 is 4 * 5 + 4 = 24.
    const std::map<int, int> bricks{{1, 0}, {5, 3}, {24, 6}};
    for (int i = 0; i < 25; ++i) {
        // An empty cell also stores value 0, so only the flag, 1 or -5, tells it from a brick of
        // value 0 such as cell 1.
        expected["KEY_IS_ACTIVE_ITEM_FUSA" + std::to_string(i)] = bricks.contains(i) ? 1 : -5;
        expected["KEY_VALUE_ITEM_FUSA" + std::to_string(i)] = bricks.contains(i) ? bricks.at(i) : 0;
    }
    EXPECT_EQ(encodeGame(kPairAfterUndo), expected);
    // The pair with a held-back piece writes 10 + 2 * 25 = 60 keys. This state writes five fewer.
    EXPECT_EQ(encodeGame(kSingle).size(), 55u);
}

TEST(SaveFormat, ReadsBackWhatItWrote) {
    GameState singleHeldBack = kSingle;
    singleHeldBack.heldBack = Piece::single(3);
    for (const GameState& state : {kSingle, kPairAfterUndo, singleHeldBack}) {
        EXPECT_EQ(decodeGame(encodeGame(state)), state);
    }
}

TEST(SaveFormat, RefusesNumbersThatNoGameWrites) {
    EXPECT_FALSE(decodeGame({}));

    const std::pair<const char*, int> damage[] = {
        {"KEY_MAX_VALUE_ITEM_FUSA", 1},     {"KEY_MAX_VALUE_ITEM_FUSA", 8},
        {"KEY_VALUE_ITEM_FUSA24", 7},       {"KEY_VALUE_ITEM_FUSA1", -1},
        {"KEY_VALUE_ITEM_SHAPE_1", 7},      {"KEY_VALUE_ITEM_SHAPE_2", -1},
        {"KEY_ANGLE_ITEM_SHAPE_FUSA", 45},  {"KEY_ANGLE_ITEM_SHAPE_FUSA", 360},
        {"KEY_ANGLE_ITEM_SHAPE_FUSA", -90}, {"KEY_SAVE_SCORE_GAME_FUSA", -1},
        {"KEY_SAVE_PREV_VALUE_BRICK_2", 9},
    };
    for (const auto& [key, number] : damage) {
        ValueMap file = encodeGame(kPairAfterUndo);
        // at() throws for an absent key, so the damage starts from the state that writes all the
        // keys listed.
        file.at(key) = number;
        EXPECT_FALSE(decodeGame(file)) << key << " = " << number;
    }
}

}  // namespace
}  // namespace tarvel::fusa
