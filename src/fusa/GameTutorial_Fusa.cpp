/*
 * Leads the player through the entries of kSteps on a board that lasts from one drop to the next.
 * initStepTutorial offers a piece, masks all but its target and starts the hand; taps count until
 * the angle is right, and drops count only on the target cell. onMoveEnded then goes on to the
 * next step, or, after an explosion, finishes the tutorial and fades to the game. The explosion is
 * the only way out, so the data must bring it about in the last step and not before.
 */
#include "fusa/GameTutorial_Fusa.h"

#include <array>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "fusa/AssetNames.h"
#include "fusa/GameScene_Fusa.h"
#include "fusa/Progress.h"
#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

// Laid out to suit kSteps: the first drop puts a 2 on (2, 2), next to the 2 on (2, 3), which
// touches the one on (3, 3). Later steps build on what earlier drops leave behind, so a change to
// a brick, an offer or a target means tracing all the steps again.
constexpr Brick kPresetBoard[] = {
    {{2, 3}, 2}, {{3, 3}, 2}, {{2, 0}, 3}, {{3, 0}, 3},     {{1, 0}, 0},     {{0, 1}, 0},
    {{0, 2}, 0}, {{4, 0}, 4}, {{4, 1}, 4}, {{1, 2}, kBomb}, {{1, 3}, kBomb},
};

struct Step {
    Piece offered;
    /// The drop that is asked for: the piece's angle and the cell of its first brick.
    int angle;
    Cell target;
    /// What the masks leave open, and the picture that frames it.
    Rect hole;
    // Drawn at the centre of the hole, so its size has to match the hole's.
    const char* outline;
    float rightMaskWidth;
    float handSeconds;
};

// The third pair is offered without the 90 that the fourth passes, yet its drop asks for 90, so it
// has to be tapped first. Its first brick goes to (3, 2) and its second to the cell below, which
// is why the hole is one cell wide and two high.
constexpr std::array<Step, 4> kSteps{{
    {Piece::single(2), 0, {2, 2}, {192, 438, 288, 532}, "tut_target_single.png", 193, 1.25f},
    {Piece::pair(0, 3), 0, {1, 1}, {112, 358, 288, 452}, "tut_target_across.png", 193, 1},
    {Piece::pair(5, 4), 90, {3, 2}, {272, 358, 368, 532}, "tut_target_upright.png", 273, 1},
    {Piece::pair(5, 2, 90), 90, {2, 2}, {192, 358, 288, 532}, "tut_target_upright.png", 193, 1},
}};

constexpr int kStripZ = 1;
constexpr int kMaskZ = 2;

// The hand rests at (240, 145), which puts its fingertip at (240, 175), on the piece.
constexpr Vec2 kHandStart = BoardScene_Fusa::kPieceHome - Vec2{0, 40};
/// From the middle of the hand to its fingertip.
constexpr Vec2 kFingertip{0, 30};

}  // namespace

Scene* GameTutorial_Fusa::createScene() {
    GameTutorial_Fusa* layer = createGameTutorial();
    layer->initScene();
    return Scene::with(layer);
}

void GameTutorial_Fusa::initScene() {
    initBoardScene({
        .background = kTableBackground,
        .veil = 150,
        .score = {.cupZ = -3,
                  .numbersZ = -3,
                  .gainZ = -3,
                  .gap = 40,
                  .riseSeconds = 0.5f,
                  .fadeSeconds = 0.75f,
                  .countDelay = 0.25f},
        .board = {.brickZ = 1, .previewZ = 1, .previewTint = {89, 87, 87}},
        .pieceZ = 3,
    });
    // The guides must exist before initStepTutorial, which moves the hand and hides the label.
    addGuides();
    for (const Brick brick : kPresetBoard) initItemTutorial(brick);
    initStepTutorial();
}

void GameTutorial_Fusa::initItemTutorial(Brick brick) {
    // The rules read board_ and the player sees boardView, so a brick has to go into both.
    board_.put(brick);
    boardView.brickAt(brick.cell).showNowItem(brick.value);
}

void GameTutorial_Fusa::addGuides() {
    Sprite* rest = addChildAt(Sprite::fromFrame(kSquareFrame), kPieceHome);
    rest->setColor(BoardView::kCellTint);
    rest->setScale(1.15f);
    addChild(ColorLayer::create(kBlack.withAlpha(235), {kScreenSize.width, 288}), kStripZ);
    addChild(Sprite::fromFrame("tut_light.png"), kStripZ)->setAnchor({0, 0});

    spriteHand = addChild(Sprite::fromFrame("tut_down.png"), 101);
    labelTap = addChildAt(Label::create("Tap!", kFont, 29), kPieceHome + Vec2{0, 58}, 100);
    labelTap->setTextBox({200, 200});
}

