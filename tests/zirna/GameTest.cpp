/*
 * Checks the rules of a whole game: what a drop earns, how the tray is dealt, and when no move is
 * left. No scene is involved; the tests call deal and drop on a Game and read its board, tray and
 * score. Where chance plays a part, a second generator with the same seed or many rounds of
 * dealing make the outcome predictable.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "Boards.h"

namespace tarvel::zirna {
namespace {

/// Full rows and columns, counted from the bottom left, but for the three-by-three corner.
Board linesAroundCorner(int rows, int columns) {
    // The corner stays empty, so Square3 with its pivot on (1, 1) fills it and completes just the
    // lines asked for.
    return boardWhere([=](Cell cell) {
        return (cell.row < rows || cell.column < columns) && (cell.row > 2 || cell.column > 2);
    });
}

TEST(Score, CountsCellsOrLinesButNeverBoth) {
    const struct {
        int rows, columns, gain;
    } cases[]{{0, 0, 9},   {1, 0, 30},  {0, 1, 30},  {1, 1, 65},
              {3, 0, 100}, {2, 2, 135}, {2, 3, 170}, {3, 3, 205}};
    for (const auto& [rows, columns, gain] : cases) {
        Game game{linesAroundCorner(rows, columns), trayOf(Type::Single, Type::Square3, Type::Single), 1000};
        const Drop drop = game.drop(1, {1, 1});
        EXPECT_EQ(drop.clear.lines, rows + columns);
        EXPECT_EQ(drop.gain, gain);
        EXPECT_EQ(game.score, 1000 + gain);
        // What remains is the part of the square outside the cleared lines: one row and one column
        // leave 2 * 2 bricks.
        EXPECT_EQ(std::ssize(cellsWith<Brick>(game.board)), (3 - rows) * (3 - columns));
        EXPECT_FALSE(game.tray[1]);
    }
}

TEST(Score, StopsAtTheLargestInteger) {
    // The gain of 30 would pass the limit by 27.
    Game game{almostFullBottomRow(), singles(), std::numeric_limits<int>::max() - 3};
    game.drop(0, {0, 0});
    EXPECT_EQ(game.score, std::numeric_limits<int>::max());
}

TEST(Offer, DrawsKindThenColourForEachSlotInTurn) {
    Random random(7);
    Random twin(7);
    Game game;
    game.deal(random);
    for (const auto& piece : game.tray) {
        EXPECT_EQ(piece->type, Type{twin.below(19)});
        EXPECT_EQ(piece->colour, twin.below(6));
    }
}

TEST(Offer, OnlyTheFirstSlotIsChosenToFit) {
    const auto kindsDealtOn = [](const Board& board) {
        Random random;
        Game game{board};
        std::array<std::set<Type>, kSlotCount> kinds;
        // If the draws are even, 200 rounds miss a given kind about once in 50,000 tries.
        for (int round = 0; round < 200; ++round) {
            game.deal(random);
            for (std::size_t slot = 0; slot < kSlotCount; ++slot) kinds[slot].insert(game.tray[slot]->type);
        }
        return std::array{kinds[0].size(), kinds[1].size(), kinds[2].size()};
    };
    EXPECT_THAT(kindsDealtOn(chequeredBoard()), testing::ElementsAre(1, 19, 19));
    // Nothing fits on a full board, so the first slot falls back to the free choice among all 19
    // kinds.
    EXPECT_THAT(kindsDealtOn(boardWhere([](Cell) { return true; })), testing::ElementsAre(19, 19, 19));
}

TEST(Game, HasAMoveWhileAnyOfferedPieceFits) {
    Game game{chequeredBoard(), trayOf(Type::Row2, Type::Square2, Type::Single)};
    EXPECT_TRUE(game.hasMove());
    // The single cell completes no line, so it makes no room for the two pieces that are left.
    game.drop(2, {0, 0});
    EXPECT_FALSE(game.hasMove());
}

}  // namespace
}  // namespace tarvel::zirna
