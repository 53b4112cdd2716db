/*
 * Checks the two forms of an action level, the property list and the text drawing, and the way
 * from one to the other. The property list keeps even and odd rows in separate lists, each with
 * its own row count, so row r of the first list is drawn as row 2r and row r of the second as 2r +
 * 1.
 */
#include <gmock/gmock.h>

#include "Drawn.h"
#include "engine/storage/PropertyList.h"

namespace tarvel::pomzo {
namespace {

Value cellEntry(int row, int column, int kind, int colour) {
    return ValueMap{
        {"index_row", row}, {"index_column", column}, {"type_item_ball", kind}, {"value_index_ball", colour}};
}

ValueMap levelFile(ValueList one, ValueList two = {}) {
    return {{"count_shoot", ValueMap{{"count_shoot", 7}}},
            {"type_row_1", std::move(one)},
            {"type_row_2", std::move(two)}};
}

TEST(ActionLevelFile, ReadsEveryKindInBothFamilies) {
    ValueList specials;
    // Each kind stands in the column of its own number, which leaves column 0 of the drawn row
    // empty.
    for (int kind = 1; kind <= 10; ++kind) specials.push_back(cellEntry(0, kind, kind, 3));
    const auto level = readActionLevel(levelFile({cellEntry(0, 2, 0, 7), cellEntry(1, 0, 0, 4)}, specials));
    EXPECT_EQ(level, drawnLevel("..7/.BoWEX=C?*P/4", 7));
}

TEST(ActionLevelFile, MendsOrSkipsCellsThatMakeNoSense) {
    const auto level = readActionLevel(levelFile({
        ValueMap{},                   // Missing keys read as 0.
        cellEntry(0, 1, 11, 1),       // Unknown kinds are plain.
        cellEntry(0, 2, -1, 2),       //
        cellEntry(0, 3, 3, 99),       // A special ball's colour is not looked at.
        cellEntry(0, 12, 0, 5),       // Columns are clamped.
        cellEntry(0, 10, 1, 0),       // The rest are skipped.
        cellEntry(0, 4, 0, 8),        //
        cellEntry(0, 5, 0, -1),       //
        cellEntry(-1, 6, 0, 0),       //
        cellEntry(1 << 30, 6, 0, 0),  //
        "ball",
    }));
    ASSERT_TRUE(level);
    // The empty entry becomes colour 0 in cell (0, 0), and column 12 is clamped to 10. The later
    // bird for column 10 does not replace the 5 that is already there.
    EXPECT_EQ(formatActionRows(level->balls), "012W......5");
    EXPECT_EQ(level->balls.size(), 5u);
}

TEST(ActionLevelFile, NeedsItsThreeRootEntries) {
    for (const char* key : {"count_shoot", "type_row_1", "type_row_2"}) {
        ValueMap root = levelFile({});
        // First the entry is there with the wrong type, then it is gone altogether.
        root[key] = 3;
        EXPECT_FALSE(readActionLevel(root)) << key;
        root.erase(key);
        EXPECT_FALSE(readActionLevel(root)) << key;
    }
}

TEST(ActionLevelText, SurvivesTheWayToAPropertyListAndBack) {
    // Spelt exactly as formatActionLevel writes it, with 11 columns and odd rows set in by a
    // space, so that the round trip can compare strings.
    const std::string text =
        "level 12 shots 9\n"
        "0 1 2 3 4 5 6 7 . . B\n"
        " o W E X = C ? * P . .\n"
        ". . . . . . . . . . .\n"
        " . . 3 . . . . . . . .\n";
    const ActionLevelText parsed = parseActionLevels("// A sheet\n\nlevel 3 shots 1\n0B  // short\n" + text);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.levels.at(3), drawnLevel("0B", 1));

    const auto file = parsePropertyList(formatPropertyList(writeActionLevel(parsed.levels.at(12))));
    EXPECT_EQ(formatActionLevel(12, readActionLevel(file.value()).value()), text);
}

TEST(ActionLevelText, NamesTheLineOfAMistake) {
    // In turn: a row before a level line, a colour above 7, a twelfth column, a repeated level, a
    // number above 300, and no shot count.
    for (const char* text : {"\n000", "level 1 shots 5\n008", "level 1 shots 5\n000000000000",
                             "level 1 shots 5\nlevel 1 shots 6", "\nlevel 301 shots 5", "\nlevel 2"}) {
        EXPECT_THAT(parseActionLevels(text).error, testing::StartsWith("line 2:")) << text;
    }
}

}  // namespace
}  // namespace tarvel::pomzo
