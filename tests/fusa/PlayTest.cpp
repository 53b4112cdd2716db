/*
 * Plays Fusa through touches and compares what the screen shows with what is saved. A test usually
 * puts a game on disk, opens the scene, drops or turns pieces and lets time pass, then looks at
 * sprites, labels and sounds. The save is made at the drop and holds the finished move, while the
 * screen still plays it step by step, and many tests look at that gap. Restarts stand for the app
 * being killed, so they show what had really reached the disk.
 */
#include <climits>
#include <filesystem>

#include "FusaTest.h"
#include "fusa/GameScene_Fusa.h"
#include "fusa/PopupLayer_Fusa.h"

namespace tarvel::fusa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A 0 on (2, 2) makes a 1 for 3 points, and that joins the two 1s above into a 2 for 6 more.
constexpr char kTwoSteps[] = "..1.. ..1.. .0.0. ..... .....";
// A bomb on (2, 2) sets off the other two and clears the 3, the 0 and the 4: 21 + 4 + 1 + 5 = 31
// points.
constexpr char kTwoBombs[] = "..6.. ..6.. .3.0. .4... .....";

class Play : public FusaTest {
protected:
    // The tint tells a preview apart from other squares that use the same image.
    std::vector<Vec2> previews() const {
        std::vector<Vec2> found;
        for (const auto& square : spritesOf("square_item.png")) {
            if (square.node->color() == Color{147, 144, 144}) found.push_back(square.position);
        }
        return found;
    }

    // The app is restarted straight after the drop, without going to the background first, so the
    // move must already be on disk by then.
    void expectTheNextMoveToOutliveAKill() {
        dropOn({0, 0});
        const Board board = shownBoard();
        app.restart();
        app.open("fusa");
        EXPECT_EQ(shownBoard(), board);
    }
};

TEST_F(Play, ATapTurnsAPairOnceAtATimeWithItsPipsUprightAndIsSaved) {
    resume({.piece = Piece::pair(1, 2, 270)});
    EXPECT_TRUE(showsFrame("bgRotation.png"));

    app.down(kHome);
    // A finger that strays this little still makes a tap. The second tap comes while the piece is
    // turning and the third is too far from it, so one sound is all that is heard.
    app.move(kHome + Vec2{6, -6});
    app.up(kHome + Vec2{6, -6});
    app.tap(kHome);
    app.wait(0.15f);
    app.tap({240, 266});
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/rotate_item.wav"));

    turnPiece();
    // From 270 degrees the two turns lead to 0 and then 90, which puts brick 1 on top, 40 above
    // the home position. Its face must stay upright although the shape has turned.
    const auto first = spritesOf("number_2.png").at(0);
    EXPECT_THAT(first.position, IsAt(240, 225));
    EXPECT_GT(first.node->toScreenTransform().yAxis.y, 0.9f);
    EXPECT_EQ(Progress::loadGame()->piece, Piece::pair(1, 2, 90));
}

TEST_F(Play, ADragLiftsThePieceAndPreviewsWhereItLands) {
    resume({boardOf("..... ..... ..... ..... 3...."), Piece::pair(0, 1, 90)});
    app.down({200, 150});
    app.move({207, 150});
    // The piece jumps 114 up from its home. Its lower brick is then at y = 259, under the board's
    // edge at 285, so there is no preview yet.
    EXPECT_THAT(hand().position(), IsAt(240, 299));
    EXPECT_FALSE(showsFrame("bgRotation.png"));
    EXPECT_THAT(previews(), IsEmpty());

    // A second finger must not move the piece that the first one holds.
    app.down(kHome, 1);
    app.move({0, 0}, 1);
    // The finger moves by (20, 216), which takes the piece to (260, 515). Its bricks are at y =
    // 555 and 475, in rows 3 and 2 of column 2, and the previews snap to the centres of those
    // cells.
    app.move({227, 366});
    EXPECT_THAT(previews(), ElementsAre(IsAt(240, 565), IsAt(240, 485)));

    app.up({227, 366});
    EXPECT_EQ(shownBoard(), boardOf("..... ..0.. ..1.. ..... 3...."));
    EXPECT_THAT(previews(), IsEmpty());
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_show.wav"));
}

