/*
 * Checks both directions between a GameState and the key-value map of a save, including which maps
 * readGame refuses.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "dubbla/rules/SaveFormat.h"

namespace tarvel::dubbla {
namespace {

TEST(SaveFormat, NumbersTheCellsRowByRowFromTheBottom) {
    const GameState state{boardOf({{0, 0, 1U << 30}, {8, 0, 0}, {0, 2, 0}}), 1'000'000'000, true};
    // A key's number is column + 3 * row with row 0 at the bottom, while boardOf takes the top row
    // first: the 2^30 at column 2, row 2 becomes cell 8 and is stored as its exponent 30.
    const ValueMap file{{"KEY_ITEM_CARD_DUBBLA0", 0},  {"KEY_ITEM_CARD_DUBBLA1", 1},
                        {"KEY_ITEM_CARD_DUBBLA2", 0},  {"KEY_ITEM_CARD_DUBBLA3", 3},
                        {"KEY_ITEM_CARD_DUBBLA4", 0},  {"KEY_ITEM_CARD_DUBBLA5", 0},
                        {"KEY_ITEM_CARD_DUBBLA6", 0},  {"KEY_ITEM_CARD_DUBBLA7", 0},
                        {"KEY_ITEM_CARD_DUBBLA8", 30}, {"SCORE_PLAYING_DUBBLA", 1'000'000'000},
                        {"ISGRATULATION", 1}};
    EXPECT_EQ(writeGame(state), file);
    EXPECT_EQ(readGame(file, 3), state);
}

TEST(SaveFormat, ForgivesMissingKeysButNoValueThatIsNeverWritten) {
    const ValueMap sound{{"KEY_ITEM_CARD_DUBBLA6", 2}};
    EXPECT_EQ(readGame(sound, 3), GameState{boardOf({{4, 0, 0}})});

    // 31 is above the largest exponent, and 0 in cell 6 overwrites the only tile, which leaves an
    // empty board.
    const std::pair<const char*, int> faults[] = {{"KEY_ITEM_CARD_DUBBLA8", 31},
                                                  {"KEY_ITEM_CARD_DUBBLA0", -1},
                                                  {"KEY_ITEM_CARD_DUBBLA6", 0},
                                                  {"SCORE_PLAYING_DUBBLA", -1},
                                                  {"SCORE_PLAYING_DUBBLA", 1'000'000'001}};
    for (const auto& [key, value] : faults) {
        ValueMap file = sound;
        file[key] = value;
        EXPECT_FALSE(readGame(file, 3)) << key << " = " << value;
    }
}

}  // namespace
}  // namespace tarvel::dubbla
