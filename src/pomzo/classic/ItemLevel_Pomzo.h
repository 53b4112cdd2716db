// One button of the classic level select.
#pragma once

#include "pomzo/menu/LevelItem.h"

namespace tarvel::pomzo {

// Gives LevelItem the classic look, with its frames, number places and star places, while the base
// class does the rest.
class ItemLevel_Pomzo : public LevelItem {
public:
    /// `number` is the one shown, from 1.
    static ItemLevel_Pomzo* createEntity(LevelSelect* scene, int number) {
        return make<ItemLevel_Pomzo>(scene, number);
    }

    // The base takes the level counted from 0, so the button that shows 1 stands for level 0.
    ItemLevel_Pomzo(LevelSelect* scene, int number) : LevelItem(kLook, scene, number - 1) {
        setScale(0.79787236f);
    }

private:
    // Static, so it exists before the base constructor takes it.
    static constexpr Look kLook{.lockedFrame = "lock_level.png",
                                .openFrame = "unlock_level.png",
                                .starFrame = "star_level.png",
                                .numberSize = 29,
                                .lockedNumber = {0, 7},
                                .openNumber = {46.8f, 55},
                                .stars = {{{{24.2f, 30.3f}}, {{46.8f, 26.3f}}, {{70.5f, 30.3f}}}}};

    float starScale(const Node& /*star*/) const override { return 0.55f; }
};

}  // namespace tarvel::pomzo