TEST_F(Play, ARefusedPieceGoesHomeEvenIfItIsTappedOnTheWay) {
    const GameState state{boardOf("..... ..... ..3.. ..... ....."), Piece::pair(0, 1)};
    resume(state);
    // Brick 2 would land on the 3 at (2, 2), so the piece is refused and the save stays as it was.
    dropOn({1, 2});
    app.wait(0.1f);
    EXPECT_THAT(hand().position(), IsAt(240, 185));
    EXPECT_TRUE(showsFrame("bgRotation.png"));
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_return.wav"));
    EXPECT_EQ(Progress::loadGame(), state);

    // This time the tap comes while the piece is still flying back, and it must not leave it
    // stranded on the way.
    dropOn({1, 2});
    turnPiece();
    EXPECT_THAT(hand().position(), IsAt(240, 185));
}

TEST_F(Play, AChainPlaysOutStepByStepAndTakesNoTouchesMeanwhile) {
    resume({boardOf(kTwoSteps), Piece::single(0), 100, 2, Piece::pair(0, 1)});
    dropOn({2, 2});
    app.takeSounds();

    // The frames are counted so that the checks fall just before and just after a step ends. The
    // points float up as soon as a step is done, but the score at the top follows later.
    app.frames(4);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/combine.wav"));
    app.frames(4);
    EXPECT_EQ(shownBoard(), boardOf("..1.. ..1.. ..1.. ..... ....."));
    EXPECT_TRUE(showsText("+3"));
    EXPECT_EQ(shownScore(), "100");

    // A tap that got through would turn the next piece and add its sound to the list checked after
    // the second step.
    app.tap(kHome);
    app.frames(21);
    EXPECT_EQ(shownScore(), "103");
    EXPECT_FALSE(hand().isVisible());

    // One more frame ends the last step: the grown brick, its points and the next piece all appear
    // together.
    app.frames(1);
    EXPECT_EQ(shownBoard(), boardOf("..... ..... ..2.. ..... ....."));
    EXPECT_TRUE(showsText("+6"));
    EXPECT_TRUE(hand().isVisible());
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/combine.wav"));

    app.wait(2);
    EXPECT_EQ(shownScore(), "109");
    EXPECT_FALSE(showsText("+6"));
}

TEST_F(Play, BombsExplodeAndAPieceDroppedIntoTheBlastStays) {
    resume({boardOf(kTwoBombs), Piece::single(kBomb), 0, 7, Piece::single(2)});
    dropOn({2, 2});
    app.wait(0.3f);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_show.wav", "Fusa/explode_bomb.wav"));
    EXPECT_TRUE(showsText("+31"));
    EXPECT_TRUE(showsFrame("explode_6.png"));

    app.wait(0.25f);
    // The blast has just cleared (3, 2), and its picture is still playing when the next piece
    // lands there.
    dropOn({3, 2});
    app.wait(0.28f);
    EXPECT_THAT(spritesOf("explode_6.png").at(0).position, IsAt(240, 485));

    app.wait(1);
    EXPECT_EQ(shownBoard(), boardOf("..... ..... ...2. ..... ....."));
    // The full width shows that the new brick was not caught in the removal of the old ones.
    EXPECT_NEAR(spritesOf("number_3.png").at(0).box.width(), 74.5f, 0.01f);
    EXPECT_FALSE(showsFrame("explode_0.png"));
    EXPECT_EQ(shownScore(), "31");
}

TEST_F(Play, UndoWaitsForTheMoveToEndAndThenRestoresIt) {
    GameState before{boardOf(kTwoBombs), Piece::pair(kBomb, 1, 90), 50, 7};
    resume(before);
    // No move has been made yet, so the button stays silent.
    press("button_back.png");
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    dropOn({2, 2});
    // The save already holds the result while the bombs are still sliding, and undo must leave it
    // alone until they are done.
    const GameState after = *Progress::loadGame();
    press("button_back.png");
    EXPECT_EQ(Progress::loadGame(), after);

    app.wait(0.3f);
    press("button_back.png");
    app.wait(2);
    // Undo gives back everything but the piece that followed, which is held back so that it comes
    // next again.
    before.heldBack = after.piece;
    EXPECT_EQ(shownBoard(), before.board);
    EXPECT_EQ(shownScore(), "50");
    EXPECT_EQ(hand().piece(), before.piece);
    EXPECT_EQ(Progress::loadGame(), before);
}

