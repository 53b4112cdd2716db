#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game tracelGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Tracel, .suffix = "_Tracel"};
}

}  // namespace tarvel::drive
