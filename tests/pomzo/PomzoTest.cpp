/*
 * Drives the classic screens and compares them with the rules played alone. The main path is
 * playToTheEnd: it builds a ClassicGame from the scene's level and generator state, lets
 * chooseMove try shots on copies, plays the chosen move on the value and by touches, then compares
 * magazine, sprites and ending. The two agree only while both take the same random draws in the
 * same order.
 */
#include "PomzoTest.h"

#include <fmt/core.h>

#include <limits>

#include "rules/Boards.h"

namespace tarvel::pomzo {

namespace {

struct Move {
    bool swap = false;
    Vec2 tap;
};

/// The move that leaves the fewest balls, or the most.
Move chooseMove(const ClassicGame& game, bool well) {
    Move best;
    int bestWorth = std::numeric_limits<int>::min();
    // Trial shots draw from a generator of their own, so looking ahead leaves the real draws in
    // step with the scene.
    Random scratch;
    for (const bool swap : {false, true}) {
        for (float x = 10; x < 480; x += 13) {
            ClassicGame trial = game;
            if (swap) trial.swap();
            const auto attach = trial.shoot({x, 230}, scratch);
            if (!attach) continue;
            const BallGrid& grid = trial.board().grid();
            const auto around = Neighbours(attach->ball.cell, ARR_ONE).all();
            const bool pairs = std::ranges::any_of(
                around, [&](Cell cell) { return grid.colourAt(cell) == attach->ball.colour; });
            // Balls left weigh most: landing in row 5 beside its own colour with 40 balls left
            // gives 10 - 400 - 5 = -395, without the pair -405. A bad player maximises the negated
            // value.
            const int merit = 10 * pairs - 10 * static_cast<int>(grid.balls().size()) - attach->ball.cell.row;
            const int worth = well ? merit : -merit;
            if (worth > bestWorth) {
                best = {swap, {x, 230}};
                bestWorth = worth;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<ccTypePopup> PomzoTest::popups() const {
    std::vector<ccTypePopup> kinds;
    for (const PopupLayer_Pomzo* popup : nodesOf<PopupLayer_Pomzo>()) kinds.push_back(popup->kind());
    return kinds;
}

void PomzoTest::openBoard(std::string_view drawing) {
    app.open("pomzo-levels");
    Manager::mLevelGamePlay = kClassicLevelCount;  // No layout has this number, so the board starts empty.
    director().runScene(GameScene_Pomzo::createScene());
    Manager::mLevelGamePlay = 0;
    for (const auto& [cell, colour] : readLayout(drawing)) {
        board()->InitInitialBallTarget(cell.row, cell.column, cell.family, colour);
    }
    sentMessages();
}

void PomzoTest::shoot(Vec2 tap) {
    app.tap(tap);
    while (scene()->isShotFlying() && !Manager::isFinishedGame) app.frames(1);
}

void PomzoTest::expectShown(const BallGrid& grid) const {
    std::vector<Placement> shown;
    for (const ItemTargetBall_Pomzo* ball : nodesOf<ItemTargetBall_Pomzo>()) {
        // A dying sprite is still a node, though its ball has left the grid.
        if (ball->getIsDie()) continue;
        shown.push_back({ball->getIndexBallInArr(), ball->getIndexBallSprite()});
        EXPECT_TRUE(ball->isShown());
        EXPECT_EQ(ball->position(), grid.position(ball->getIndexBallInArr()));
        EXPECT_EQ(ball->scale(), BaseBall_Pomzo::kScale);
        EXPECT_EQ(ball->frameName(), fmt::format("ball_{}.png", ball->getIndexBallSprite()));
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(grid.balls()));
}

ClassicGame PomzoTest::playToTheEnd(Random random, bool well) {
    const int level = Manager::mLevelGamePlay;
    ClassicGame game(classicLayout(level + 1), Manager::loadGoalStarWithLevel(level), random);
    // Once the two have parted, later shots would only repeat the failure, so the first one ends
    // the loop.
    while (game.status() == ClassicGame::Status::playing && !HasFailure()) {
        EXPECT_EQ(scene()->magazine(), game.magazine());
        const Move move = chooseMove(game, well);
        if (move.swap) {
            game.swap();
            app.tap(kSwapButton);
        }
        const auto attach = game.shoot(move.tap, random);
        shoot(move.tap);
        // expectShown wants the sprites in their exact places, so a descent is waited out first.
        if (attach && attach->descends) app.wait(0.65f);
        if (attach && !attach->overflowed) expectShown(game.board().grid());
        EXPECT_EQ(Manager::isFinishedGame, game.status() != ClassicGame::Status::playing);
    }
    return game;
}

}  // namespace tarvel::pomzo
