/*
 * Carries a piece from the player's touch to the end of its move. A touch near the piece's home
 * makes a grip_, which ends as a tap or as a drop; a drop that the subclass accepts comes back as
 * a Move, whose steps are all queued at once with their own delays. isHandleCombine shuts out new
 * touches from then on, until handleShowItemShape offers the next piece. initBoardScene must run
 * first, because it creates the nodes that the rest uses.
 */
#include "fusa/BoardScene_Fusa.h"

#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "engine/scene/ColorLayer.h"
#include "fusa/AssetNames.h"
#include "fusa/Progress.h"

namespace tarvel::fusa {
namespace {

/// A finger that strays no further than this along either axis is tapping.
constexpr float kTapSlop = 6;

void playSoundCombine() {
    audio().playEffect(kSoundCombine);
}

}  // namespace

void BoardScene_Fusa::initBoardScene(const Look& look) {
    addBackground(look.background);
    addChild(ColorLayer::create(kBlack.withAlpha(look.veil)), -1);
    scoreBoard.addTo(*this, look.score, Progress::bestScore());
    boardView.addTo(*this, look.board);

    itemShapeGame = addChild(ItemShapeGame_Fusa::createItem(kPieceHome), look.pieceZ);
    spriteRotation = addChildAt(Sprite::fromFrame("bgRotation.png"), kPieceHome, look.pieceZ - 1);
    spriteRotation->setScale(0.82f);
    spriteRotation->run(repeatForever(rotateBy(11.5f, 360)));
}

void BoardScene_Fusa::onEnter() {
    Screen_Fusa::onEnter();
    listenToTouches(-10);
}

void BoardScene_Fusa::handleShowItemShape(const Piece& piece) {
    // Dropping the grip makes the later events of a finger that is still down count for nothing,
    // so it cannot drag the new piece.
    letGo();
    itemShapeGame->setValueTypeItemShape(piece);
    itemShapeGame->handleShowItemShape();
    spriteRotation->setVisible(piece.isPair());
    isHandleCombine = false;
}

bool BoardScene_Fusa::onTouchBegan(const Touch& touch) {
    if (grip_ || isHandleCombine || !rectTouchShape.contains(touch.position)) return false;
    grip_ = Grip{touch.id, touch.position, touch.position};
    return true;
}

void BoardScene_Fusa::onTouchMoved(const Touch& touch) {
    if (!isTouchShape(touch)) return;
    // The last position is kept up to date even while the piece may not be dragged, so `step`
    // covers one event only.
    const Vec2 step = touch.position - std::exchange(grip_->lastPosition, touch.position);
    const Vec2 way = touch.position - grip_->posTouchBegan;
    const bool wasDragging = grip_->isMoveShape;
    // The mark stays once it is set. A finger 6 points away still taps, one 7 points away drags,
    // and coming back to the start does not make it a tap again. It is set even if canDrag()
    // refuses, and then the release does nothing.
    if (std::abs(way.x) > kTapSlop || std::abs(way.y) > kTapSlop) grip_->isMoveShape = true;
    if (!grip_->isMoveShape || !canDrag()) return;

    if (wasDragging) {
        itemShapeGame->setPosition(itemShapeGame->position() + step);
    } else {
        itemShapeGame->setStateClick(grip_->posTouchBegan);
        spriteRotation->setVisible(false);
        onPieceLifted();
    }
    handleShowHideTileBgOver();
}

void BoardScene_Fusa::handleTouchEnd(const Touch& touch) {
    if (!isTouchShape(touch)) return;
    // Read before letGo, which destroys the grip.
    const bool dragged = grip_->isMoveShape;
    letGo();
    if (!dragged) {
        onPieceTapped();
    } else if (canDrag()) {
        dropPiece();
    }
}

void BoardScene_Fusa::letGo() {
    grip_.reset();
    boardView.showPreviews({});
}

std::optional<Cell> BoardScene_Fusa::landingCell() const {
    return checkPosValidtion(board(), itemShapeGame->piece(), itemShapeGame->position());
}

void BoardScene_Fusa::handleShowHideTileBgOver() {
    const auto cell = landingCell();
    boardView.showPreviews(cell ? itemShapeGame->piece().bricksAt(*cell) : std::vector<Brick>{});
}

void BoardScene_Fusa::dropPiece() {
    const auto cell = landingCell();
    // No fitting cell and a drop that the subclass refuses end alike: the piece goes home.
    if (auto move = cell ? onPieceDropped(*cell) : std::nullopt) {
        playMove(std::move(*move));
        return;
    }
    itemShapeGame->setStateIdle();
    spriteRotation->setVisible(itemShapeGame->piece().isPair());
    onPieceReturned();
}

void BoardScene_Fusa::playMove(Move move) {
    // The move is kept in a member because endMove needs it after this call has returned. Touches
    // stay blocked meanwhile, so no second drop can replace it.
    move_ = std::move(move);
    isHandleCombine = true;
    itemShapeGame->handleItemShapeOnBoard();
    for (const Brick brick : move_.arrItemPlaced) boardView.brickAt(brick.cell).showNowItem(brick.value);
    for (const ChainStep& step : move_.steps) playStep(step);

    if (move_.steps.empty()) {
        endMove();
    } else {
        scheduleOnce(&BoardScene_Fusa::endMove, move_.duration());
    }
}

void BoardScene_Fusa::playStep(const ChainStep& step) {
    for (const Slide& slide : step.slides) {
        boardView.brickAt(slide.from).moveCombine(step.start, slide.arrIndexBoardCombine);
    }
    // An exploding step only slides its bricks here. Its blast and points are left to onMoveEnded,
    // and there is no grown brick to show.
    if (step.explodes()) return;

    playSoundCombineBefore(step.end);
    // The callback copies the target and the points, so it does not depend on `step` when it runs
    // at the step's end.
    run(sequence(delay(step.end), call([this, grown = step.target, points = step.points()] {
                     boardView.brickAt(grown.cell).replaceTypeItemBrick(grown.value);
                     scoreBoard.setNumberAddScore(points);
                 })));
}

void BoardScene_Fusa::playSoundCombineBefore(float stepEnd) {
    // Half a beat early: a step that ends after 2 beats chimes at 1.5.
    run(sequence(delay(stepEnd - kBeat / 2), call(playSoundCombine)));
}

}  // namespace tarvel::fusa
