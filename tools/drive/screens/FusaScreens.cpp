#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game fusaGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Fusa, .suffix = "_Fusa"};
}

}  // namespace tarvel::drive