void GameTutorial_Fusa::initStepTutorial() {
    const Step& step = kSteps[indexStepTutorial];
    handleShowItemShape(step.offered);
    maskAllBut(step.hole, step.rightMaskWidth);
    // The outline joins the masks, so that the next step removes it with them. It is added after
    // maskAllBut, which empties the list first.
    arrLayerMask.push_back(addChildAt(Sprite::fromFrame(step.outline), step.hole.centre(), kMaskZ));
    handleHandTutorial();
}

// Lays four areas around the hole that touch but do not overlap, since a double layer would look
// darker. For the first hole, 192 to 288 across and 438 to 532 up, they are the full width below
// 438 and above 532, and between those heights 0 to 192 and 288 to 481.
void GameTutorial_Fusa::maskAllBut(const Rect& hole, float rightWidth) {
    for (Node* mask : std::exchange(arrLayerMask, {})) mask->removeFromParent();
    for (const Rect& area :
         {Rect{0, ManagerGame_Fusa::kBoardArea.bottom, kScreenSize.width, hole.bottom},
          Rect{0, hole.top, kScreenSize.width, hole.top + 500}, Rect{0, hole.bottom, hole.left, hole.top},
          Rect{hole.right, hole.bottom, hole.right + rightWidth, hole.top}}) {
        ColorLayer* mask = ColorLayer::create(kBlack.withAlpha(140), {area.width(), area.height()});
        arrLayerMask.push_back(addChildAt(mask, {area.left, area.bottom}, kMaskZ));
    }
}

void GameTutorial_Fusa::handleHandTutorial() {
    // The old loops run forever, so they must stop before new ones start. Place, scale and
    // visibility are reset as well, because a loop may stop halfway and lifting the piece hides
    // the hand.
    spriteHand->stopAllActions();
    spriteHand->setPosition(kHandStart);
    spriteHand->setScale(1);
    spriteHand->setVisible(true);
    labelTap->stopAllActions();
    labelTap->setVisible(false);
    if (!canDrag()) {
        askForTap();
        return;
    }
    const Step& step = kSteps[indexStepTutorial];
    // The fingertip, not the middle of the hand, is to reach the hole: for the third step, centred
    // on (320, 445), the hand goes to (320, 415).
    spriteHand->run(
        repeatForever(sequence(delay(0.1f), moveTo(step.handSeconds, step.hole.centre() - kFingertip),
                               delay(0.25f), moveTo(0.15f, kHandStart))));
}

void GameTutorial_Fusa::askForTap() {
    spriteHand->run(repeatForever(sequence(scaleTo(0.35f, 1.25f), scaleTo(0.35f, 1))));
    labelTap->setVisible(true);
    // Both loops last 0.75 seconds and jump back in no time, so the label rises and fades in step.
    labelTap->run(repeatForever(sequence(moveBy(0.75f, {0, 6.5f}), moveBy(0, {0, -6.5f}))));
    labelTap->run(repeatForever(sequence(fadeTo(0.75f, 200), fadeTo(0, 255))));
}

bool GameTutorial_Fusa::canDrag() const {
    return itemShapeGame->piece().angleItemShape == kSteps[indexStepTutorial].angle;
}

void GameTutorial_Fusa::onPieceTapped() {
    // Once the angle is right further taps are ignored, so the player cannot turn the piece past
    // it.
    if (canDrag()) return;
    itemShapeGame->handleRotateItem();
    handleHandTutorial();
}

std::optional<Move> GameTutorial_Fusa::onPieceDropped(Cell cell) {
    // An empty result sends the piece home, and onPieceReturned starts the hand again.
    if (cell != kSteps[indexStepTutorial].target) return std::nullopt;
    Move move = handleCombineItem(board_, itemShapeGame->piece().bricksAt(cell));
    // Here the bombs chime like any other group, to show that they combine in the same way.
    if (move.explosion) playSoundCombineBefore(move.duration());
    return move;
}

void GameTutorial_Fusa::onMoveEnded(const Move& move) {
    if (move.explosion) {
        boardView.handleExplodeBomb(*move.explosion);
        scheduleOnce(&GameTutorial_Fusa::finishedAnimateBomb, BoardView::kExplosionSeconds);
    } else {
        ++indexStepTutorial;
        initStepTutorial();
    }
}

void GameTutorial_Fusa::finishedAnimateBomb() {
    // Recorded before the fade, so the tutorial counts as done even if the player leaves during
    // it.
    Progress::finishTutorial();
    fadeToScene(GameScene_Fusa::createScene());
}

}  // namespace tarvel::fusa
