// The faint copy of the held shape that marks the cells it would take.
#pragma once

#include "zirna/nodes/ItemShapeGame_Zirna.h"

namespace tarvel::zirna {

class LandingPreview {
public:
    /// Adds a hidden ghost of every kind to the layer, so that a pick-up has nothing to build.
    void initInitialTemplateItem(Node& layer, Random& random);

    /// Takes on the shape's kind and colour. The preview must be hidden.
    void copy(const ItemShapeGame_Zirna& shape);

    /// Shows it with its pivot on the cell, or hides it when there is none.
    void handleItemShapeFollow(std::optional<Cell> pivot);
    void hide() { handleItemShapeFollow(std::nullopt); }

private:
    ItemShapeGame_Zirna* getItemShapeFollow() const { return ghosts_[static_cast<std::size_t>(type_)]; }

    std::vector<ItemShapeGame_Zirna*> ghosts_;
    typeItemShapeGame type_ = typeItemShapeGame::Single;
};

}  // namespace tarvel::zirna
