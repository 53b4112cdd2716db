#include "drive/Screens.h"
#include "dubbla/GameScene_Dubbla.h"
#include "dubbla/ManagerGame_Dubbla.h"
#include "dubbla/PopupLayer_Dubbla.h"
#include "dubbla/PopupTutorial_Dubbla.h"
#include "dubbla/SceneTypeBoardGame_Dubbla.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel::drive {
namespace {

using namespace dubbla;

Numbers boardSides() {
    Numbers sides;
    for (const BoardSize& size : kBoardSizes) sides.push_back(size.side);
    return sides;
}

Scene* playScene(const Numbers& numbers) {
    ManagerGame_Dubbla::countRowColumn = numbers.front();
    return GameScene_Dubbla::createScene();
}

void addPopup(Node& layer, int kind) {
    layer.addChild(PopupLayer_Dubbla::createPopup(static_cast<ccTypePopup>(kind)));
}

void forget() {
    ManagerGame_Dubbla::countRowColumn = ManagerGame_Dubbla::kDefaultSide;
    ManagerGame_Dubbla::initManagerGame();
}

}  // namespace

drive::Game dubblaGame() {
    return {
        .loadAssets = ManagerGameTotal::loadImageSound_Dubbla,
        .suffix = "_Dubbla",
        .screens = {{"dubbla-chooser", [](const Numbers&) { return SceneTypeBoardGame_Dubbla::scene(); }},
                    {"dubbla-tutorial", [](const Numbers&) { return PopupTutorial_Dubbla::scenePopup(); }},
                    {"dubbla", playScene, {boardSides()}}},
        .popupKinds = {TYPE_POPUP_PAUSE, TYPE_POPUP_GAME_OVER, TYPE_POPUP_LOAD_GAME, TYPE_POPUP_EXIT,
                       TYPE_POPUP_UPDATE, TYPE_POPUP_WIN_GAME, TYPE_POPUP_WIN_TILE, TYPE_POPUP_REPLAY},
        .addPopup = addPopup,
        .forget = forget,
    };
}

}  // namespace tarvel::drive
