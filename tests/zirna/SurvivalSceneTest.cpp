/*
 * Plays the survival mode on its real screen and checks what the player sees and hears: warning
 * bombs, the reuse of bomb nodes, the explosion, the two ways a game ends, and keeping a game.
 * Most tests start from a saved game with chosen countdowns, make a drop or two and then let
 * frames pass, so the results depend on how much time has gone by. The last test runs the shake
 * action alone on a plain node.
 */
#include <set>

#include "ZirnaTest.h"
#include "zirna/nodes/BomberBlock_Zirna.h"
#include "zirna/nodes/FShake_Zirna.h"

namespace tarvel::zirna {
namespace {

using testing::Contains;

class SurvivalScene : public ZirnaTest {
protected:
    /// With single cells in the tray, and the bombs' countdowns from (9, 0) upwards.
    void resumeWithBombs(std::vector<int> countdowns, Board board = {}) {
        Cell cell{9, 0};
        for (const int countdown : countdowns) {
            board[cell] = Bomb{countdown};
            // Fills rows 0 to 4 of a column and then goes one column to the left, so the sixth
            // bomb stands at (8, 0) and the eleventh at (7, 0).
            cell = cell.row == 4 ? Cell{cell.column - 1, 0} : cell + Cell{0, 1};
        }
        resume({board, singles(), 200}, Mode::Survival);
    }

    std::vector<BomberBlock_Zirna*> activeBombs() const {
        auto bombs = nodesOf<BomberBlock_Zirna>();
        // Bombs waiting in the pool are nodes as well, so they have to be left out here.
        std::erase_if(bombs, [](const auto* bomb) { return !bomb->getIsActive(); });
        return bombs;
    }

    // Counts the different frames, so a bomb that stands still gives 1. The game moves on by 60
    // frames meanwhile.
    std::size_t framesShownInASecond(const Sprite& sprite) {
        std::set<std::string> frames;
        for (int frame = 0; frame < 60; ++frame, app.frames(1)) frames.emplace(sprite.frameName());
        return frames.size();
    }
};

TEST_F(SurvivalScene, ABombWarnsFromThreeOnAlsoWhenItComesFromASave) {
    resumeWithBombs({4, 3});
    const auto bombs = activeBombs();
    EXPECT_THAT(bombs.at(0)->position(), IsAt(430.125, 249.5));
    EXPECT_FLOAT_EQ(bombs[0]->boundingBox().width(), 70);
    EXPECT_EQ(framesShownInASecond(*bombs[0]), 1u);
    EXPECT_EQ(framesShownInASecond(*bombs.at(1)), 6u);
    // Takes the first bomb from 4 to 3, so the warning now has to start during play and not on
    // loading.
    play(0, {0, 5});
    EXPECT_EQ(framesShownInASecond(*bombs[0]), 6u);
    expectScreenShowsGame();
}

TEST_F(SurvivalScene, ADefusedBombGoesBackToThePoolAndIsUsedAgain) {
    resumeWithBombs({1}, almostFullBottomRow());
    const BomberBlock_Zirna* bomb = activeBombs().at(0);
    play(0, {0, 0});
    app.wait(0.6f);
    EXPECT_FALSE(bomb->isVisible());

    // The drop above was the first, so these bring the count to five, when survival adds a bomb.
    // The same node must come back for it, without the look of its former countdown of 1.
    for (int drop = 2; drop <= 5; ++drop) playAnyMove();
    EXPECT_THAT(activeBombs(), testing::ElementsAre(bomb));
    // The new bomb is still growing right after the drop and reaches its full 70 later.
    EXPECT_LT(bomb->boundingBox().width(), 40);
    app.wait(0.8f);
    EXPECT_FLOAT_EQ(bomb->boundingBox().width(), 70);
    EXPECT_EQ(bomb->frameName(), "bomb_0.png");
    expectScreenShowsGame();
}

TEST_F(SurvivalScene, ThePoolGrowsWhenAllTenBombsAreInUse) {
    // The parentheses matter: they make eleven countdowns of 9, where braces would make a list of
    // the two numbers.
    resumeWithBombs(std::vector(11, 9));
    EXPECT_EQ(nodesOf<BomberBlock_Zirna>().size(), 11u);
    expectScreenShowsGame();
}

TEST_F(SurvivalScene, AnExplosionShakesTheScreenAndEndsTheGameOnce) {
    // The first two bombs go off on the next drop, while the third falls from 5 to 4 and stays on
    // the board.
    resumeWithBombs({1, 1, 5});
    const Node* layer = nodeOf<PlayScene_Zirna>();
    play(0, {0, 5});
    // The dropped cell adds one point to the saved 200. The best score is stored at once, before
    // the explosion has been shown.
    EXPECT_EQ(settings().getInt(kSurvivalBest), 201);
    // Discards the sounds made so far, so that the later list holds just those of the ending.
    app.takeSounds();

    // These waits add up, as each starts where the one before stopped: the game over view is due
    // about 3.37 seconds after the drop.
    expectAfter(0.27f, [&] { return layer->position() != Vec2{}; });
    expectAfter(1.08f, [&] { return showsText("Bomber Explode"); });
    EXPECT_EQ(layer->position(), Vec2{});
    EXPECT_EQ(spritesOf("explode_13.png").size(), 2u);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("201", "0", "4", "Bomber Explode"));

