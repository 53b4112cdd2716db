/*
 * Checks how a game is turned into a ValueMap by encodeGame and read back by decodeGame, without
 * any scene. One test spells out the stored keys and numbers, another sends games there and back,
 * and the rest feed decodeGame incomplete or impossible maps. The mode is passed in when reading
 * because the same map can be valid in one mode and refused in the other.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "zirna/rules/SaveFormat.h"

namespace tarvel::zirna {
namespace {

// The generator is needed because a negative saved colour is drawn while decoding.
std::optional<Game> decode(const ValueMap& saved, Mode mode) {
    Random random;
    return decodeGame(saved, mode, random);
}

TEST(SaveFormat, UsesTheStoredKeysAndValues) {
    Game game{.tray = {Piece{Type::Single, 4}, std::nullopt, Piece{Type::Square2, 2}}, .score = 321};
    game.board[{3, 7}] = Brick{5};
    game.board[{9, 9}] = Bomb{2};

    // A cell's key ends in ten times its column plus its row. A brick is stored as its colour plus
    // one and a bomb as 100 plus its countdown, so Brick{5} at (3, 7) gives 6 under 37 and Bomb{2}
    // at (9, 9) gives 102 under 99. The empty slot stores -1 and has no colour key.
    ValueMap expected{{"KEY_ITEM_SHAPE_GAME_NEW1_ZIRNA1", 0},  {"KEY_TYPE_ITEM_SHAPE_NEW1_ZIRNA1", 4},
                      {"KEY_ITEM_SHAPE_GAME_NEW1_ZIRNA2", -1}, {"KEY_ITEM_SHAPE_GAME_NEW1_ZIRNA3", 17},
                      {"KEY_TYPE_ITEM_SHAPE_NEW1_ZIRNA3", 2},  {"KEY_SAVE_SCORE_GAME_NEW1_ZIRNA", 321},
                      {"key_item_zirna_new1_zirna37", 6},      {"key_item_zirna_new1_zirna99", 102}};
    // Since emplace leaves existing keys alone, cells 37 and 99 keep their values and the other 98
    // read as empty.
    for (int cell = 0; cell < 100; ++cell)
        expected.emplace("key_item_zirna_new1_zirna" + std::to_string(cell), -5);
    EXPECT_EQ(encodeGame(game), expected);
}

TEST(SaveFormat, BringsBackTheSameGame) {
    Game classic{chequeredBoard(), {std::nullopt, Piece{Type::Square3, 5}, std::nullopt}, 77};
    EXPECT_EQ(decode(encodeGame(classic), Mode::Classic), classic);

    // Survival refuses an empty slot, so this tray is full, unlike the classic one above.
    Game survival{chequeredBoard(), singles(), 5};
    survival.board[{0, 0}] = Bomb{1};
    survival.board[{0, 1}] = Bomb{9};
    EXPECT_EQ(decode(encodeGame(survival), Mode::Survival), survival);
}

TEST(SaveFormat, MissingKeysReadAsAnEmptyBoardAndThreeSingleCells) {
    // A missing shape key differs from a stored -1: the first gives a single cell, the second an
    // empty slot.
    const Game expected{.tray = {Piece{}, Piece{}, Piece{}}};
    EXPECT_EQ(decode({}, Mode::Classic), expected);
    EXPECT_EQ(decode({}, Mode::Survival), expected);
}

TEST(SaveFormat, ANegativeColourIsDrawnAfresh) {
    const int colour =
        decode({{"KEY_TYPE_ITEM_SHAPE_NEW1_ZIRNA1", -1}}, Mode::Classic).value().tray[0]->colour;
    EXPECT_TRUE(colour >= 0 && colour < kColourCount);
}

TEST(SaveFormat, RefusesWhatTheModeNeverWrites) {
    const std::string cell = "key_item_zirna_new1_zirna12";
    const std::string shape = "KEY_ITEM_SHAPE_GAME_NEW1_ZIRNA";
    // For bricks and bombs these sit just outside the accepted ranges: 7 would be colour 6, and
    // 100 and 110 would be countdowns of 0 and 10. A bomb such as 105 is refused in the classic
    // mode, and so is a tray with all three slots empty.
    const std::pair<Mode, ValueMap> cases[]{
        {Mode::Classic, {{cell, 7}}},
        {Mode::Classic, {{cell, 105}}},
        {Mode::Survival, {{cell, 100}}},
        {Mode::Survival, {{cell, 110}}},
        {Mode::Classic, {{shape + "3", 19}}},
        {Mode::Classic, {{"KEY_TYPE_ITEM_SHAPE_NEW1_ZIRNA2", 6}}},
        {Mode::Classic, {{"KEY_SAVE_SCORE_GAME_NEW1_ZIRNA", -1}}},
        {Mode::Classic, {{shape + "1", -1}, {shape + "2", -1}, {shape + "3", -1}}},
        {Mode::Survival, {{shape + "2", -1}}},
    };
    for (const auto& [mode, saved] : cases) {
        EXPECT_FALSE(decode(saved, mode)) << saved.begin()->first << " = " << saved.begin()->second.asInt();
    }
}

}  // namespace
}  // namespace tarvel::zirna
