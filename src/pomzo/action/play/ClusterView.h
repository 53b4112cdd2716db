// The sprites of an action puzzle's cluster. It keeps one for every ball of the grid, plays what the rules
// report, and glides them all together to wherever the grid has shifted. It goes on while the board is
// paused.
#pragma once

#include <map>

#include "pomzo/action/play/ItemActionPuzzle_Pomzo.h"
#include "pomzo/action/rules/ActionGrid.h"
#include "pomzo/action/rules/ActionReport.h"

namespace tarvel::pomzo {

class ClusterView : public Node {
public:
    /// Shows the grid's balls with no shift yet. `grid` must outlive the view.
    explicit ClusterView(const ActionGrid& grid);

    void show(const ActionReport& report);

    /// From the cells to their sprites: zero unless a glide is due or under way.
    Vec2 lag() const { return {0, shownShift_ - grid_.shift()}; }
    Vec2 placeOf(Cell cell) const { return grid_.position(cell) + lag(); }
    /// Makes up the lag after `wait`. Returns the seconds that the move itself takes.
    float glide(float secondsPerRow, float wait = 0);
    /// Makes it up at once.
    void settle();

private:
    class Glide;

    void seat(ItemActionPuzzle_Pomzo* sprite, Cell cell, Item item);
    void showShift(float shift);

    const ActionGrid& grid_;
    std::map<Cell, ItemActionPuzzle_Pomzo*> sprites_;
    float shownShift_ = 0;
};

}  // namespace tarvel::pomzo
