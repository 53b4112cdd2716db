/*
 * Drops pieces on boards written as text and checks how handleCombineItem settles them. A table
 * gives the board before and after, the timing and points of the steps and the points of an
 * explosion, and one loop runs all its cases. A separate test looks at the path a single brick
 * takes. The order of the steps matters, as a brick grown in one step can take part in the next.
 */
#include "fusa/rules/Chain.h"

#include <gmock/gmock.h>

#include "Boards.h"

namespace tarvel::fusa {
namespace {

using testing::ElementsAre;

// Times count from the start of the move. A step lasts 0.13 for each cell on its longest path, and
// the next begins 0.13 after it ends: the winding group has a path of 7 cells and takes 0.91.
// Points are the number of bricks times the value plus one, so its 8 bricks of value 2 give 8 * 3
// = 24. Bombs score 0 in their step and are counted in the explosion.
struct Step {
    float start;
    float end;
    int points;
};

// The cell is where brick 1 lands, and the second brick follows from the angle. The explosion
// points are 21 for the three bombs plus value plus one for each brick cleared around them,
// diagonals included: with 0, 3 and 4 nearby that is 21 + 1 + 4 + 5 = 31.
struct Case {
    const char* name;
    const char* before;
    Piece piece;
    Cell cell;
    const char* after;
    std::vector<Step> steps;
    int explosionPoints = 0;
};

// clang-format off
const Case kCases[] = {
    {"two equal bricks stay", "..... ..... .0... ..... .....", Piece::single(0), {2, 2},
                              "..... ..... .00.. ..... .....", {}},
    {"corners do not connect", "..... .0.0. ..... .0... .....", Piece::single(0), {2, 2},
                               "..... .0.0. ..0.. .0... .....", {}},
    {"edges do not wrap", "0.... 0.... ..... ..... .....", Piece::single(0), {1, 0},
                          "0.... 0.... ..... ..... .0...", {}},
    {"three in a row", "..... ..... .0.0. ..... .....", Piece::single(0), {2, 2},
                       "..... ..... ..1.. ..... .....", {{0, 0.13f, 3}}},
    {"the grown brick combines again", "..1.. ..1.. .0.0. ..... .....", Piece::single(0), {2, 2},
                                       "..... ..... ..2.. ..... .....", {{0, 0.13f, 3}, {0.26f, 0.52f, 6}}},
    {"a winding group", "222.. 2.2.. 2.... 2.... .....", Piece::single(2), {0, 0},
                        "..... ..... ..... ..... 3....", {{0, 0.91f, 24}}},
    {"a chain takes in the other half of the pair", "..... ..... 00..1 ..... .....", Piece::pair(0, 1), {2, 2},
        "..... ..... ..2.. ..... .....", {{0, 0.26f, 3}, {0.39f, 0.65f, 6}}},
    {"the lower value goes first", "..... ..1.. 00..1 ..... .....", Piece::pair(1, 0, 180), {3, 2},
                                   "..... ..... ..2.. ..... .....", {{0, 0.26f, 3}, {0.39f, 0.65f, 8}}},
    {"both halves combine on one clock", "..... .4.4. .1.1. ..... .....", Piece::pair(4, 1, 90), {2, 3},
        "..... ..5.. ..2.. ..... .....", {{0, 0.13f, 6}, {0.26f, 0.39f, 15}}},
    {"sixes make a bomb", "..... ..... ..... 5.... .5...", Piece::single(5), {0, 0},
                          "..... ..... ..... ..... 6....", {{0, 0.13f, 18}}},
    {"bombs clear their neighbours", "..6.2 ..6.. .3.0. .4... ..1..", Piece::single(6), {2, 2},
                                     "....2 ..... ..... ..... ..1..", {{0, 0.26f, 0}}, 21 + 1 + 4 + 5},
    {"a chain ends in an explosion in a corner", "..... ..... 6.... 62... .55..", Piece::single(5), {0, 0},
        "..... ..... ..... ..... .....", {{0, 0.26f, 18}, {0.39f, 0.65f, 0}}, 21 + 3},
    {"the second half blows up the grown first half", "..... ..... 00..6 ...6. .....", Piece::pair(0, 6), {2, 2},
        "..... ..... ..... ..... .....", {{0, 0.26f, 3}, {0.39f, 0.52f, 0}}, 21 + 2},
};
// clang-format on

TEST(Chain, SettlesTheBoardWithItsTimingAndPoints) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Board board = boardOf(c.before);
        // The board is changed in place and holds the settled position at once, while the move
        // describes how to show the way there.
        const Move move = handleCombineItem(board, c.piece.bricksAt(c.cell));

        EXPECT_EQ(board, boardOf(c.after));
        EXPECT_EQ(move.explosion ? move.explosion->scoreBomb : 0, c.explosionPoints);
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(move.steps.size(), c.steps.size());
        int points = c.explosionPoints;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_NEAR(move.steps[i].start, c.steps[i].start, 1e-5);
            EXPECT_NEAR(move.steps[i].end, c.steps[i].end, 1e-5);
            EXPECT_EQ(move.steps[i].points(), c.steps[i].points);
            points += c.steps[i].points;
        }
        // The total includes the explosion: the chain that ends in a corner gives 18 + 0 + 24 =
        // 42.
        EXPECT_EQ(move.points(), points);
    }
}

TEST(Chain, ABrickSlidesThroughItsGroupAndPrefersToArriveFromAbove) {
    Board board = boardOf("..... ..... ..... 11... .1...");
    const Move move = handleCombineItem(board, {{{0, 0}, 1}});

    // The brick on (1, 1) is two cells from the target and could go through (0, 1) or (1, 0), both
    // in the group. The way from above wins. The path leaves out the starting cell and ends with
    // the target, and the farthest brick comes last among the slides.
    const Slide& farthest = move.steps.at(0).slides.back();
    EXPECT_EQ(farthest.from, (Cell{1, 1}));
    EXPECT_THAT(farthest.arrIndexBoardCombine, ElementsAre(Cell{0, 1}, Cell{0, 0}));
}

}  // namespace
}  // namespace tarvel::fusa
