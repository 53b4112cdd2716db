/*
 * Checks the rules of drawing without a screen: which moves a Stroke allows, when it is solved,
 * and how touches and drags turn into moves. A stroke first needs a start, from startAt() or a
 * touch on a dot, and then grows from its head by moveTo() or dragTo().
 */
#include "tracel/rules/Stroke.h"

#include <gmock/gmock.h>

#include "Figures.h"

namespace tarvel::tracel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Stroke, AWalkStopsAtItsFirstForbiddenMove) {
    const Figure figure = trickyTriangle();
    const struct {
        const char* what;
        std::vector<int> dots;
        std::size_t moves;
        bool solved;
    } walks[] = {
        {"there and back, then round", {2, 1, 2, 3, 1}, 4, true},
        {"both passes the same way", {1, 2, 3, 1, 2}, 4, true},
        {"one pass is not enough", {1, 2, 3, 1}, 3, false},
        {"no third pass", {1, 2, 1, 2}, 2, false},
        {"against the arrow", {3, 2}, 0, false},
        {"a complete line is closed both ways", {1, 3, 1}, 1, false},
        {"no line", {1, 1}, 0, false},
    };
    for (const auto& walk : walks) {
        Stroke stroke(figure);
        stroke.startAt(walk.dots.front());
        // Where a row has a forbidden move it comes last, so the loop can try the whole walk and
        // the count shows where it ended.
        for (std::size_t i = 1; i < walk.dots.size(); ++i) stroke.moveTo(walk.dots[i]);
        EXPECT_EQ(stroke.moves().size(), walk.moves) << walk.what;
        EXPECT_EQ(stroke.isSolved(), walk.solved) << walk.what;
    }
}

TEST(Stroke, UndoTakesBackEachPassAndAtLastTheStart) {
    const Figure figure = trickyTriangle();
    Stroke stroke(figure);
    stroke.startAt(1);
    EXPECT_EQ(stroke.undo(), std::nullopt);
    stroke.moveTo(2);
    stroke.moveTo(1);
    EXPECT_FALSE(stroke.startAt(3));

    // The flag tells whether that pass completed the line: true for the second of two, false for
    // the first.
    EXPECT_EQ(stroke.undo(), (Move{{2, 1}, true}));
    EXPECT_EQ(stroke.passesLeft({1, 2}), 1);
    EXPECT_EQ(stroke.head(), 2);
    EXPECT_EQ(stroke.undo(), (Move{{1, 2}, false}));
    EXPECT_EQ(stroke.passesLeft({1, 2}), 2);
    // Undoing the last move also took back the start, so a drag has nothing to go on from.
    EXPECT_THAT(stroke.dragTo(figure.positionOf(2)), IsEmpty());

    stroke.startAt(2);
    for (const int dot : {1, 2, 3, 1}) {
        EXPECT_FALSE(stroke.isSolved());
        stroke.moveTo(dot);
    }
    EXPECT_TRUE(stroke.isSolved());
}

TEST(Stroke, OnlyTheFirstTouchMustHitADot) {
    const Figure figure = triangle();
    Stroke stroke(figure);
    // Dot 1 lies at x = 100, so a touch hits it up to and including 20 away.
    EXPECT_FALSE(stroke.touch({120.01f, 300}));
    EXPECT_TRUE(stroke.touch({120, 300}));
    EXPECT_TRUE(stroke.touch({380, 300}));
    EXPECT_EQ(stroke.head(), 2);

    stroke.dragTo({240, 560});
    // With a line drawn, a touch need not hit a dot, and touch() itself draws nothing: the head
    // stays at 3.
    EXPECT_TRUE(stroke.touch({100, 300}));
    EXPECT_TRUE(stroke.touch({0, 0}));
    EXPECT_EQ(stroke.head(), 3);
}

TEST(Stroke, OnePointReachesCloseDotsInTurnUnlessItOnlyMakesAFirstPass) {
    Figure figure{.dots = {{1, {0, 0}}, {2, {100, 0}}, {3, {120, 0}}}, .lines = {{1, 2}, {2, 3}}};
    const auto drag = [&figure] {
        Stroke stroke(figure);
        stroke.startAt(1);
        return stroke.dragTo({110, 0});
    };
    // {110, 0} is 10 from both dot 2 and dot 3, so one drag reaches both. A first pass over a
    // draw-twice line ends the drag at dot 2.
    EXPECT_THAT(drag(), ElementsAre(Move{{1, 2}}, Move{{2, 3}}));
    figure.drawTwiceLines = {{2, 1}};
    EXPECT_THAT(drag(), ElementsAre(Move{{1, 2}, false}));
}

}  // namespace
}  // namespace tarvel::tracel
