/*
 * Runs the drag of a shape from the tray to the board and keeps the nodes in step with the game. A
 * touch lifts a shape into held_, moves shift it, and the release either drops it through game_ or
 * sends it back. trayShapes_ and bricks_ hold the nodes for the tray and the board, and a drop
 * updates both after the game itself. While isFlying_ is set, the flight moves the shape and no
 * new pick-up starts.
 */
#include "zirna/scenes/BoardScene_Zirna.h"

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "zirna/Style.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr Size kSlotTouchArea{140, 140};

/// A finger that travels this far during the lift takes the shape over at once.
constexpr float kTakeOverDistance = 35;

const char* soundOf(const Drop& drop) {
    if (drop.clear.lines == 0) return sound::kLand;
    return drop.clear.lines == 1 ? sound::kOneLine : sound::kLines;
}

}  // namespace

void BoardScene_Zirna::onEnter() {
    listenToTouches(priority::kDrag);
}

void BoardScene_Zirna::showBricks() {
    for (const Cell cell : kAllCells) {
        if (const auto* brick = std::get_if<Brick>(&game_.board[cell])) initItemBrick(cell, brick->colour);
    }
}

void BoardScene_Zirna::initItemBrick(Cell cell, int colour) {
    if (auto* brick = ItemBrick_Zirna::createBrick(colour)) {
        bricks_[cell] = addChildAt(brick, ManagerGame_Zirna::getPosWithIndex(cell), z::kBricks);
    }
}

void BoardScene_Zirna::showOffer() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (game_.tray[slot]) addTrayShape(slot)->handleShowItem();
    }
}

ItemShapeGame_Zirna* BoardScene_Zirna::addTrayShape(std::size_t slot) {
    auto* shape = ItemShapeGame_Zirna::createItem(*game_.tray[slot]);
    shape->setIndexItemShapeGame(slot);
    shape->setStateIdle(true);
    trayShapes_[slot] = addChild(shape);
    return shape;
}

ItemShapeGame_Zirna* BoardScene_Zirna::trayShapeAt(Vec2 point) const {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // A touch on an emptied slot gives null too, so nothing is picked up.
        if (Rect::around(kSlotCentres[slot], kSlotTouchArea).contains(point)) return trayShapes_[slot];
    }
    return nullptr;
}

std::optional<Cell> BoardScene_Zirna::landingCell() const {
    if (!game_.board.checkPosValidtion(held_->getTypeItemGame(), held_->position())) return std::nullopt;
    // The rounded cell can be relied on only once the position is known to be on the board.
    const Cell pivot = ManagerGame_Zirna::getIndexWithPos(held_->position());
    return allowsDropAt(pivot) ? std::optional(pivot) : std::nullopt;
}

bool BoardScene_Zirna::onTouchBegan(const Touch& touch) {
    if (held_ || isFlying_ || !allowsPickUp()) return false;
    const Vec2 point = toLocal(touch.position);
    held_ = trayShapeAt(point);
    if (!held_) return false;

    for (ItemShapeGame_Zirna* shape : trayShapes_) {
        // An interruptible return may still be under way for another shape; this puts it straight
        // back.
        if (shape && shape != held_) shape->setStateIdle(true);
    }
    touchStart_ = lastTouch_ = point;
    liftTarget_ = held_->setStateClick(point.y - kTrayY);
    handleMoveCurrentItemShape(liftTarget_, false);
    audio().playEffect(sound::kPickUp);
    onPickedUp();
    return true;
}

void BoardScene_Zirna::handleTouchMove(Vec2 point) {
    // lastTouch_ is updated even during a flight, so travel made meanwhile causes no jump when
    // dragging starts.
    const Vec2 step = point - std::exchange(lastTouch_, point);
    if (!isFlying_) {
        held_->setPosition(held_->position() + step);
    } else if (flight_.isInterruptible && distance(point, touchStart_) >= kTakeOverDistance) {
        isFlying_ = false;
        held_->stopAllActions();
        // The whole travel since the touch began counts: a finger 40 points to the right puts the
        // shape 40 points right of its lift target. The scale is set as well, because stopping the
        // actions cut its growth short.
        held_->setPosition(liftTarget_ + (point - touchStart_));
        held_->setScale(1);
    } else {
        return;
    }
    onHeldShapeMoved();
}

void BoardScene_Zirna::handleTouchEnd() {
    // A release in mid-lift is judged by where the shape is at that moment.
    isFlying_ = false;
    onReleased();
    if (const std::optional<Cell> pivot = landingCell()) {
        dropHeldShape(*pivot);
    } else {
        returnHeldShape();
    }
}

void BoardScene_Zirna::handleMoveCurrentItemShape(Vec2 target, bool back) {
    const float pace = back ? flight_.returnPace : flight_.liftPace;
    // The pace is in seconds per 100 points: 250 points at 0.2 take half a second.
    const float seconds = distance(held_->position(), target) / 100 * pace;
    // A lift always counts as a flight; a return does so only when it may not be interrupted.
    isFlying_ = !back || !flight_.isInterruptible;

    Action* flight = moveTo(seconds, target);
    if (isFlying_) flight = sequence(flight, call([this] { finishedMoveClick(); }));
    held_->stopAllActions();
    held_->run(flight);
    held_->run(scaleTo(seconds, back ? kTrayScale : 1));
}

void BoardScene_Zirna::finishedMoveClick() {
    isFlying_ = false;
    // After a return held_ is already null, so only a finished lift reports a move.
    if (held_) onHeldShapeMoved();
}

void BoardScene_Zirna::dropHeldShape(Cell pivot) {
    ItemShapeGame_Zirna* shape = std::exchange(held_, nullptr);
    const std::size_t slot = shape->getIndexItemShapeGame();
    const Drop drop = game_.drop(slot, pivot);

    trayShapes_[slot] = nullptr;
    // The new bricks must be in bricks_ before the loop below, which may take some of them away
    // again.
    shape->handleSetIndexItem(pivot, bricks_, *this);
    shape->removeFromParent();
    for (const auto& [cell, rippleStep] : drop.clear.cells) {
        if (auto* brick = std::exchange(bricks_[cell], nullptr)) brick->handleDestoyBrick(rippleStep);
    }
    audio().playEffect(soundOf(drop));
    onDropped(drop);
}

void BoardScene_Zirna::returnHeldShape() {
    handleMoveCurrentItemShape(held_->setStateIdle(false), true);
    // Cleared only now, because the move above works on held_.
    held_ = nullptr;
    audio().playEffect(sound::kReturn);
    onReturned();
}

}  // namespace tarvel::zirna
