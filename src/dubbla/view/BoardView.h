// The board on the screen. It makes one tile for each cell and keeps them for the whole game: a move only
// swaps them between cells.
#pragma once

#include <vector>

#include "dubbla/view/CardSprite_Dubbla.h"

namespace tarvel::dubbla {

class BoardView {
public:
    /// Lays out the tray and the tiles, once. They belong to the layer.
    void addTo(Node& layer, const Board& board);

    CardSprite_Dubbla* cardAt(Cell cell) const { return arrCardSprite[cell]; }

    /// Shows the board at once.
    void show(const Board& board);

    /// Starts the slides that lead to `result`, and returns the seconds that the longest takes. The tiles
    /// must be at rest, and keep their old looks until they are put to rest again.
    float slide(const std::vector<Slide>& slides, const Board& result);

    /// Puts every tile to rest. Pops play to their end.
    void resetTotalPosCard();
    /// The same, with every animation cut short.
    void resetPosActionCard();

private:
    void addCell(Node& layer, Cell cell);
    void takeExponents(const Board& board);

    Grid<CardSprite_Dubbla*> arrCardSprite;
    std::vector<CardSprite_Dubbla*> cards_;
};

}  // namespace tarvel::dubbla
