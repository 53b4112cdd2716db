/*
 * Picks the scene in which Fusa opens: the game once the tutorial is done, and the tutorial until
 * then.
 */
#include "fusa/GameScene_Fusa.h"
#include "fusa/GameTutorial_Fusa.h"
#include "fusa/Progress.h"
#include "shell/hub/GameEntries.h"

namespace tarvel {

Scene* fusaEntryScene() {
    return fusa::Progress::tutorialDone() ? fusa::GameScene_Fusa::createScene()
                                          : fusa::GameTutorial_Fusa::createScene();
}

}  // namespace tarvel