TEST_F(Play, UndoTakesThePieceOutOfTheHand) {
    resume({.piece = Piece::single(1)});
    dropOn({0, 0});
    holdOver({2, 2});
    // A second finger presses undo while the first still holds the next piece over the board.
    app.down({437, 758}, 1);
    app.up({437, 758}, 1);
    EXPECT_THAT(previews(), IsEmpty());

    // The first finger has lost its piece, so moving and lifting it must not drop anything.
    app.move({240, 500});
    letGo();
    app.wait(0.2f);
    EXPECT_THAT(hand().position(), IsAt(240, 185));
    EXPECT_EQ(shownBoard(), Board{});
}

TEST_F(Play, GoingToTheBackgroundLetsGoOfThePiece) {
    resume({.piece = Piece::single(1)});
    holdOver({3, 1});
    // Going to the background counts as lifting the finger, so the piece lands on the cell it was
    // held over and the move is saved.
    app.background();
    app.restart();
    app.open("fusa");
    EXPECT_EQ(shownBoard(), boardOf("..... ..... ..... ...1. ....."));
}

TEST_F(Play, AKillInMidChainLosesNoPoints) {
    resume({boardOf(kTwoSteps), Piece::single(0), 100, 2, Piece::pair(0, 1)});
    dropOn({2, 2});
    // The restart comes before the first step has ended. The save still has all the points, 100 +
    // 3 + 6 = 109, and the next piece.
    app.restart();
    app.open("fusa");

    EXPECT_EQ(shownBoard(), boardOf("..... ..... ..2.. ..... ....."));
    EXPECT_EQ(shownScore(), "109");
    EXPECT_EQ(hand().piece(), Piece::pair(0, 1));
}

TEST_F(Play, AMissingOrDamagedFileStartsANewGameAndKeepsTheBestScore) {
    settings().setInt(kBestScore, 77);
    // The flag promises a saved game, but there is no file for it.
    settings().setInt(kSaveFlag, 1);
    app.open("fusa");
    EXPECT_EQ(Progress::loadGame()->limitValueItem, 2);

    // The limit of 1 is below the 2 of a new game, and the saved state is discarded. Its 500
    // points do not count as a best score.
    resume({boardOf(kTwoBombs), Piece::pair(0, 1), 500, 1});
    EXPECT_EQ(shownBoard(), Board{});
    EXPECT_THAT(texts(), ElementsAre("0", "77"));
}

TEST_F(Play, AGameCountsAsSavedOnlyOnceItsFileIsWritten) {
    const std::string file = saves().pathOf("game_data_fusa.plist");
    // A directory in the file's place makes the write fail, and the flag must then stay at 0.
    std::filesystem::create_directory(file);
    app.open("fusa");
    EXPECT_EQ(settings().getInt(kSaveFlag), 0);

    std::filesystem::remove(file);
    expectTheNextMoveToOutliveAKill();
}

TEST_F(Play, SettingsThatCouldNotBeWrittenAreWrittenWithTheNextMove) {
    const std::string file = saves().pathOf("settings.plist");
    // The flag that marks a saved game is kept in the settings. If the next move did not write
    // them again, the restart would find no game to resume.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    app.open("fusa");

    std::filesystem::remove(file);
    expectTheNextMoveToOutliveAKill();
}

