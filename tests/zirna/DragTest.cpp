/*
 * Follows a shape from the touch that picks it up to the drop or the flight back. A touch lifts
 * the shape above the finger, moves carry it along and renew the preview, and the end of the touch
 * either lands it or returns it to its slot. The tests start with a nearly full bottom row and an
 * empty middle slot, which gives both a place that refuses the shape and a slot that holds
 * nothing.
 */
#include "ZirnaTest.h"

namespace tarvel::zirna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Drag : public ZirnaTest {
protected:
    void SetUp() override {
        resume({almostFullBottomRow(), {Piece{Type::Row2, 3}, std::nullopt, Piece{Type::Row5, 1}}});
    }

    std::vector<Vec2> previewedPlaces() const {
        std::vector<Vec2> places;
        for (const auto& brick : spritesOf("Square3.png")) {
            // Bricks of the same colour may lie on the board, so the opacity of 80 tells the
            // preview from them.
            if (brick.opacity == 80) places.push_back(brick.position);
        }
        return places;
    }
};

TEST_F(Drag, AShapeIsLiftedClearOfTheFingerAndOntoTheScreen) {
    const struct {
        Type type;
        std::size_t slot;
        float touchY;
        Vec2 lifted;
    } cases[]{
        {Type::Column5, 0, 142, {90, 350.625f}},
        {Type::Row5, 2, 150, {337.75f, 284.125f}},
        {Type::Row5, 1, 72, {240, 206.125f}},
        {Type::LargeCornerBottomLeft, 0, 142, {85.775f, 309.25f}},
    };
    for (const auto& [type, slot, touchY, lifted] : cases) {
        resume({.tray = trayOf(type, type, type)});
        app.down({kSlotCentres[slot].x, touchY});
        app.wait(0.2f);
        EXPECT_THAT(shapeIn(slot)->position(), IsAt(lifted.x, lifted.y));
        EXPECT_EQ(shapeIn(slot)->scale(), 1);
        // There is one mark for each cell, and all the shapes tried here have five.
        EXPECT_EQ(spritesOf("BoundItemClick.png").size(), 5u);
        app.up({});
    }
}

TEST_F(Drag, OnlyAFilledSlotAndOneFingerAtATimePickUp) {
    // These touch the gap between two slots, the empty slot, and a point 71 above the first slot.
    app.tap({165, 142});
    app.tap({240, 142});
    app.tap({90, 213});
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    hold(0, {4, 4});
    app.down({390, 142}, 1);
    app.up({390, 142}, 1);
    EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/click_brick.wav"));
    EXPECT_EQ(game().score, 0);
}

TEST_F(Drag, ALongMoveCutsTheLiftShortAndAShortOneDoesNot) {
    app.down({390, 142});
    // A move of 34 leaves the lift running, while 35 ends it and puts the shape at its full height
    // at once.
    app.move({390, 176});
    EXPECT_THAT(shapeIn(2)->position(), IsAt(390, 142));
    app.move({390, 177});
    EXPECT_THAT(shapeIn(2)->position(), IsAt(337.75, 311.125));
    app.wait(0.2f);
    app.move({380, 180});
    // The shape follows the finger's change, 10 to the left and 3 up, and not its absolute
    // position.
    EXPECT_THAT(shapeIn(2)->position(), IsAt(327.75, 314.125));
    EXPECT_EQ(shapeIn(2)->scale(), 1);
}

TEST_F(Drag, ThePreviewMarksTheCellsOnlyWhereTheShapeMayLand) {
    app.down({90, 142});
    EXPECT_THAT(previewedPlaces(), IsEmpty());
    app.wait(0.2f);  // The pivot is at (79.4, 276.1), just over the full bottom row.
    // The pivot rises by 18 to 294.1, which is 0.93 pitches above row 0 and rounds to row 1. In x
    // it is 0.70 pitches from column 0, so the shape covers columns 1 and 2.
    app.move({90, 160});
    EXPECT_THAT(previewedPlaces(), ElementsAre(IsAt(92.125, 297.25), IsAt(134.375, 297.25)));
    EXPECT_EQ(spritesOf("outline_3.png").size(), 2u);
    app.move({90, 130});
    EXPECT_THAT(previewedPlaces(), IsEmpty());

    app.move({90, 160});
    app.cancel();
    EXPECT_THAT(previewedPlaces(), IsEmpty());
    EXPECT_THAT(game().board[(Cell{2, 1})], Tile{Brick{3}}) << "a cancelled touch drops like a lifted one";
    EXPECT_FALSE(showsFrame("BoundItemClick.png"));
}

TEST_F(Drag, ARefusedShapeFliesBackAndAnotherMayBeTakenAtOnce) {
    const Game before = game();
    play(0, {9, 9});
    app.down({390, 142});
    EXPECT_EQ(shapeIn(0)->position().y, 142);
    app.up({390, 142});
    EXPECT_THAT(app.takeSounds(), ElementsAre("Zirna/click_brick.wav", "Zirna/block_return.wav",
                                              "Zirna/click_brick.wav", "Zirna/block_return.wav"));
    // The shape's left cell would be free here, but its right one is taken, so it is refused as a
    // whole.
    play(0, {0, 0});
    app.wait(0.3f);
    EXPECT_EQ(game(), before);
    expectScreenShowsGame();
}

}  // namespace
}  // namespace tarvel::zirna
