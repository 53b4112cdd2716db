/*
 * Tests the rules of the board without a screen: packing and merging, the list of slides, the
 * stuck check and the reading of a swipe. One table of lines is laid against all four walls, so
 * each case is checked in every direction with the same expected result. Boards are written as
 * numbers and stored as exponents of two.
 */
#include <gmock/gmock.h>

#include "Boards.h"
#include "dubbla/rules/Game.h"
#include "dubbla/rules/Swipe.h"

namespace tarvel::dubbla {
namespace {

using Line = std::vector<unsigned>;

/// A board whose second row or column holds the line, written from the wall outward.
Board boardWithLine(const Line& line, Direction wall) {
    // Index 0 of the line lies at the wall and `back` mirrors the index for the two far walls:
    // with side 3, {2, 0, 0} against the right wall puts the 2 in column 2. Row 0 is the lowest.
    // The line sits at index 1, so it needs at least two entries.
    const int side = static_cast<int>(line.size());
    Board board(side);
    for (int i = 0; i < side; ++i) {
        const int back = side - 1 - i;
        switch (wall) {
            case Direction::Left: board[{i, 1}] = exponentOf(line[i]); break;
            case Direction::Right: board[{back, 1}] = exponentOf(line[i]); break;
            case Direction::Down: board[{1, i}] = exponentOf(line[i]); break;
            case Direction::Up: board[{1, back}] = exponentOf(line[i]); break;
        }
    }
    return board;
}

TEST(Board, PacksAndMergesALineAlikeAtEveryWall) {
    // Pairs merge from the wall outward, and a merged tile does not merge again in the same swipe:
    // {2, 2, 2, 2} gives {4, 4}, not 8. Points are the sum of the merged tiles; in the last case 2
    // + 2 and 8 + 8 give 4 + 16 = 20, and the new 16 stays apart from the old one.
    const struct {
        Line before;
        Line after;
        int points;
    } cases[] = {
        {{0, 0, 2}, {2, 0, 0}, 0},         {{2, 2, 2, 0}, {4, 2, 0, 0}, 4},
        {{2, 2, 2, 2}, {4, 4, 0, 0}, 8},   {{4, 4, 8, 0}, {8, 8, 0, 0}, 8},
        {{4, 2, 2, 0}, {4, 4, 0, 0}, 4},   {{2, 0, 2, 4}, {4, 4, 0, 0}, 4},
        {{8, 0, 0, 8}, {16, 0, 0, 0}, 16}, {{2, 4, 0, 2}, {2, 4, 2, 0}, 0},
        {{2, 4, 8, 16}, {2, 4, 8, 16}, 0}, {{0, 2, 2, 2, 0, 8, 8, 16}, {4, 2, 16, 16, 0, 0, 0, 0}, 20},
    };
    Random random;
    for (const auto& [before, after, points] : cases) {
        for (const Direction wall : kDirections) {
            SCOPED_TRACE(testing::PrintToString(boardWithLine(before, wall)));
            Game game({boardWithLine(before, wall)});
            const Move move = game.swipe(wall, random);

            Board expected = boardWithLine(after, wall);
            ASSERT_EQ(move.newTile.has_value(), before != after);
            // The new tile is added to the cell, not assigned: had it landed on an occupied cell,
            // the sum would differ from the board and the test would fail.
            if (move.newTile) expected[*move.newTile] += kNewTile;
            EXPECT_EQ(game.board(), expected);
            EXPECT_EQ(game.state().scoreGame, points);
        }
    }
}

TEST(Board, ReportsOneSlideForEachTileThatMoves) {
    // The row given is the top one, row 3 of a 4 by 4 board. The 8 is at the wall and gets no
    // slide; both 2s go to column 1, and the second is marked as merging.
    Board board = boardOf({{8, 0, 2, 2}});
    EXPECT_THAT(board.combineNumber(Direction::Left),
                testing::ElementsAre(Slide{{2, 3}, {1, 3}, false}, Slide{{3, 3}, {1, 3}, true}));
}

TEST(Board, IsStuckOnlyWhenFullWithNoEqualNeighbours) {
    // The boards are, in turn, a full one without pairs, one with a hole, one with equal
    // neighbours in a row and one with equal neighbours in a column.
    EXPECT_TRUE(boardOf({{2, 4, 2}, {4, 2, 4}, {2, 4, 2}}).isStuck());
    EXPECT_FALSE(boardOf({{2, 4, 0}, {4, 2, 4}, {2, 4, 2}}).isStuck());
    EXPECT_FALSE(boardOf({{2, 8, 8}, {4, 2, 4}, {2, 4, 2}}).isStuck());
    EXPECT_FALSE(boardOf({{2, 4, 8}, {4, 2, 8}, {2, 4, 2}}).isStuck());
}

TEST(Swipe, NeedsTwentyEightPointsOnOneAxisAndATieIsUpright) {
    EXPECT_FALSE(isSwipe({}, {27.9f, -27.9f}));
    EXPECT_TRUE(isSwipe({}, {-28, 0}));
    EXPECT_TRUE(isSwipe({}, {0, 28}));

    // Fractions do not count in the comparison: 29.9 is 29 and loses to 30, while 30.9 against 30
    // is a tie and goes upright.
    EXPECT_EQ(directionOf({}, {30, 29.9f}), Direction::Right);
    EXPECT_EQ(directionOf({}, {-30, 29}), Direction::Left);
    EXPECT_EQ(directionOf({}, {30.9f, 30}), Direction::Up);
    EXPECT_EQ(directionOf({}, {30, -30}), Direction::Down);
}

}  // namespace
}  // namespace tarvel::dubbla
