/*
 * Describes Tracel to the driver. Its stage screen takes a pack and a stage, which go into the
 * game's static state before the scene is built, because createScene is given no arguments. Those
 * statics outlive a scene, so forget resets them.
 */
#include "drive/Screens.h"
#include "shell/hub/ManagerGameTotal.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/menu/LevelScene_Tracel.h"
#include "tracel/menu/MenuScene_Tracel.h"
#include "tracel/play/GameScene_Tracel.h"

namespace tarvel::drive {
namespace {

using namespace tracel;

/// As if it had been picked in the stage grid.
Scene* stageScene(const Numbers& numbers) {
    ManagerGame_Tracel::runFirstRunStep();
    // The driver counts packs and stages from 1 and the game from 0: numbers {2, 7} store pack 1
    // and stage 6.
    ManagerGame_Tracel::mLevelPackCurrentPlay = numbers[0] - 1;
    ManagerGame_Tracel::mStageCurrentPlay = numbers[1] - 1;
    ManagerGame_Tracel::adCadence = {};
    GameScene_Tracel::clearInstance();
    return GameScene_Tracel::createScene();
}

void addPopup(Node& layer, int kind) {
    layer.addChild(PopupLayer_Tracel::createPopup(static_cast<ccTypePopup>(kind)));
}

// A static that play changes has to be reset here too, or its value would carry over into what
// should be a fresh start.
void forget() {
    GameScene_Tracel::clearInstance();
    ManagerGame_Tracel::mLevelPackCurrentPlay = 0;
    ManagerGame_Tracel::mStageCurrentPlay = 0;
    ManagerGame_Tracel::mIsPlayingGame = false;
    ManagerGame_Tracel::mIsWatchRewardVideo = false;
    ManagerGame_Tracel::adCadence = {};
}

}  // namespace

Game tracelGame() {
    return {
        .loadAssets = ManagerGameTotal::loadImageSound_Tracel,
        .suffix = "_Tracel",
        .screens = {{"tracel-packs", [](const Numbers&) { return LevelScene_Tracel::scene(false, 0); }},
                    {"tracel-stage", stageScene, {upTo(kPackCount), upTo(kStagesPerPack)}},
                    {"tracel-menu", [](const Numbers&) { return MenuScene_Tracel::scene(); }},
                    {"tracel-update", [](const Numbers&) { return MenuScene_Tracel::sceneUpdateGame(); }}},
        .popupKinds = {TYPE_POPUP_PAUSE, TYPE_POPUP_FINISHED_GAME, TYPE_POPUP_EXIT, TYPE_POPUP_ERROR_INTERNET,
                       TYPE_POPUP_RATE_GAME, TYPE_POPUP_WATCH_VIDEO_AWARD, TYPE_POPUP_DAILY_BONUS,
                       TYPE_POPUP_WATCHED_REWARD_VIDEO, TYPE_POPUP_UPDATE},
        .addPopup = addPopup,
        .forget = forget,
    };
}

}  // namespace tarvel::drive
