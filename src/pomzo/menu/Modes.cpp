/*
 * Ties each mode to its flag, its scenes and its level counter, so that the menu and level selects
 * need no code of their own per mode. The tables hold pointers into ManagerGame_Pomzo, so a level
 * read through them is the current one.
 */
#include "pomzo/menu/Modes.h"

#include "pomzo/action/map/LevelSceneActionPuzzle_Pomzo.h"
#include "pomzo/action/play/ActionPuzzleScene_Pomzo.h"
#include "pomzo/classic/LevelScene_Pomzo.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/grid/GameScene_Pomzo.h"

namespace tarvel::pomzo {

// constinit has the table filled in at compile time, so it is ready even for code that runs during
// static initialisation.
constinit const Mode kClassicMode{.isChosen = &ManagerGame_Pomzo::isPuzzleGame,
                                  .playScene = GameScene_Pomzo::createScene,
                                  .clearPlayScene = GameScene_Pomzo::clearInstance,
                                  .levelSelect = LevelScene_Pomzo::scene,
                                  .level = &ManagerGame_Pomzo::mLevelGamePlay,
                                  .levelCount = kClassicLevelCount};

// With no levelSelect the menu goes straight to play, and with no level hasNextLevel is false.
constinit const Mode kSurvivalMode{.isChosen = &ManagerGame_Pomzo::isArcadeGame,
                                   .playScene = GameScene_Pomzo::createScene,
                                   .clearPlayScene = GameScene_Pomzo::clearInstance};

constinit const Mode kActionMode{.isChosen = &ManagerGame_Pomzo::isActionPuzzle,
                                 .playScene = ActionPuzzleScene_Pomzo::createScene,
                                 .clearPlayScene = ActionPuzzleScene_Pomzo::clearInstance,
                                 .levelSelect = LevelSceneActionPuzzle_Pomzo::scene,
                                 .level = &ManagerGame_Pomzo::mLevelActionPuzzle,
                                 .levelCount = kActionLevelCount};

// Relies on at most one flag being set; if several were, the first in this list would win.
const Mode* currentMode() {
    for (const Mode* mode : {&kClassicMode, &kSurvivalMode, &kActionMode}) {
        if (*mode->isChosen) return mode;
    }
    return nullptr;
}

}  // namespace tarvel::pomzo
