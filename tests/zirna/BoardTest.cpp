/*
 * Checks Zirna's board rules without a scene: the shapes' forms, the change between positions and
 * cells, where a shape may be placed, and how completed lines are cleared. Shapes are turned into
 * small pictures, and boards are built from predicates or rows of text, so that expectations can
 * be read as drawings. The clearing tests drop a shape through dropOn and then look both at the
 * ripple steps returned and at the bricks left on the board.
 */
#include <gmock/gmock.h>

#include "Boards.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;

/// Rows from the top, parted by slashes; the pivot is an O.
std::string pictureOf(const Shape& shape) {
    // The centre is measured in cells from the pivot, so half the size away from it lies the top
    // left cell. For "#/O" the centre is (0, 0.5) and half is (0, 0.5), which gives the offset (0,
    // 1).
    const Vec2 half = Vec2{static_cast<float>(shape.width() - 1), static_cast<float>(shape.height() - 1)} / 2;
    const Cell topLeft{static_cast<int>(shape.centre().x - half.x),
                       static_cast<int>(shape.centre().y + half.y)};
    std::string picture;
    for (int down = 0; down < shape.height(); ++down) {
        if (down > 0) picture += '/';
        for (int across = 0; across < shape.width(); ++across) {
            const Cell offset = topLeft + Cell{across, -down};
            // An offset listed twice would show as a dot, so the pictures also catch duplicates.
            picture += offset == Cell{} ? 'O' : std::ranges::count(shape.offsets(), offset) == 1 ? '#' : '.';
        }
    }
    return picture;
}

LineClear dropOn(Board& board, Type type, Cell pivot) {
    return board.handleBrickAddNewEater(board.place({type, 0}, pivot));
}

/// The ripple steps of one row, from the left.
std::vector<int> stepsOfRow(const LineClear& clear, int row) {
    // Nothing is sorted here, so the expected lists also fix the order in which the cleared cells
    // are returned.
    std::vector<int> steps;
    for (const auto& [cell, step] : clear.cells) {
        if (cell.row == row) steps.push_back(step);
    }
    return steps;
}

// The position in this list is the number that a save holds for a shape, so a new order would
// change the pieces of games already saved.
TEST(Shapes, LookAsSavedGamesNumberThem) {
    std::vector<std::string> pictures;
    for (int type = 0; type < kShapeCount; ++type) pictures.push_back(pictureOf(shapeOf(Type{type})));
    EXPECT_THAT(pictures, ElementsAre("O", "#/O", "#/O/#", "#/#/O/#", "#/#/O/#/#", "O#", "#O#", "#O##",
                                      "##O##", "#./O#", "O#/#.", "#O/.#", ".#/#O", "#../O../###",
                                      "###/O../#..", "###/..O/..#", "..#/..O/###", "##/O#", "###/#O#/###"));
}

TEST(Geometry, PositionsRoundToTheNearestCell) {
    EXPECT_EQ(ManagerGame_Zirna::getPosWithIndex({9, 9}), (Vec2{430.125f, 635.25f}));
    // The results agree with adding one half and cutting off the fraction towards zero: 3.49 gives
    // 3.99 and then 3, but -0.7 gives -0.2 and then 0. An index of 0 therefore does not prove that
    // a position is on the board.
    const std::pair<float, int> cases[]{{3.5f, 4}, {3.49f, 3}, {-0.7f, 0}, {-1.6f, -1}};
    for (const auto& [pitches, index] : cases) {
        const Vec2 position = Vec2{49.875f, 255} + Vec2{pitches, pitches} * 42.25f;
        EXPECT_EQ(ManagerGame_Zirna::getIndexWithPos(position), (Cell{index, index})) << pitches;
    }
}

