// Shows a piece: in the tray at half size, in the player's hand, or as the landing preview. The node's
// position is that of the piece's pivot.
#pragma once

#include "zirna/nodes/ItemBrick_Zirna.h"
#include "zirna/rules/Game.h"

namespace tarvel::zirna {

inline constexpr float kTrayY = 142;
inline constexpr float kTrayScale = 0.5f;
inline constexpr std::array<Vec2, kSlotCount> kSlotCentres{{{90, kTrayY}, {240, kTrayY}, {390, kTrayY}}};

class ItemShapeGame_Zirna : public Node {
public:
    static ItemShapeGame_Zirna* createItem(Piece piece) { return make<ItemShapeGame_Zirna>(piece); }

    explicit ItemShapeGame_Zirna(Piece piece) : piece_(piece) { setPosItems(); }

    typeItemShapeGame getTypeItemGame() const { return piece_.type; }

    /// The colour of its bricks.
    int getIndexTypeItemBrick() const { return piece_.colour; }
    void replaceTypeItemBrick(int colour);

    /// The tray slot that it rests in.
    std::size_t getIndexItemShapeGame() const { return slot_; }
    void setIndexItemShapeGame(std::size_t slot) { slot_ = slot; }

    void setOpacityItemShape(int opacity);
    void addOutline();

    /// Takes on the resting look and returns its place in the tray. With `snap` it jumps there.
    Vec2 setStateIdle(bool snap);
    /// Takes on the held look and returns where to lift it to, for a touch that far above the tray's middle.
    Vec2 setStateClick(float height);

    /// Springs up where it stands.
    void handleShowItem();
    /// Slides in from the screen's corner to where it stands.
    void handleShowItemTouchEnd();
    /// Slides to its place in the tray.
    void resetStateShapeGame();

    /// Hands its bricks over to the board, each on the centre of its cell, and enters them in `grid`.
    void handleSetIndexItem(Cell pivot, Grid<ItemBrick_Zirna*>& grid, Node& board);

private:
    void setPosItems();
    Vec2 trayPlace() const;
    void slideTo(Vec2 target);

    Piece piece_;
    std::size_t slot_ = 0;
    std::vector<ItemBrick_Zirna*> bricks_;
};

}  // namespace tarvel::zirna
