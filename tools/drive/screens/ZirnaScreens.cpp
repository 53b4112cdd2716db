/*
 * Describes Zirna to the driver. Both play screens and the tutorial set the running mode before
 * their scene is created, while the menu screens leave it as it is. The mode and the two
 * isGamePlaying flags are static, so forget has to put them back.
 */
#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"
#include "zirna/scenes/GameScene_Zirna.h"
#include "zirna/scenes/MenuScene_Zirna.h"
#include "zirna/scenes/Modes.h"
#include "zirna/scenes/PopupLayer_Zirna.h"
#include "zirna/scenes/SurvivalScene_Zirna.h"
#include "zirna/scenes/TutorialScene_Zirna.h"

namespace tarvel::drive {
namespace {

using namespace zirna;

Scene* play(Mode mode) {
    setRunningMode(mode);
    return createPlayScene(mode);
}

// createScene is given no mode, so Classic is set here; otherwise the mode of the screen opened
// before would stay in force.
Scene* tutorial(const Numbers& /*numbers*/) {
    setRunningMode(Mode::Classic);
    return TutorialScene_Zirna::createScene();
}

void addPopup(Node& layer, int kind) {
    layer.addChild(PopupLayer_Zirna::createPopup(static_cast<ccTypePopup>(kind), false));
}

// The two scene classes keep separate flags, so both are cleared, whichever was played.
void forget() {
    setRunningMode(Mode::Classic);
    GameScene_Zirna::isGamePlaying = false;
    SurvivalScene_Zirna::isGamePlaying = false;
}

}  // namespace

Game zirnaGame() {
    return {.loadAssets = ManagerGameTotal::loadImageSound_Zirna,
            .suffix = "_Zirna",
            .screens = {{"zirna", [](const Numbers&) { return play(Mode::Classic); }},
                        {"zirna-tutorial", tutorial},
                        {"zirna-survival", [](const Numbers&) { return play(Mode::Survival); }},
                        {"zirna-menu", [](const Numbers&) { return MenuScene_Zirna::scene(); }},
                        {"zirna-update", [](const Numbers&) { return MenuScene_Zirna::sceneUpdateGame(); }}},
            .popupKinds = {TYPE_POPUP_PAUSE, TYPE_POPUP_GAME_OVER, TYPE_POPUP_LOAD_GAME, TYPE_POPUP_EXIT,
                           TYPE_POPUP_UPDATE},
            .addPopup = addPopup,
            .forget = forget};
}

}  // namespace tarvel::drive
