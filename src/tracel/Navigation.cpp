/*
 * Builds Tracel's screens and hands them to the director with a fade. The goTo functions clear the
 * play screen's instance first, because the next scene is built as an argument of replaceScene,
 * when the old one has not yet been replaced.
 */
#include "tracel/Navigation.h"

#include "engine/app/Services.h"
#include "shell/hub/GameEntries.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/menu/LevelScene_Tracel.h"
#include "tracel/play/GameScene_Tracel.h"

namespace tarvel {

Scene* tracelEntryScene() {
    return tracel::LevelScene_Tracel::scene(false, 0);
}

}  // namespace tarvel

namespace tarvel::tracel {

void goToPackList() {
    GameScene_Tracel::clearInstance();
    director().replaceScene(LevelScene_Tracel::scene(false, 0), kSceneFade);
}

void goToStageGrid() {
    GameScene_Tracel::clearInstance();
    director().replaceScene(LevelScene_Tracel::scene(true, ManagerGame_Tracel::mLevelPackCurrentPlay),
                            kSceneFade);
}

void goToStage(float fadeSeconds) {
    GameScene_Tracel::clearInstance();
    director().replaceScene(GameScene_Tracel::createScene(), fadeSeconds);
}

}  // namespace tarvel::tracel
