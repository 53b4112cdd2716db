/*
 * Checks how a stage's property list becomes a Figure and back, with a small hand-made list for
 * the rules and the triangles for the round trip. A list that cannot be used gives no figure at
 * all, not part of one.
 */
#include "tracel/rules/StageFile.h"

#include <gmock/gmock.h>

#include "Figures.h"
#include "engine/storage/PropertyList.h"

namespace tarvel::tracel {
namespace {

using testing::ElementsAre;

ValueMap pair(int first, int second) {
    return {{"index_dot_1", first}, {"index_dot_2", second}};
}

// Holds one line in both directions, a tutorial step without a third dot, and lines to dots 3 and
// 4, which have no position, to show how the reader treats each.
ValueMap smallStage() {
    return {{"indexPosDot", ValueList{ValueMap{{"pos_x", 360.0}, {"pos_y", 310.0}, {"index_dot", 7}}}},
            {"lineDrawInit", ValueList{pair(7, 3), pair(3, 7), pair(3, 4)}},
            {"tutorialLevel", ValueList{pair(7, 3)}},
            {"arrLineNetDut", ValueList{pair(4, 3)}},
            {"line1Chieu", ValueList{pair(7, 3)}}};
}

TEST(StageFile, PlacesDotsOnScreenAndKeepsEachLineOnce) {
    const Figure figure = readStageFile(smallStage()).value();
    EXPECT_THAT(figure.dots, ElementsAre(Dot{7, {240, 400}}));
    // 3-7 is the same line as 7-3 and is dropped; the first way of writing it stays.
    EXPECT_THAT(figure.lines, ElementsAre(Line{7, 3}, Line{3, 4}));
    EXPECT_THAT(figure.hintSteps, ElementsAre(HintStep{7, 3, kNoDot}));
    // The draw-twice list names this line as 4-3, so the lookup must not depend on direction,
    // whereas an arrow's does.
    EXPECT_EQ(figure.passesNeeded({3, 4}), 2);
    EXPECT_TRUE(figure.runsAgainstArrow({3, 7}));
    EXPECT_EQ(figure.positionOf(3), Vec2{});
}

TEST(StageFile, NeedsItsThreeListsAndALine) {
    for (const char* key : {"indexPosDot", "lineDrawInit", "tutorialLevel"}) {
        ValueMap root = smallStage();
        root.erase(key);
        EXPECT_EQ(readStageFile(root), std::nullopt) << key;
    }
    ValueMap root = smallStage();
    root["lineDrawInit"] = ValueList{};
    EXPECT_EQ(readStageFile(root), std::nullopt);
}

TEST(StageFile, ADotAbsurdlyFarAwayIsRefused) {
    for (const double x : {2e9, -1e300}) {
        ValueMap root = smallStage();
        root["indexPosDot"] = ValueList{ValueMap{{"index_dot", 1}, {"pos_x", x}}};
        EXPECT_EQ(readStageFile(root), std::nullopt) << x;
    }
}

TEST(StageFile, AWrittenFigureReadsBackTheSame) {
    for (const Figure& figure : {triangle(), trickyTriangle()}) {
        // Goes through the text form too, so formatting and parsing must not lose anything either.
        EXPECT_EQ(readStageFile(parsePropertyList(formatPropertyList(writeStageFile(figure))).value()),
                  figure);
    }
}

}  // namespace
}  // namespace tarvel::tracel
