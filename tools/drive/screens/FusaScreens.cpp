/*
 * Describes Fusa to the driver: its four screens take no numbers, so each build function ignores
 * its argument and calls a scene factory directly, with no mode to set first.
 */
#include "drive/Screens.h"
#include "fusa/GameScene_Fusa.h"
#include "fusa/GameTutorial_Fusa.h"
#include "fusa/MenuScene_Fusa.h"
#include "fusa/PopupLayer_Fusa.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {

Game fusaGame() {
    using namespace fusa;
    return {
        .loadAssets = ManagerGameTotal::loadImageSound_Fusa,
        .suffix = "_Fusa",
        .screens = {{"fusa", [](const Numbers&) { return GameScene_Fusa::createScene(); }},
                    {"fusa-tutorial", [](const Numbers&) { return GameTutorial_Fusa::createScene(); }},
                    {"fusa-menu", [](const Numbers&) { return MenuScene_Fusa::scene(); }},
                    {"fusa-update", [](const Numbers&) { return MenuScene_Fusa::sceneUpdateGame(); }}},
        .popupKinds = {TYPE_POPUP_PAUSE, TYPE_POPUP_GAME_OVER, TYPE_POPUP_LOAD_GAME, TYPE_POPUP_EXIT,
                       TYPE_POPUP_UPDATE},
        .addPopup =
            [](Node& layer, int kind) {
                // Game carries kinds as plain ints, so the cast restores the enum that createPopup
                // takes; popupKinds holds the values meant for it.
                layer.addChild(PopupLayer_Fusa::createPopup(static_cast<ccTypePopup>(kind)));
            },
        .forget = [] { GameScene_Fusa::isGamePlaying = false; },
    };
}

}  // namespace tarvel::drive
