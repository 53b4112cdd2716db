/*
 * Carries out what the screen tests have in common: it opens a saved game, drags shapes with a
 * simulated finger and compares the screen with the game's data. A drag starts at the slot's
 * centre, waits for the shape to rise, moves it over a cell and lets go. For the comparison, both
 * the visible nodes and the board are turned into sorted lists of cell numbers and looks, which
 * must be equal.
 */
#include "ZirnaTest.h"

#include <fmt/core.h>

#include "zirna/Style.h"
#include "zirna/nodes/BomberBlock_Zirna.h"

namespace tarvel::zirna {
namespace {

/// A brick's frame or a bomb's countdown, and the number of its cell.
using Sight = std::pair<int, std::string>;

Sight sightOf(const ItemBrick_Zirna& brick) {
    const int cell = ManagerGame_Zirna::getIndexWithPos(brick.position()).number();
    // A bomb carries its countdown as a label in its first child, which tells it from a plain
    // brick. The brick needs at least one child, as front() is called without a check.
    const auto* countdown = dynamic_cast<const Label*>(brick.children().front().get());
    return {cell, countdown ? countdown->text() : std::string(brick.frameName())};
}

std::vector<Sight> sightsOf(const Board& board) {
    std::vector<Sight> sights;
    // The result is compared with a sorted list, so the cells have to come in the order of their
    // numbers.
    for (const Cell cell : kAllCells) {
        if (const auto* brick = std::get_if<Brick>(&board[cell])) {
            sights.emplace_back(cell.number(), fmt::format("Square{}.png", brick->colour));
        } else if (const auto* bomb = std::get_if<Bomb>(&board[cell])) {
            sights.emplace_back(cell.number(), std::to_string(bomb->indexValueBomber));
        }
    }
    return sights;
}

}  // namespace

void ZirnaTest::resume(const Game& game, Mode mode) {
    // The game goes through the real save, so it must be one that the mode accepts: survival, for
    // example, refuses an empty slot.
    Progress(mode).keepGame(game);
    app.open(mode == Mode::Classic ? "zirna" : "zirna-survival");
    app.wait(0.8f);
}

std::vector<ItemShapeGame_Zirna*> ZirnaTest::offeredShapes() const {
    auto shapes = nodesOf<ItemShapeGame_Zirna>();
    // Landing previews are shapes of the same class and differ here by lying below the bricks.
    std::erase_if(shapes, [](const Node* shape) { return shape->localZ() < z::kBricks; });
    return shapes;
}

// Null if the slot is empty, so hold() and play() need a filled one.
ItemShapeGame_Zirna* ZirnaTest::shapeIn(std::size_t slot) const {
    const auto shapes = offeredShapes();
    const auto found = std::ranges::find(shapes, slot, &ItemShapeGame_Zirna::getIndexItemShapeGame);
    return found == shapes.end() ? nullptr : *found;
}

void ZirnaTest::hold(std::size_t slot, Cell pivot) {
    app.down(kSlotCentres[slot]);
    // Moves made while the shape rises are lost, so the lift has to end first.
    app.wait(0.2f);
    // The shape moves as far as the finger does, so the finger goes the way that the shape still
    // has to go. If the shape has risen from (240, 142) to (240, 276.125) and the cell lies at
    // (430.125, 249.5), the finger moves to (430.125, 115.375).
    finger_ = kSlotCentres[slot] + ManagerGame_Zirna::getPosWithIndex(pivot) - shapeIn(slot)->position();
    app.move(finger_);
}

void ZirnaTest::play(std::size_t slot, Cell pivot) {
    hold(slot, pivot);
    release();
}

void ZirnaTest::playAnyMove() {
    // A copy, because the drop changes the live game and the scores are compared afterwards.
    const Game before = game();
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!before.canPlay(slot)) continue;
        // canPlay() has confirmed that a place exists, so the search result can be used without
        // checking for the end.
        play(slot, *std::ranges::find_if(kAllCells, [&](Cell cell) {
                 return before.board.accepts(before.tray[slot]->type, cell);
             }));
        // A drop that did not land would leave the score as it was, and a loop that plays until
        // the game is over would never finish.
        ASSERT_GT(game().score, before.score);
        return;
    }
    FAIL() << "There is no move.";
}

void ZirnaTest::finishTutorial() {
    for (const Cell target : {Cell{4, 5}, Cell{4, 4}, Cell{4, 4}}) {
        play(1, target);
        // Gives the next step time to put its shape in the slot.
        app.wait(0.3f);
    }
    app.finishFade();
}

void ZirnaTest::expectScreenShowsGame() const {
    const auto* scene = nodeOf<BoardScene_Zirna>();
    std::vector<Sight> shown;
    for (const auto* brick : nodesOf<ItemBrick_Zirna>()) {
        // Bricks inside tray shapes have the shape as their parent, and bombs back in the pool are
        // hidden, so neither counts as being on the board.
        if (brick->parent() == scene && brick->isVisible()) shown.push_back(sightOf(*brick));
    }
    std::ranges::sort(shown);
    EXPECT_EQ(shown, sightsOf(game().board));

    Tray tray;
    for (const auto* shape : offeredShapes()) {
        const std::size_t slot = shape->getIndexItemShapeGame();
        const Piece piece{shape->getTypeItemGame(), shape->getIndexTypeItemBrick()};
        // exchange returns what the slot held before, which must be nothing.
        EXPECT_FALSE(std::exchange(tray[slot], piece)) << "two shapes in slot " << slot;
        // The shape's own position need not be its middle, so the box around all its bricks is
        // measured. The slots' centres lie at 90, 240 and 390 across.
        Rect box = shape->children().front()->boundingBox();
        for (const Node* brick : shape->children()) box = box.united(brick->boundingBox());
        EXPECT_THAT(shape->toScreen(box.centre()), IsAt(90 + 150 * slot, 142));
        EXPECT_EQ(shape->scale(), 0.5f);
    }
    EXPECT_EQ(tray, game().tray);
}

void ZirnaTest::expectAfter(float seconds, const std::function<bool()>& happened) {
    const int due = static_cast<int>(std::lround(seconds * 60));
    int frames = 0;
    // Stops at three frames past the due one, which is already a failure, so a condition that
    // never comes true cannot hang the test. For 0.27 seconds the due frame is 16, and 14 to 18
    // pass; being too early fails as well.
    for (; !happened() && frames <= due + 2; ++frames) app.frames(1);
    EXPECT_NEAR(frames, due, 2);
}

}  // namespace tarvel::zirna
