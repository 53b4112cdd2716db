/*
 * Gives the hub Dubbla's size chooser as its entry screen.
 */
#include "dubbla/SceneTypeBoardGame_Dubbla.h"
#include "shell/hub/GameEntries.h"

namespace tarvel {

Scene* dubblaEntryScene() {
    return dubbla::SceneTypeBoardGame_Dubbla::scene();
}

}  // namespace tarvel
