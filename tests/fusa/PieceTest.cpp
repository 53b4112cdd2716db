/*
 * Covers where a piece lands when it is let go, whether a shape still has room on the board, and
 * how new pieces are dealt. Landing and room are checked with tables of exact cases. The dealer is
 * random, so it is checked by fixed seeds, by the set of values seen and by shares over many
 * deals.
 */
#include "fusa/rules/Piece.h"

#include <gmock/gmock.h>

#include <set>

#include "Boards.h"

namespace tarvel::fusa {
namespace {

TEST(Piece, LandsOnTheNearestFreeCells) {
    // Cells are 80 wide and the board covers x from 40 to 440 and y from 285 to 685, with the
    // lower edges included and the upper ones not: x = 119.9 is still column 0 and 120 is column
    // 1. A pair is placed by its middle, so (200, 485) puts its bricks on the centres 160 and 240,
    // columns 1 and 2. Both bricks need a free cell on the board.
    const struct {
        Piece piece;
        Vec2 position;
        std::vector<Brick> landed;
    } cases[] = {
        {Piece::single(1), {40, 285}, {{{0, 0}, 1}}},
        {Piece::single(1), {119.9f, 325}, {{{0, 0}, 1}}},
        {Piece::single(1), {120, 325}, {{{1, 0}, 1}}},
        {Piece::single(1), {39.9f, 325}, {}},
        {Piece::single(1), {440, 485}, {}},
        {Piece::single(1), {240, 685}, {}},
        {Piece::single(1), {80, 645}, {}},
        {Piece::single(1), {1e30f, -1e30f}, {}},
        {Piece::pair(1, 2), {200, 485}, {{{1, 2}, 1}, {{2, 2}, 2}}},
        {Piece::pair(1, 2, 90), {240, 525}, {{{2, 3}, 1}, {{2, 2}, 2}}},
        {Piece::pair(1, 2, 90), {240, 480}, {{{2, 2}, 1}, {{2, 1}, 2}}},
        {Piece::pair(1, 2, 180), {200, 485}, {{{2, 2}, 1}, {{1, 2}, 2}}},
        {Piece::pair(1, 2, 270), {240, 525}, {{{2, 2}, 1}, {{2, 3}, 2}}},
        {Piece::pair(3, 1), {200, 485}, {{{2, 2}, 1}, {{1, 2}, 3}}},
        {Piece::pair(1, 2), {420, 485}, {}},
        {Piece::pair(1, 2), {400, 485}, {}},
        {Piece::pair(1, 2, 270), {80, 605}, {}},
    };
    const Board board = boardOf("5.... ..... ..... ..... .....");
    for (const auto& [piece, position, landed] : cases) {
        // The result is the cell of brick 1, or nothing if the piece is refused. An empty list of
        // bricks stands for a refusal in the table.
        const auto cell = checkPosValidtion(board, piece, position);
        EXPECT_EQ(cell ? piece.bricksAt(*cell) : std::vector<Brick>{}, landed)
            << piece << " let go at " << position.x << ", " << position.y;
    }
}

TEST(Piece, APairNeedsTwoFreeCellsSideBySide) {
    // Free cells that touch just at corners leave no room for a pair. The holes at (0, 4) and (1,
    // 0) would be consecutive if the cells were counted column by column, but they are not
    // neighbours.
    const struct {
        std::string_view board;
        bool singleFits;
        bool pairFits;
    } cases[] = {
        {"11111 11111 11111 11111 11111", false, false}, {"11111 11111 11111 1.1.1 .1.1.", true, false},
        {".1111 11111 11111 11111 1.111", true, false},  {"111.. 11111 11111 11111 11111", true, true},
        {"11111 11111 11111 1111. 1111.", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isCanShowItemShapeGame(boardOf(c.board), TYPE_SHAPE_SINGLE), c.singleFits) << c.board;
        EXPECT_EQ(isCanShowItemShapeGame(boardOf(c.board), TYPE_SHAPE_PAIR), c.pairFits) << c.board;
    }
}

// For a share of 1/2, this many deals give a standard error of about 0.008, well within the
// tolerance of 0.03 used below.
constexpr int kDeals = 4000;

template <class Predicate>
double shareOfDeals(const Board& board, int limit, Predicate counts) {
    // The fixed seed gives the same count on each run, so the checks of shares cannot fail by
    // chance.
    Random random(7);
    int count = 0;
    for (int i = 0; i < kDeals; ++i) count += counts(initItemInShape(board, limit, random)) ? 1 : 0;
    return static_cast<double>(count) / kDeals;
}

TEST(Dealer, DealsEveryValueBelowTheLimitAndNeverAPairOfEquals) {
    Random random(3);
    for (int limit = kFirstLimit; limit <= kLastLimit; ++limit) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const Piece piece = initItemInShape({}, limit, random);
            for (const Brick brick : piece.bricksAt({})) seen.insert(brick.value);
            ASSERT_FALSE(piece.isPair() && piece.valueFromBrick_1 == piece.valueFromBrick_2);
        }
        // As many different values as the limit, with limit - 1 the largest, means that none from
        // 0 upwards is left out.
        EXPECT_EQ(std::ssize(seen), limit);
        EXPECT_EQ(*seen.rbegin(), limit - 1);
    }
}

TEST(Dealer, ASeedAlwaysDealsTheSamePieces) {
    // On the way this one draws a pair of equals, and a bomb both in a single and in a pair.
    Random random(24);
    // A change in the number or order of the draws shifts all the pieces after it and shows up
    // here.
    for (const Piece expected : {Piece::pair(5, 1), Piece::single(3), Piece::single(5), Piece::pair(5, 4),
                                 Piece::pair(1, 0), Piece::pair(3, 4)}) {
        EXPECT_EQ(initItemInShape({}, kLastLimit, random), expected);
    }
}

TEST(Dealer, PairsGetRarerWhenNoneFitsAndBombsAreRare) {
    const auto isPair = [](const Piece& piece) { return piece.isPair(); };
    EXPECT_NEAR(shareOfDeals({}, 4, isPair), 1.0 / 2, 0.03);
    // Pairs are still dealt when none fits, which is how a game can be lost.
    EXPECT_NEAR(shareOfDeals(boardOf(kTwoHoles), 4, isPair), 1.0 / 5, 0.03);

    // A bomb has to come up twice: one single in 49, four pairs in 49.
    const auto holdsBomb = [](const Piece& piece) { return piece.bricksAt({}).back().value == kBomb; };
    // Half the pieces are singles and half are pairs, so the share is (1 + 4) / 2 in 49, about
    // 0.051.
    EXPECT_NEAR(shareOfDeals({}, kLastLimit, holdsBomb), 2.5 / 49, 0.012);
}

}  // namespace
}  // namespace tarvel::fusa
