/*
 * Tests the grid along the path of a shot. landingAt() or ceilingLandingAt() picks a free cell,
 * and AddBallTarget() puts the ball there and reports what popped, what fell and whether the game
 * is lost. Boards are drawn as text, one line per row of balls, with y growing upwards. Lines of
 * ten and nine cells alternate, and two of them share a row number, one for each family.
 */
#include <gmock/gmock.h>

#include "Boards.h"

namespace tarvel::pomzo {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Six rows of each family, twelve lines in all, with the centres of the top line at y 685.
BallGrid gridOf(std::string_view drawing) {
    BallGrid grid(6, 685);
    layOut(grid, drawing);
    return grid;
}

// Keeps the order and any repeats, which the expectations below rely on.
std::vector<Cell> fallenCells(const Attach& attach) {
    std::vector<Cell> cells;
    for (const Fall& fall : attach.falls) cells.push_back(fall.cell);
    return cells;
}

// Neighbouring balls are 43 apart, so the next line is shifted by half of that, 21.5, and lies
// 37.3 lower. Cell {2, 4} is far enough inside for all six neighbours to exist under either order
// of the families.
TEST(BallGrid, NeighboursLieAroundTheCellWhicheverFamilyIsOnTop) {
    for (typeArrContainerBall top : kFamilies) {
        for (typeArrContainerBall family : kFamilies) {
            BallGrid grid(6, 685);
            grid.InitBallWithTypeArr(top);
            const Cell cell{2, 4, family};
            const Neighbours around(cell, top);
            const std::pair<Cell, Vec2> offsets[] = {{around.left, {-43, 0}},
                                                     {around.right, {43, 0}},
                                                     {around.upperLeft, {-21.5, 37.3f}},
                                                     {around.upperRight, {21.5, 37.3f}},
                                                     {around.lowerLeft, {-21.5, -37.3f}},
                                                     {around.lowerRight, {21.5, -37.3f}}};
            for (const auto& [neighbour, offset] : offsets) {
                EXPECT_LT(distance(grid.position(neighbour), grid.position(cell) + offset), 0.001);
            }
        }
    }
}

TEST(BallGrid, AShotSnapsToTheSideItCameFrom) {
    // Shots are offsets from the centre of the touched ball. Below column 4 of a long line lie
    // columns 3 and 4 of the short one: {0, -30} goes to the left of these, {16, -16} to the
    // right. At an end of a line, where the side cell does not exist, the shot goes to the line
    // below.
    const struct {
        const char* what;
        Cell touched;
        Vec2 shot;
        std::vector<Cell> taken;
        std::optional<Cell> landing;
    } cases[] = {
        {"from straight below", cellAt(2, 4), {0, -30}, {}, cellAt(3, 3)},
        {"at exactly 45 degrees", cellAt(2, 4), {16, -16}, {}, cellAt(3, 4)},
        {"level", cellAt(2, 4), {30, 0}, {}, cellAt(2, 5)},
        {"level, side taken", cellAt(2, 4), {-30, 0}, {cellAt(2, 3)}, cellAt(3, 3)},
        {"from above", cellAt(3, 4), {10, 25}, {}, cellAt(2, 5)},
        {"from above, in row 0 of its family", cellAt(1, 4), {10, 25}, {}, cellAt(1, 5)},
        {"left end of a long row", cellAt(2, 0), {-7, 5}, {}, cellAt(3, 0)},
        {"left end of a short row", cellAt(3, 0), {-25, 0}, {}, cellAt(4, 0)},
        {"right end of a long row", cellAt(2, 9), {7, 5}, {}, cellAt(3, 8)},
        {"right end of a short row", cellAt(3, 8), {25, 0}, {}, cellAt(4, 9)},
        {"no room", cellAt(2, 0), {-7, 5}, {cellAt(3, 0)}, std::nullopt},
    };
    for (const auto& test : cases) {
        BallGrid grid = gridOf("");
        grid.place({test.touched, 0});
        for (Cell cell : test.taken) grid.place({cell, 1});
        const Vec2 centre = grid.position(test.touched);
        // The first point decides which ball is touched, and here it is that ball's own centre.
        // The second decides on which side the shot lands.
        EXPECT_EQ(grid.landingAt(centre, centre + test.shot), test.landing) << test.what;
    }
}

TEST(BallGrid, ABallIsTouchedUpTo34AwayAndPassesOnAShotItHasNoRoomFor) {
    const BallGrid grid = gridOf("0\n0");
    EXPECT_TRUE(grid.landingAt({46.5f + 34, 685}, {80, 685}));
    EXPECT_FALSE(grid.landingAt({46.5f + 34.1f, 685}, {80, 685}));
    EXPECT_EQ(grid.landingAt({45, 660}, {45, 660}), cellAt(2, 0));
}

TEST(BallGrid, EachCeilingCellOwnsHalfAColumnToEitherSide) {
    BallGrid grid = gridOf("....0");
    // Column 0 is centred on 46.5 and reaches 21.5 further, to 68, which already belongs to column
    // 1. Beyond the outer centres the end columns take everything, as 39 and 441 show.
    const std::pair<float, int> columns[] = {{39, 0}, {67.9f, 0}, {68, 1}, {110.9f, 1}, {412, 9}, {441, 9}};
    for (const auto& [x, column] : columns) EXPECT_EQ(grid.ceilingLandingAt(x), cellAt(0, column)) << x;
    // 220 falls to column 4, which is taken, and the shot is not passed to a cell beside it.
    EXPECT_EQ(grid.ceilingLandingAt(220), std::nullopt);
    grid.InitBallWithTypeArr(ARR_TWO);
    // ARR_TWO has nine columns, so the same x now ends in column 8.
    EXPECT_EQ(grid.ceilingLandingAt(441), (Cell{0, 8, ARR_TWO}));
}

TEST(BallGrid, GroupsPopAndWhatHungFromThemFalls) {
    const struct {
        const char* what;
        const char* drawing;
        Cell shot;
        std::vector<Cell> popped;
        std::vector<Cell> fallen;
    } cases[] = {
        {"two stay", ".10", cellAt(0, 3), {}, {}},
        {"three pop", ".00", cellAt(0, 3), {cellAt(0, 3), cellAt(0, 2), cellAt(0, 1)}, {}},
        {"a chain below falls",
         ".00\n.1\n.2",
         cellAt(0, 3),
         {cellAt(0, 3), cellAt(0, 2), cellAt(0, 1)},
         {cellAt(1, 1), cellAt(2, 1)}},
        {"a link around the group holds",
         "300\n21",
         cellAt(0, 3),
         {cellAt(0, 3), cellAt(0, 2), cellAt(0, 1)},
         {}},
        {"below before above",
         ".1\n.0..2\n..00\n.4",
         cellAt(2, 4),
         {cellAt(2, 4), cellAt(2, 3), cellAt(2, 2), cellAt(1, 1)},
         {cellAt(3, 1), cellAt(1, 4)}},
        {"the second of two below one ball is dropped again",
         ".00\n..12",
         cellAt(0, 3),
         {cellAt(0, 3), cellAt(0, 2), cellAt(0, 1)},
         {cellAt(1, 3), cellAt(1, 2), cellAt(1, 2)}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BallGrid grid = gridOf(test.drawing);
        Random random;
        const Attach attach = grid.AddBallTarget({test.shot, 0}, 0, random);
        // Order and repeats count in both lists. The shot itself comes first among the popped, and
        // a cell can stand twice among the fallen, as {1, 2} of the second line does in the last
        // case.
        EXPECT_THAT(attach.popped, ElementsAreArray(test.popped));
        EXPECT_THAT(fallenCells(attach), ElementsAreArray(test.fallen));
        for (Cell cell : test.popped) EXPECT_FALSE(grid.holds(cell));
        for (Cell cell : test.fallen) EXPECT_FALSE(grid.holds(cell));
        // The balls that stay must not keep a mark from the search for what still hangs.
        for (const Placement& ball : grid.balls()) EXPECT_TRUE(grid.holdsUnmarked(ball.cell));
    }
}

TEST(BallGrid, APlacementOutsideTheTablesIsIgnored) {
    BallGrid grid = gridOf("");
    // In turn: a row above the first, a row past the sixth, a column before the first, a tenth
    // column in the family of nine, and a colour past 7. The colour list must stay empty too, so a
    // refused ball leaves no trace.
    const Placement outside[] = {{{-1, 0}, 0}, {{6, 0}, 0}, {{0, -1}, 0}, {{0, 9, ARR_TWO}, 0}, {{0, 0}, 8}};
    for (const Placement& ball : outside) EXPECT_FALSE(grid.place(ball));
    EXPECT_TRUE(grid.empty());
    EXPECT_THAT(grid.colours().list(), IsEmpty());
}

TEST(BallGrid, ABallLosesBelowTheLineUnlessItPopsAndAlwaysBelowTheLastRow) {
    Random random;
    // Each call builds a new board, so no case sees the ball of the one before.
    const auto loses = [&](Placement ball, float boardY) {
        return gridOf("11").AddBallTarget(ball, boardY, random).lost;
    };
    EXPECT_FALSE(loses({cellAt(1, 0), 0}, -393));
    EXPECT_TRUE(loses({cellAt(1, 0), 0}, -394));
    // With colour 1 the ball completes a group of three with the two above it and pops, so its
    // height no longer matters.
    EXPECT_FALSE(loses({cellAt(1, 0), 1}, -394));
    EXPECT_TRUE(loses({cellAt(12, 0), 0}, 100));
}

}  // namespace
}  // namespace tarvel::pomzo
