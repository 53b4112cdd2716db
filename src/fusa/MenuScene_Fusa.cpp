/*
 * Builds the title screen and sends its buttons on to popups or to the first scene of play. Play
 * asks about a saved game if there is one and the tutorial is done; otherwise fusaEntryScene
 * chooses between tutorial and game. The back key acts like the quit button unless a popup is
 * open. A second way in, createUpdateGame, skips the title and buttons and shows just a popup.
 */
#include "fusa/MenuScene_Fusa.h"

#include <utility>

#include "fusa/AssetNames.h"
#include "fusa/GameScene_Fusa.h"
#include "fusa/PopupLayer_Fusa.h"
#include "fusa/Progress.h"
#include "shell/hub/GameEntries.h"

namespace tarvel::fusa {

Scene* MenuScene_Fusa::scene() {
    return Scene::with(create());
}

Scene* MenuScene_Fusa::sceneUpdateGame() {
    return Scene::with(createUpdateGame());
}

MenuScene_Fusa* MenuScene_Fusa::create() {
    // The flag is static and stays set after a game scene is gone, so the title screen has to
    // clear it.
    GameScene_Fusa::isGamePlaying = false;
    auto* layer = make<MenuScene_Fusa>();
    layer->initScene();
    return layer;
}

MenuScene_Fusa* MenuScene_Fusa::createUpdateGame() {
    auto* layer = make<MenuScene_Fusa>();
    layer->addChild(PopupLayer_Fusa::createPopup(TYPE_POPUP_UPDATE));
    return layer;
}

void MenuScene_Fusa::initScene() {
    addBackground(kTableBackground);
    addChildAt(Sprite::fromFrame("title_game.png"), {240, 685});
    MButton_Fusa::addTo(this, {"button_play.png", {240, 435}, -100}, [this] { callbackStartGame(); });
    MButton_Fusa::addTo(this, {"button_quit.png", {90, 265}, -101}, [this] { callbackQuitGame(); });
    MButton_Fusa::addTo(this, {"button_rate.png", {240, 185}, -101}, PopupLayer_Fusa::callbackRateGame);
    MButton_Fusa::addTo(this, {"button_topScore.png", {390, 265}, -101}, PopupLayer_Fusa::callbackTopScore);
}

void MenuScene_Fusa::onKeyReleased(Key key) {
    if (key == Key::Back && !hasPopup()) callbackQuitGame();
}

void MenuScene_Fusa::callbackStartGame() {
    // Only the first press counts, so a double tap cannot stack two popups or start two fades.
    if (std::exchange(started_, true)) return;
    if (Progress::tutorialDone() && Progress::hasSavedGame()) {
        addChild(PopupLayer_Fusa::createPopup(TYPE_POPUP_LOAD_GAME));
    } else {
        fadeToScene(fusaEntryScene());
    }
}

void MenuScene_Fusa::callbackQuitGame() {
    addChild(PopupLayer_Fusa::createPopup(TYPE_POPUP_EXIT));
}

}  // namespace tarvel::fusa