TEST(Placement, NeedsEveryCellOnTheBoardAndFree) {
    const Board board = boardWhere([](Cell cell) { return cell == Cell{5, 5}; });
    const auto at = ManagerGame_Zirna::getPosWithIndex;
    // The pivot may lie up to half a pitch, 21.125, outside the centres of the edge cells. On the
    // left 49.875 - 21.125 = 28.75 still counts, while on the right 430.125 + 21.125 = 451.25 no
    // longer does. Long shapes reach two cells either way from the pivot, so Row5 at column 1
    // would need column -1. The small corner fits at (4, 4) because it leaves out the taken cell
    // (5, 5).
    const struct {
        Type type;
        Vec2 position;
        bool valid;
    } cases[]{
        {Type::Single, at({4, 5}), true},      {Type::Single, at({5, 5}), false},
        {Type::Square2, at({4, 4}), false},    {Type::SmallCornerBottomLeft, at({4, 4}), true},
        {Type::Row5, at({1, 0}), false},       {Type::Row5, at({2, 0}), true},
        {Type::Column5, at({0, 8}), false},    {Type::Single, {28.75f, 255}, true},
        {Type::Single, {28.74f, 255}, false},  {Type::Single, {50, 233.8f}, false},
        {Type::Single, {451.25f, 255}, false}, {Type::Single, {451.2f, 255}, true},
    };
    for (const auto& [type, position, valid] : cases) {
        EXPECT_EQ(board.checkPosValidtion(type, position), valid)
            << static_cast<int>(type) << " at " << position.x << ", " << position.y;
    }
}

TEST(Placement, AShapeFitsAHoleOfItsOwnFormInAnyCorner) {
    for (int number = 0; number < kShapeCount; ++number) {
        const Type type{number};
        EXPECT_EQ(chequeredBoard().isCanShowItemShapeGame(type), type == Type::Single);
        for (const Cell pivot : kAllCells) {
            Board laid;
            if (!laid.accepts(type, pivot)) continue;
            laid.place({type, 0}, pivot);
            // The board is full but for the cells just laid, so the shape has exactly one place
            // left, and a search that skips an edge or a corner would miss it.
            const Board hole = boardWhere([&](Cell cell) { return !laid.isOccupied(cell); });
            ASSERT_TRUE(hole.isCanShowItemShapeGame(type)) << number;
        }
    }
}

TEST(Lines, ARowRipplesOutwardsFromTheShapeAndLeavesTheRest) {
    // The last string is row 0. The shape fills columns 2 to 6, and the 4 above the row has to
    // stay where it is, as nothing falls after a clear.
    Board board = boardFrom({"", "", "", "", "", "", "", "", "4.........", "11.....111"});
    const LineClear clear = dropOn(board, Type::Row5, {4, 0});
    EXPECT_EQ(clear.lines, 1);
    EXPECT_THAT(stepsOfRow(clear, 0), ElementsAre(2, 1, 0, 0, 0, 0, 0, 1, 2, 3));
    EXPECT_THAT(cellsWith<Brick>(board), ElementsAre(Cell{0, 1}));
}

TEST(Lines, ABrickAtACrossingGoesWithItsRow) {
    // The corner's arms complete column 2 and row 1, which cross at (2, 1), outside the shape: two steps
    // down the column from (2, 3), but one along the row from (1, 1).
    Board board = boardWhere([](Cell cell) { return cell.column == 2 || cell.row == 1; });
    board[{2, 3}] = board[{1, 1}] = {};
    const LineClear clear = dropOn(board, Type::LargeCornerTopLeft, {1, 2});
    EXPECT_EQ(clear.lines, 2);
    EXPECT_THAT(stepsOfRow(clear, 1), ElementsAre(1, 0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(stepsOfRow(clear, 2), ElementsAre(1));
    // The smaller step at the crossing is not carried on down the column: (2, 0) is still counted
    // from (2, 3), which makes 3.
    EXPECT_THAT(stepsOfRow(clear, 0), ElementsAre(3));
    EXPECT_THAT(cellsWith<Brick>(board), ElementsAre(Cell{1, 2}, Cell{1, 3}, Cell{3, 3}));
}

}  // namespace
}  // namespace tarvel::zirna
