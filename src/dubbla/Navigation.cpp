/*
 * Builds the next screen and has the director fade to it.
 */
#include "dubbla/Navigation.h"

#include "dubbla/GameScene_Dubbla.h"
#include "dubbla/PopupTutorial_Dubbla.h"
#include "dubbla/SceneTypeBoardGame_Dubbla.h"
#include "engine/app/Services.h"

namespace tarvel::dubbla {

void goToChooser() {
    // Drops the play screen's instance; goToGame needs no such step, since createScene does it
    // itself.
    GameScene_Dubbla::clearInstance();
    director().replaceScene(SceneTypeBoardGame_Dubbla::scene(), kFadeSeconds);
}

void goToTutorial() {
    director().replaceScene(PopupTutorial_Dubbla::scenePopup(), kFadeSeconds);
}

void goToGame(float fadeSeconds) {
    director().replaceScene(GameScene_Dubbla::createScene(), fadeSeconds);
}

}  // namespace tarvel::dubbla
