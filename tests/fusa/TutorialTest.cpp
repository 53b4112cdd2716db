/*
 * Plays the tutorial through the running app, from the hub to the real game. Each test drops,
 * turns or drags pieces as a player would, then compares the board, texts, sounds and hint sprites
 * with fixed values. The steps come in a fixed order, so a test about a later piece first has to
 * play the earlier ones.
 */
#include "FusaTest.h"

namespace tarvel::fusa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public FusaTest {
protected:
    void play(Cell cell) {
        // The wait lets the drop and its merges play out, so that the next piece can be taken.
        dropOn(cell);
        app.wait(1.1f);
    }
    void enterFromHub() { press("button_game_Fusa.png"); }
};

TEST_F(Tutorial, FourDropsAndTheFinaleLeadANewPlayerIntoTheGame) {
    enterFromHub();
    EXPECT_EQ(shownBoard(), boardOf("..... .622. 06... 0...4 .0334"));
    play({2, 2});
    EXPECT_EQ(shownScore(), "9");
    play({1, 1});
    EXPECT_EQ(shownScore(), "29");
    turnPiece();
    play({3, 2});
    EXPECT_EQ(shownBoard(), boardOf("..... .6... .6.5. .1.5. ....."));
    // Three drops do not finish the tutorial, so the flag must still be unset.
    EXPECT_EQ(settings().getInt(kTutorialFlag), 0);

    // Empties the sound log, so that the list below holds the last drop alone.
    app.takeSounds();
    dropOn({2, 2});
    app.wait(0.7f);
    // Halfway through the finale both 5s and both 6s have merged away and a single 6 stands in the
    // drop cell. The second wait lets the explosion clear the rest.
    EXPECT_EQ(shownBoard(), boardOf("..... ..... ..6.. .12.. ....."));
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_show.wav", "Fusa/combine.wav", "Fusa/combine.wav",
                                              "Fusa/explode_bomb.wav"));
    app.wait(0.7f);
    EXPECT_EQ(shownBoard(), Board{});
    EXPECT_THAT(texts(), ElementsAre("67", "0", "+18"));

    app.wait(1);
    EXPECT_EQ(screen(), "GameScene_Fusa");
    app.restart();
    enterFromHub();
    EXPECT_EQ(screen(), "GameScene_Fusa");
    // The 67 points of the tutorial are not carried into the real game.
    EXPECT_THAT(texts(), ElementsAre("0", "0"));
}

TEST_F(Tutorial, OnlyTheDropThatTheHandShowsIsAccepted) {
    app.open("fusa-tutorial");
    const Board preset = shownBoard();
    app.key();
    holdOver({4, 4});
    EXPECT_FALSE(showsFrame("tut_down.png"));
    letGo();
    app.wait(1.4f);
    // An exact list: the key press made no sound, and the refused drop made only this one.
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_return.wav"));
    EXPECT_EQ(shownBoard(), preset);
    EXPECT_THAT(spritesOf("tut_down.png").at(0).position, IsAt(240, 455));
    EXPECT_FALSE(Progress::hasSavedGame());
}

TEST_F(Tutorial, TheMasksMoveOnAndLeaveOnlyTheTargetOpen) {
    app.open("fusa-tutorial");
    play({2, 2});

    // Starts from all cells and strikes out those whose centre lies under a mask layer, known by
    // its opacity of 140. What remains is the hole the player can see, here two cells because the
    // second piece is a pair.
    std::vector<Cell> open(kAllCells.begin(), kAllCells.end());
    for (const auto& node : app.tree()) {
        if (node.className != "ColorLayer" || node.opacity != 140) continue;
        std::erase_if(open,
                      [&](Cell cell) { return node.box.contains(ManagerGame_Fusa::getPosWithIndex(cell)); });
    }
    EXPECT_THAT(open, ElementsAre(Cell{1, 1}, Cell{2, 1}));
    EXPECT_FALSE(showsFrame("tut_target_single.png"));
}

TEST_F(Tutorial, OnlyTheThirdPieceTurnsAndItMustTurnOnceBeforeItMoves) {
    app.open("fusa-tutorial");
    play({2, 2});
    turnPiece();
    // Turning the second piece must change nothing, as only the third step teaches the turn.
    EXPECT_EQ(hand().piece(), Piece::pair(0, 3));
    EXPECT_FALSE(showsText("Tap!"));
    play({1, 1});

    app.takeSounds();
    // This drag comes before any turn. The piece must stay at home in silence, with both hints
    // still showing.
    app.drag(kHome, {320, 340});
    EXPECT_THAT(hand().position(), IsAt(240, 185));
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    EXPECT_TRUE(showsText("Tap!"));
    EXPECT_TRUE(showsFrame("tut_down.png"));

    turnPiece();
    turnPiece();
    EXPECT_EQ(hand().piece(), Piece::pair(5, 4, 90));
    EXPECT_FALSE(showsText("Tap!"));
    EXPECT_EQ(spritesOf("tut_down.png").at(0).node->scale(), 1);
}

}  // namespace
}  // namespace tarvel::fusa
