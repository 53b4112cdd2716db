/*
 * Shows a piece as one node with two bricks, turning the node as a whole while the faces turn back
 * against it. piece_ holds the angle the node is at or is turning to. Taps, lifts and returns all
 * begin with settle, so each starts from a known size and angle whatever it interrupts.
 */
#include "fusa/view/ItemShapeGame_Fusa.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "fusa/AssetNames.h"
#include "fusa/rules/ManagerGame_Fusa.h"

namespace tarvel::fusa {
namespace {

constexpr float kHalfCell = ManagerGame_Fusa::kCellPitch / 2;
/// From the finger to the lower edge of a lifted piece.
constexpr float kLift = 69;

}  // namespace

ItemShapeGame_Fusa* ItemShapeGame_Fusa::createItem(Vec2 home) {
    auto* shape = make<ItemShapeGame_Fusa>();
    shape->posInitial = home;
    shape->itemBrick_1 = shape->addChild(ItemBrick_Fusa::createItem());
    shape->itemBrick_2 = shape->addChildAt(ItemBrick_Fusa::createItem(), {kHalfCell, 0});
    return shape;
}

// A single uses only the first brick, centred on the node; a pair has one brick on each side of
// the centre.
void ItemShapeGame_Fusa::setValueTypeItemShape(const Piece& piece) {
    piece_ = piece;
    itemBrick_1->setX(piece.isPair() ? -kHalfCell : 0);
    itemBrick_1->replaceTypeItemBrick(piece.valueFromBrick_1);
    itemBrick_2->replaceTypeItemBrick(piece.valueFromBrick_2);
    itemBrick_2->setVisible(piece.isPair());
    itemBrick_1->setRotationPointBlack(0);
    itemBrick_2->setRotationPointBlack(0);
    setAngleItemShape(piece.angleItemShape);

    settle();
    setPosition(posInitial);
    setVisible(true);
    // Has to follow settle, which sets the scale to 1.
    setScale(0);
}

void ItemShapeGame_Fusa::handleShowItemShape() {
    run(scaleTo(0.1f, 1));
}

// Records the angle and turns the faces only; the node's own rotation is left to settle or to the
// caller's action.
void ItemShapeGame_Fusa::setAngleItemShape(int angle) {
    piece_.angleItemShape = angle;
    itemBrick_1->handleRotationPointBlack(static_cast<float>(angle));
    itemBrick_2->handleRotationPointBlack(static_cast<float>(angle));
}

void ItemShapeGame_Fusa::handleRotateItem() {
    if (!piece_.isPair() || !isCanRotate) return;

    // A tap can catch the piece on its way home.
    settle();
    setPosition(posInitial);

    // Has to follow settle, which sets it to true. Until the turn ends or is cut short, further
    // taps are ignored.
    isCanRotate = false;
    setAngleItemShape(piece_.turned().angleItemShape);
    run(sequence(rotateTo(ItemBrick_Fusa::kTurnSeconds, static_cast<float>(piece_.angleItemShape)),
                 call([this] { finishedRotatation(); })));
    audio().playEffect(kSoundRotate);
}

// Only ever raises the piece. For a touch at y 100 the centre goes to at least 169 plus half the
// piece's height, which is a whole pitch for an upright pair.
void ItemShapeGame_Fusa::setStateClick(Vec2 touchStart) {
    const float halfHeight = piece_.isUpright() ? 2 * kHalfCell : kHalfCell;
    settle();
    setY(std::max(position().y, touchStart.y + kLift + halfHeight));
}

void ItemShapeGame_Fusa::setStateIdle() {
    settle();
    run(moveTo(0.1f, posInitial));
    audio().playEffect(kSoundReturn);
}

void ItemShapeGame_Fusa::handleItemShapeOnBoard() {
    setVisible(false);
    audio().playEffect(kSoundPlace);
}

// A turn cut short jumps to its final angle, because piece_ already has it. Stopping the actions
// also drops the callback that would allow the next turn, so that is done here.
void ItemShapeGame_Fusa::settle() {
    stopAllActions();
    setScale(1);
    setRotation(static_cast<float>(piece_.angleItemShape));
    isCanRotate = true;
}

}  // namespace tarvel::fusa
