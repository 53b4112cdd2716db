// What the tutorial and both modes have in common: a game shown as bricks and tray shapes, and the dragging
// of a shape from the tray onto the board.
#pragma once

#include "engine/scene/Layer.h"
#include "zirna/nodes/ItemShapeGame_Zirna.h"

namespace tarvel::zirna {

class BoardScene_Zirna : public Layer {
public:
    const Game& game() const { return game_; }

protected:
    /// How a shape flies between the tray and the finger.
    struct Flight {
        /// Seconds for each 100 points of the way.
        float liftPace;
        float returnPace;
        /// The finger need not wait for a flight: a long move cuts the lift short, and a shape on its way
        /// back may be picked up again.
        bool isInterruptible;
    };

    explicit BoardScene_Zirna(Flight flight) : flight_(flight) {}

    /// Adds the nodes for the bricks of the game, which are not shown yet.
    void showBricks();
    /// The same for the pieces of its tray, which spring up.
    void showOffer();
    /// Adds the node for the piece of one slot, at rest.
    ItemShapeGame_Zirna* addTrayShape(std::size_t slot);

    ItemShapeGame_Zirna* heldShape() const { return held_; }
    /// Where the held shape's pivot would land now, if the shape may be dropped.
    std::optional<Cell> landingCell() const;

    // The course of a drag, for the screens to join in.
    virtual bool allowsPickUp() const { return true; }
    virtual bool allowsDropAt(Cell /*pivot*/) const { return true; }
    virtual void onPickedUp() {}
    virtual void onHeldShapeMoved() {}
    /// The finger has lifted; one of the next two follows.
    virtual void onReleased() {}
    virtual void onReturned() {}
    /// The bricks have landed and their lines are vanishing.
    virtual void onDropped(const Drop& drop) = 0;

    void onEnter() override;

    Game game_;
    /// The node on each occupied cell. One that is vanishing has left the grid.
    Grid<ItemBrick_Zirna*> bricks_;
    std::array<ItemShapeGame_Zirna*, kSlotCount> trayShapes_{};

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { handleTouchMove(toLocal(touch.position)); }
    void onTouchEnded(const Touch& /*touch*/) override { handleTouchEnd(); }
    void onTouchCancelled(const Touch& /*touch*/) override { handleTouchEnd(); }

    void initItemBrick(Cell cell, int colour);
    ItemShapeGame_Zirna* trayShapeAt(Vec2 point) const;
    void handleTouchMove(Vec2 point);
    void handleTouchEnd();
    void handleMoveCurrentItemShape(Vec2 target, bool back);
    void finishedMoveClick();
    void dropHeldShape(Cell pivot);
    void returnHeldShape();

    Flight flight_;
    /// None unless a finger is dragging it.
    ItemShapeGame_Zirna* held_ = nullptr;
    /// A shape is on a flight that the finger has to wait for.
    bool isFlying_ = false;
    Vec2 touchStart_;
    Vec2 lastTouch_;
    Vec2 liftTarget_;
};

}  // namespace tarvel::zirna
