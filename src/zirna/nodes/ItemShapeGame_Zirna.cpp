#include "zirna/nodes/ItemShapeGame_Zirna.h"

#include "engine/actions/Actions.h"
#include "zirna/Style.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

/// One value for each width or height, from one cell to five.
using BySize = std::array<float, 5>;

/// How much higher a tall shape is lifted, to stay clear of the finger.
constexpr BySize kLiftByHeight{10, 15, 43.125f, 42.25f, 84.5f};

/// How far a wide shape moves inwards from an outer slot, to stay on the screen at full size.
constexpr std::array<BySize, kSlotCount> kShiftByWidth{{
    {0, 0, 16.9f, 20, 47.25f},
    {0, 0, 0, 0, 0},
    {0, 0, -21.125f, -45, -52.25f},
}};

constexpr float forSize(const BySize& values, int cells) {
    return values[static_cast<std::size_t>(cells - 1)];
}

}  // namespace

void ItemShapeGame_Zirna::setPosItems() {
    for (const Cell offset : shapeOf(piece_.type).offsets()) {
        if (auto* brick = ItemBrick_Zirna::createBrick(piece_.colour)) {
            brick->setIndex(offset);
            bricks_.push_back(addChildAt(brick, toPoints(offset)));
        }
    }
}

void ItemShapeGame_Zirna::replaceTypeItemBrick(int colour) {
    piece_.colour = colour;
    for (ItemBrick_Zirna* brick : bricks_) brick->replaceTypeItemBrick(colour);
}

void ItemShapeGame_Zirna::addOutline() {
    for (ItemBrick_Zirna* brick : bricks_) brick->addOutline(piece_.colour);
}

void ItemShapeGame_Zirna::setOpacityItemShape(int opacity) {
    for (ItemBrick_Zirna* brick : bricks_) brick->setOpacity(opacity);
}

Vec2 ItemShapeGame_Zirna::setStateIdle(bool snap) {
    setLocalZ(z::kTrayShapes);
    for (ItemBrick_Zirna* brick : bricks_) brick->handleNormal();
    if (snap) {
        stopAllActions();
        setPosition(trayPlace());
        setScale(kTrayScale);
    }
    return trayPlace();
}

Vec2 ItemShapeGame_Zirna::setStateClick(float height) {
    stopAllActions();
    setLocalZ(z::kHeldShape);
    for (ItemBrick_Zirna* brick : bricks_) brick->handleClick();

    const Shape& shape = shapeOf(piece_.type);
    return {position().x + forSize(kShiftByWidth[slot_], shape.width()),
            height + kFirstCellCentre.y + 11.125f + forSize(kLiftByHeight, shape.height())};
}

void ItemShapeGame_Zirna::handleShowItem() {
    setScale(0.01f);
    run(elasticOut(scaleTo(0.75f, kTrayScale), 0.4f));
}

void ItemShapeGame_Zirna::handleShowItemTouchEnd() {
    const Vec2 place = position();
    setPosition({kScreenSize.width, 0});
    slideTo(place);
}

void ItemShapeGame_Zirna::resetStateShapeGame() {
    stopAllActions();
    setScale(kTrayScale);
    slideTo(setStateIdle(false));
}

void ItemShapeGame_Zirna::handleSetIndexItem(Cell pivot, Grid<ItemBrick_Zirna*>& grid, Node& board) {
    // It may still be dimmed, if the drop before it has only just made room.
    setOpacityItemShape(255);
    for (ItemBrick_Zirna* brick : std::exchange(bricks_, {})) {
        const Cell cell = pivot + brick->getIndex();
        brick->handleNormal();
        brick->removeFromParent();
        grid[cell] = board.addChildAt(brick, ManagerGame_Zirna::getPosWithIndex(cell), z::kBricks);
    }
}

Vec2 ItemShapeGame_Zirna::trayPlace() const {
    return kSlotCentres[slot_] - shapeOf(piece_.type).centre() * (kCellPitch * kTrayScale);
}

void ItemShapeGame_Zirna::slideTo(Vec2 target) {
    run(sineIn(moveTo(0.25f, target)));
}

}  // namespace tarvel::zirna
