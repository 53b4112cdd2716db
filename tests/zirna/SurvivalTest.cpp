/*
 * Tests the survival rules on plain game data, with no screen. A turn has two steps in a fixed
 * order: the game takes the drop, and then Survival::afterDrop moves the bombs and the tray on and
 * reports what happened. The Survival object remembers the number of drops between turns, so one
 * object has to accompany a game through all its drops.
 */
#include <gmock/gmock.h>

#include "Boards.h"
#include "zirna/rules/Survival.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;

struct Player {
    Game game;
    // A fixed seed makes each run the same.
    Random random{1};
    Survival survival;

    SurvivalTurn dropSingle(Cell cell) {
        // Survival shifts the tray after a drop, so it is set anew to make sure that slot 0 holds
        // a single cell.
        game.tray = singles();
        game.drop(0, cell);
        return survival.afterDrop(game, random);
    }

    /// Four drops that complete the bottom row but for (0, 0), so that the fifth clears it.
    SurvivalTurn clearBottomRowWithFifthDrop() {
        for (int column = 5; column < kBoardSide; ++column) game.board[{column, 0}] = Brick{};
        for (int column = 4; column > 0; --column) dropSingle({column, 0});
        return dropSingle({0, 0});
    }
};

TEST(Survival, EveryFifthDropBringsABombAndTheFirstGoesOffOnTheFourteenth) {
    Player player;
    std::vector<int> bombDrops;
    std::vector<int> explosions;
    for (int drop = 1; drop <= 14; ++drop) {
        // The cells run through columns 0 to 4, from (1, 0) for the first drop to (4, 2) for the
        // last, so no line is ever completed. The bomb of drop 5 starts at 9 and is counted down
        // by drops 6 to 14, which brings it to 0.
        const SurvivalTurn turn = player.dropSingle({drop % 5, drop / 5});
        if (turn.newBomb) bombDrops.push_back(drop);
        if (turn.exploded) explosions.push_back(drop);
    }
    EXPECT_THAT(bombDrops, ElementsAre(5, 10));
    EXPECT_THAT(explosions, ElementsAre(14));
    EXPECT_EQ(cellsWith<Bomb>(player.game.board).size(), 2u);
    // Fourteen cells were dropped and two of them became bombs.
    EXPECT_EQ(cellsWith<Brick>(player.game.board).size(), 12u) << "a bomb takes a brick's place";
    EXPECT_FALSE(player.game.tray[0]) << "the tray is not refilled after an explosion";
}

TEST(Survival, ClearingItsLineDefusesABombAtTheLastMoment) {
    Player player{{almostFullBottomRow()}};
    // The drop would take this bomb to 0, but the completed row is cleared before the countdown,
    // so just the other bomb is counted, from 2 to 1.
    player.game.board[{7, 0}] = Bomb{1};
    player.game.board[{7, 7}] = Bomb{2};
    const SurvivalTurn turn = player.dropSingle({0, 0});
    EXPECT_FALSE(turn.exploded);
    EXPECT_THAT(turn.counted, ElementsAre(Cell{7, 7}));
    EXPECT_EQ((player.game.board[{7, 7}]), Tile{Bomb{1}});
}

TEST(Survival, ANewBombNeverLandsOnAnother) {
    for (const bool brickLeft : {false, true}) {
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            Player player{.random = Random(seed)};
            for (const Cell cell : kAllCells) {
                // Covers columns 5 to 9 of rows 2 to 9 with 40 bombs. Row 1 stays empty, so that
                // no column is complete when the bottom row is filled.
                if (cell.column > 4 && cell.row > 1) player.game.board[cell] = Bomb{};
            }
            if (brickLeft) player.game.board[{0, 9}] = Brick{};

            // The fifth drop clears the bottom row, and the new bomb has to find a place at that
            // moment. It takes the place of the brick at (0, 9) if there is one, and otherwise an
            // empty cell, so both cases end with 41 bombs and no brick.
            const SurvivalTurn turn = player.clearBottomRowWithFifthDrop();
            ASSERT_EQ(cellsWith<Bomb>(player.game.board).size(), 41u);
            EXPECT_TRUE(cellsWith<Brick>(player.game.board).empty());
            EXPECT_EQ(player.game.board[turn.newBomb.value()], Tile{Bomb{9}});
        }
    }
}

TEST(Survival, PiecesMoveUpAndANewOneTakesTheLastSlot) {
    const Tray before = trayOf(Type::Row2, Type::Row3, Type::Row4);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        Player player{{.tray = before}};
        // Copied before the turn, so it draws the same piece that afterDrop will.
        Random twin = player.random;
        player.game.drop(slot, {4, 4});
        player.survival.afterDrop(player.game, player.random);
        // Using slot 0 leaves the old pieces 1 and 2 in front, slot 1 leaves 0 and 2, and slot 2
        // leaves 0 and 1.
        EXPECT_EQ(player.game.tray,
                  (Tray{before[slot == 0 ? 1 : 0], before[slot == 2 ? 1 : 2], drawPiece(twin)}));
    }
}

}  // namespace
}  // namespace tarvel::zirna
