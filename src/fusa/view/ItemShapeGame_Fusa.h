// The piece in hand as the player sees it: it waits at its home, turns on a tap and is lifted for a drag.
#pragma once

#include "fusa/rules/Piece.h"
#include "fusa/view/ItemBrick_Fusa.h"

namespace tarvel::fusa {

class ItemShapeGame_Fusa : public Node {
public:
    static ItemShapeGame_Fusa* createItem(Vec2 home);

    const Piece& piece() const { return piece_; }

    /// Becomes that piece at its home, too small to be seen until `handleShowItemShape` lets it grow.
    void setValueTypeItemShape(const Piece& piece);
    void handleShowItemShape();
    /// A quarter turn; nothing for a single, or while it is turning.
    void handleRotateItem();

    /// Rises clear of the finger that came down at `touchStart`.
    void setStateClick(Vec2 touchStart);
    /// Goes home after a refused drop.
    void setStateIdle();
    /// Vanishes after an accepted drop.
    void handleItemShapeOnBoard();

private:
    /// The faces turn against the angle, to end upright.
    void setAngleItemShape(int angle);
    void finishedRotatation() { isCanRotate = true; }
    /// Cuts short whatever it was doing, at full size and at its angle.
    void settle();

    Piece piece_;
    Vec2 posInitial;
    ItemBrick_Fusa* itemBrick_1 = nullptr;
    ItemBrick_Fusa* itemBrick_2 = nullptr;
    bool isCanRotate = true;
};

}  // namespace tarvel::fusa