    expectAfter(2.02f, [&] { return isGameOverShown(); });
    // Two bombs went off, yet each sound is heard once.
    EXPECT_EQ(app.takeSounds(), (Strings{"Zirna/explode.wav", "Zirna/gameover.wav"}));
    EXPECT_FALSE(showsFrame("view_game.png"));
    EXPECT_EQ(settings().getInt(kClassicBest), 0);
}

TEST_F(SurvivalScene, WithNoMoveLeftThePopupLetsThePlayerSeeTheBoard) {
    resume(lastMoveGame(10), Mode::Survival);
    play(0, {0, 0});
    // Survival draws a new piece after the drop. If that piece still fitted, the game would go on
    // and the checks below would mean nothing.
    ASSERT_FALSE(game().hasMove());
    expectAfter(0.45f, [&] { return showsText("No More Move"); });
    expectAfter(2.02f, [&] { return isGameOverShown(); });
    EXPECT_TRUE(showsFrame("view_game.png"));
}

TEST_F(SurvivalScene, AGameIsKeptOnlyOnRequestAndApartFromTheClassicOne) {
    resumeWithBombs({7});
    play(1, {0, 0});
    // Opening the kept game has used it up, and a drop alone does not keep a new one.
    EXPECT_EQ(settings().getInt(kSurvivalKept), 0);

    const Game played = game();
    nodeOf<PlayScene_Zirna>()->saveGame();
    EXPECT_THAT(saves().read("game_data_survival1.plist"),
                Contains(testing::Pair("key_item_zirna_new1_zirna90", 106)));
    EXPECT_EQ(settings().getInt(kClassicKept), 0);
    app.restart();
    app.open("zirna-survival");
    EXPECT_EQ(game(), played);
    // The first opening consumed the save, so the second starts a fresh game.
    app.open("zirna-survival");
    EXPECT_EQ(game().score, 0);
}

using Shake = AppTest;

TEST_F(Shake, StaysWithinItsStrengthAndKeepsAMoveMadeMeanwhile) {
    Node* node = director().runningScene()->addChildAt(Node::create(), {100, 100});
    node->run(FShake_Zirna::actionWithDuration(0.5f, 2, 0));
    std::set<float> offsets;
    // The 25 frames take about 0.42 seconds, so the shake of 0.5 seconds is still running at the
    // end of the loop.
    for (int frame = 0; frame < 25; ++frame) {
        app.frames(1);
        offsets.insert(node->position().x - 100);
        EXPECT_EQ(node->position().y, 100);
    }
    EXPECT_THAT(offsets, testing::Each(testing::FloatNear(0, 2.001f)));
    EXPECT_TRUE(*offsets.begin() < 0 && *offsets.rbegin() > 0);

    // Moves the node in the middle of the shake. The action may take back just its own offset at
    // the end: putting the node back at its starting point would give (100, 100) and lose this
    // move.
    node->setPosition(node->position() + Vec2{30, 40});
    app.wait(0.2f);
    EXPECT_THAT(node->position(), IsAt(130, 140));
}

}  // namespace
}  // namespace tarvel::zirna
