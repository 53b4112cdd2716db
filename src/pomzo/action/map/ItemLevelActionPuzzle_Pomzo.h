// One stop on the trail of the level map.
#pragma once

#include "pomzo/menu/LevelItem.h"

namespace tarvel::pomzo {

// Feeds the shared level button its pictures, number places and three star places through kLook,
// and shows it at half size. The stars form a fan: the outer two tilt by 45 either way, while the
// middle one stands upright and higher, at 113 against 101.3.
class ItemLevelActionPuzzle_Pomzo : public LevelItem {
public:
    /// `index` is counted from 0.
    static ItemLevelActionPuzzle_Pomzo* createEntity(LevelSelect* owner, int index) {
        return make<ItemLevelActionPuzzle_Pomzo>(owner, index);
    }

    ItemLevelActionPuzzle_Pomzo(LevelSelect* owner, int index) : LevelItem(kLook, owner, index) {
        setScale(0.5f);
    }

private:
    static constexpr Look kLook{
        .lockedFrame = "item_puzzle_disable.png",
        .openFrame = "item_puzzle_enable.png",
        .starFrame = "star_item_puzzle.png",
        .numberSize = 26,
        .lockedNumber = {0, 10},
        .openNumber = {49, 55},
        .stars = {{{{11.8f, 101.3f}, -45}, {{52.8f, 113}, 0}, {{93.8f, 101.3f}, 45}}}};

    float starScale(const Node& star) const override { return star.scaleForWidth(150); }
};

}  // namespace tarvel::pomzo
