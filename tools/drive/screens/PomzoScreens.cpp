/*
 * Turns Pomzo's modes into screens that the driver can open, beside two menu scenes. Opening a
 * mode's screen first runs enter on the static state, then stores any level, and only then builds
 * the scene. The driver's popups go to the layer as children, except for a pause during play.
 */
#include "drive/Screens.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/menu/MenuScene_Pomzo.h"
#include "pomzo/menu/Modes.h"
#include "pomzo/play/PlayScene.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

using namespace pomzo;

namespace {

/// Does what the way through the menu would have done.
void enter(const Mode& mode) {
    mode.clearPlayScene();
    ManagerGame_Pomzo::prepareFirstStart();
    ManagerGame_Pomzo::chooseMode(*mode.isChosen);
}

Screen levelSelect(std::string_view name, const Mode& mode) {
    // The lambda holds mode by reference, so the Mode must outlive the Screen.
    return {name, [&mode](const Numbers&) {
                enter(mode);
                return mode.levelSelect();
            }};
}

Screen playScreen(std::string_view name, const Mode& mode) {
    Screen screen{name, [&mode](const Numbers& numbers) {
                      enter(mode);
                      // Screen numbers start at 1 and the mode's levels at 0, so 5 is stored as 4.
                      // numbers[0] exists because choices is filled under the same condition
                      // below.
                      if (mode.level) *mode.level = numbers[0] - 1;
                      return mode.playScene();
                  }};
    if (mode.level) screen.choices = {upTo(mode.levelCount)};
    return screen;
}

void addPopup(Node& layer, int kind) {
    auto* scene = dynamic_cast<PlayScene*>(&layer);
    // A running play scene pauses itself; on another layer, where the cast gives null, or once the
    // game is finished, the popup is simply added.
    if (scene && kind == TYPE_POPUP_PAUSE && !ManagerGame_Pomzo::isFinishedGame) {
        scene->handlePauseGame();
    } else {
        layer.addChild(PopupLayer_Pomzo::createPopup(static_cast<ccTypePopup>(kind)));
    }
}

}  // namespace

Game pomzoGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Pomzo,
            .suffix = "_Pomzo",
            .screens = {{"pomzo-menu", [](const Numbers&) { return MenuScene_Pomzo::scene(); }},
                        levelSelect("pomzo-levels", kClassicMode),
                        playScreen("pomzo-classic", kClassicMode),
                        playScreen("pomzo-survival", kSurvivalMode),
                        levelSelect("pomzo-map", kActionMode),
                        playScreen("pomzo-action", kActionMode),
                        {"pomzo-update", [](const Numbers&) { return MenuScene_Pomzo::sceneUpdateGame(); }}},
            .popupKinds = {0, 1, 2, 3, 4, 5, 6, 7},
            .addPopup = addPopup,
            .forget = ManagerGame_Pomzo::forget};
}

}  // namespace tarvel::drive