TEST_F(Play, TheLongestScoresStayOnTheirPlates) {
    // The last two labels with this number in tree order are the ones measured, so once the popup
    // is open its own labels are checked and not those behind it. With fewer than two, the index
    // wraps round and at() throws.
    const auto expectBetween = [this](float left, float right) {
        std::vector<Rect> boxes;
        for (const auto& node : app.tree()) {
            if (node.text == std::to_string(INT_MAX)) boxes.push_back(node.box);
        }
        EXPECT_GE(boxes.at(boxes.size() - 2).left, left);
        EXPECT_LE(boxes.back().right, right);
    };
    settings().setInt(kBestScore, INT_MAX);
    resume(aboutToLose(INT_MAX));
    expectBetween(84, 396);
    dropOn({0, 0});
    app.wait(2.5f);
    expectBetween(286, 382);
}

TEST_F(Play, LosingStoresTheBestScoreAndOpensThePopupAfterTheBanner) {
    settings().setInt(kBestScore, 30);
    resume(aboutToLose(45));
    dropOn({0, 0});
    EXPECT_THAT(app.takeSounds(), ElementsAre("Fusa/block_show.wav", "Fusa/gameover.wav"));

    // The game is over but the popup is not open yet, and neither the piece nor the buttons may
    // react in between.
    app.tap(kHome);
    press("button_back.png");
    press("button_pause.png");
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.wait(1.35f);
    // The label still shows the old best score of 30, although the new one is already stored, as
    // the restart below proves.
    EXPECT_THAT(texts(), ElementsAre("45", "30", "No More Move"));
    app.wait(0.1f);
    EXPECT_TRUE(showsFrame("title_game_over.png"));
    EXPECT_FALSE(showsText("No More Move"));

    app.restart();
    app.open("fusa");
    EXPECT_EQ(shownBoard(), Board{});
    EXPECT_THAT(texts(), ElementsAre("0", "45"));
}

TEST_F(Play, AResumedGameWithNoRoomEndsAtOnce) {
    // No pair fits into the two holes, so the game is over as soon as it is opened, and its 12
    // points are stored as the best score.
    resume({boardOf(kTwoHoles), Piece::pair(0, 1), 12, 4});
    EXPECT_TRUE(showsText("No More Move"));
    app.restart();
    EXPECT_EQ(settings().getInt(kSaveFlag), 0);
    EXPECT_EQ(settings().getInt(kBestScore), 12);
}

TEST_F(Play, TheNewHighScoreBannerComesAndGoes) {
    app.open("fusa");
    GameScene_Fusa::getInstance()->showTextNewHighScore();
    app.wait(1.4f);
    EXPECT_TRUE(showsText("New High Score"));
    app.wait(0.2f);
    EXPECT_FALSE(showsText("New High Score"));
    EXPECT_FALSE(nodeOf<PopupLayer_Fusa>());
}

TEST_F(Play, InWholeGamesTheScreenAgreesWithTheSaveAfterEveryMove) {
    Random player(5);
    app.open("fusa");
    for (int games = 0; games < 2; ++games) {
        // Losing removes the saved game, which ends this loop.
        while (const auto state = Progress::loadGame()) {
            ASSERT_EQ(shownBoard(), state->board);
            ASSERT_EQ(shownScore(), std::to_string(state->scoreGame));
            ASSERT_EQ(hand().piece(), state->piece);

            std::vector<Cell> room;
            std::ranges::copy_if(kAllCells, std::back_inserter(room),
                                 [&](Cell cell) { return fitsAt(state->board, state->piece, cell); });
            // The piece may fit at another angle when it has no room at this one, so it is turned
            // and the loop looks again. One time in four it is turned anyway, to vary the play.
            if (room.empty() || player.below(4) == 0) {
                turnPiece();
                continue;
            }
            // The list is not empty here, so there is a valid index to draw.
            dropOn(room[player.below(static_cast<int>(room.size()))]);
            while (!hand().isVisible()) app.frames(1);
            if (player.below(8) == 0) press("button_back.png");
            // The score on the screen lags behind the save and needs this time to catch up before
            // the next comparison.
            app.wait(0.65f);
        }
        app.wait(2);
        EXPECT_GT(GameScene_Fusa::getInstance()->getScoreGame(), 0);
        // The popup has opened by now, and its button starts the second game.
        press("button_newgame.png");
    }
}

}  // namespace
}  // namespace tarvel::fusa
