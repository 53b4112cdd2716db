/*
 * Plays the tutorial on its screen, starting from the game's button as a new player would. In each
 * step, layers cover the board except for the cells where the middle shape belongs, and dropping
 * it there clears the board and leads to the next step. The other tests try what a beginner might
 * do wrong: dropping the shape elsewhere, moving too early or touching something else.
 */
#include "ZirnaTest.h"
#include "engine/scene/ColorLayer.h"
#include "zirna/scenes/TutorialSteps.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public ZirnaTest {
protected:
    void SetUp() override { press("button_game_Zirna.png"); }

    // Counts instead of answering yes or no, because two overlapping layers would darken a spot
    // twice.
    std::ptrdiff_t masksOver(Vec2 point) const {
        return std::ranges::count_if(nodesOf<ColorLayer>(),
                                     [&](const Node* mask) { return mask->boundingBox().contains(point); });
    }
};

TEST_F(Tutorial, EachStepShowsOnlyItsTargetAndIsClearedByOneDrop) {
    for (const TutorialStep& step : kTutorialSteps) {
        ASSERT_EQ(screen(), "TutorialScene_Zirna");
        // Placing the step's shape on an empty board gives the cells that must stay uncovered.
        Board target;
        target.place(*game().tray[1], step.pivot);
        for (const Cell cell : kAllCells) {
            EXPECT_EQ(masksOver(ManagerGame_Zirna::getPosWithIndex(cell)), target.isOccupied(cell) ? 0 : 1);
        }
        EXPECT_EQ(masksOver(kSlotCentres[1]), 0);

        play(1, step.pivot);
        EXPECT_EQ(game().board, Board{});
        EXPECT_THAT(app.takeSounds(), testing::Contains("Zirna/eat_lines.wav"));
        // Still 0 right after the last drop too: the tutorial is not recorded as finished until a
        // little later.
        EXPECT_EQ(settings().getInt(kTutorialKey), 0);
        app.wait(0.3f);
        EXPECT_THAT(texts(), ElementsAre("0", "0"));
    }
    app.restart();
    EXPECT_EQ(settings().getInt(kTutorialKey), 6);
    // The points made in the tutorial do not count as a classic best score.
    EXPECT_EQ(settings().getInt(kClassicBest), 0);
}

TEST_F(Tutorial, AFreePlaceOffTheTargetSendsTheShapeBackAndRestartsTheHint) {
    app.wait(1);
    hold(1, {5, 5});
    EXPECT_FALSE(showsFrame("handHelp.png"));
    release();
    // Right after the release the hand is back at the start of its path, while the shape is still
    // on its way.
    EXPECT_THAT(spritesOf("handHelp.png").at(0).position, IsAt(261, 113));

    app.takeSounds();
    app.tap(kSlotCentres[1]);
    EXPECT_THAT(app.takeSounds(), IsEmpty()) << "it cannot be picked up on its way back";
    app.wait(1.2f);
    EXPECT_THAT(spritesOf("circleTouchHelp.png").at(0).position, IsAt(218.875, 466.25));
    expectScreenShowsGame();
}

TEST_F(Tutorial, MovesDuringTheLiftAreLost) {
    app.down({240, 142});
    app.move({240, 300});
    app.wait(0.2f);
    // Just this move reaches the shape and takes it 5 to the right, from 240 to 245. The 158
    // upwards came during the lift and are not made up for later.
    app.move({245, 300});
    EXPECT_THAT(shapeIn(1)->position(), IsAt(245, 276.125));
}

TEST_F(Tutorial, NothingButTheMiddleSlotReacts) {
    app.takeSounds();
    app.key();
    for (const Vec2 point : {kSlotCentres[0], kSlotCentres[2], Vec2{448, 771}}) app.tap(point);
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    // A view could open without a sound, so silence alone would not be enough.
    EXPECT_FALSE(showsFrame("button_resume.png"));
}

}  // namespace
}  // namespace tarvel::zirna
