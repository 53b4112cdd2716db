// Pomzo's three modes, as the menu and the popups see them: which screens each has, and which level it is on.
#pragma once

namespace tarvel {
class Scene;
}

namespace tarvel::pomzo {

struct Mode {
    /// Its flag in ManagerGame_Pomzo.
    bool* isChosen;
    Scene* (*playScene)();
    void (*clearPlayScene)();

    // None in a mode without levels.
    Scene* (*levelSelect)() = nullptr;
    int* level = nullptr;
    int levelCount = 0;

    bool hasNextLevel() const { return level && *level + 1 < levelCount; }
};

extern const Mode kClassicMode;
extern const Mode kSurvivalMode;
extern const Mode kActionMode;

/// None while the menu is showing.
const Mode* currentMode();

}  // namespace tarvel::pomzo
