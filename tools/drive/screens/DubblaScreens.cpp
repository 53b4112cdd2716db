/*
 * Gives the driver Dubbla's asset loader and class suffix, without any screens.
 */
#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game dubblaGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Dubbla, .suffix = "_Dubbla"};
}

}  // namespace tarvel::drive
