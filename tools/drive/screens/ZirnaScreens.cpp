#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game zirnaGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Zirna, .suffix = "_Zirna"};
}

}  // namespace tarvel::drive
