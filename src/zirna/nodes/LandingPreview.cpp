/*
 * Marks the landing place with one ghost per kind, all built up front. The catalogue comes in the
 * order of the kinds, so a kind's number is also its index in the list. After that, copy only
 * selects and recolours a ghost, and each move shows, shifts or hides it.
 */
#include "zirna/nodes/LandingPreview.h"

#include "zirna/Style.h"
#include "zirna/rules/ManagerGame_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr int kGhostOpacity = 80;

}  // namespace

void LandingPreview::initInitialTemplateItem(Node& layer, Random& random) {
    // None of these colours is ever seen, but what a seed deals depends on their being drawn.
    for (const Piece& model : drawCatalogue(random)) {
        auto* ghost = ItemShapeGame_Zirna::createItem(drawPiece(model.type, random));
        ghost->setOpacityItemShape(kGhostOpacity);
        ghost->addOutline();
        ghost->setVisible(false);
        ghosts_.push_back(layer.addChildAt(ghost, kOffScreen, z::kOverCells));
    }
}

// Only the selection changes here, so a ghost of the former kind that was still showing would stay
// on screen.
void LandingPreview::copy(const ItemShapeGame_Zirna& shape) {
    type_ = shape.getTypeItemGame();
    getItemShapeFollow()->replaceTypeItemBrick(shape.getIndexTypeItemBrick());
}

void LandingPreview::handleItemShapeFollow(std::optional<Cell> pivot) {
    ItemShapeGame_Zirna* ghost = getItemShapeFollow();
    ghost->setVisible(pivot.has_value());
    ghost->setPosition(pivot ? ManagerGame_Zirna::getPosWithIndex(*pivot) : kOffScreen);
}

}  // namespace tarvel::zirna
