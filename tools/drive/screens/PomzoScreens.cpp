#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game pomzoGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Pomzo, .suffix = "_Pomzo"};
}

}  // namespace tarvel::drive
