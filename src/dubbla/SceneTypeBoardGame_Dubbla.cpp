/*
 * Lets the player pick a board size and start it. The arrows move typeBoardGame through
 * kBoardSizes, and handleMoveLogo redraws logo and name from it. Starting copies its side to
 * ManagerGame_Dubbla, then opens the game or, the first time, the tutorial.
 */
#include "dubbla/SceneTypeBoardGame_Dubbla.h"

#include <fmt/format.h>

#include "dubbla/ManagerGame_Dubbla.h"
#include "dubbla/Navigation.h"
#include "dubbla/Progress.h"
#include "dubbla/view/Widgets.h"
#include "shell/bridge/CallBackNativeAd.h"
#include "shell/hub/MenuSceneTotal.h"
#include "shell/ui/PushButton.h"

namespace tarvel::dubbla {
namespace {

constexpr float kSizeRowY = 390;

}  // namespace

Scene* SceneTypeBoardGame_Dubbla::scene() {
    Scene* chooser = Scene::with(createScene());
    CallBackNativeAd_Dubbla::getInstance()->hideAdBanner();
    return chooser;
}

SceneTypeBoardGame_Dubbla* SceneTypeBoardGame_Dubbla::createScene() {
    auto* layer = make<SceneTypeBoardGame_Dubbla>();
    layer->initScene();
    return layer;
}

void SceneTypeBoardGame_Dubbla::initScene() {
    addBackground(*this);
    spriteLogo = addChildAt(make<Sprite>(), {240, 616}, kControlZ);
    spriteLogo->setScale(0.78f);

    addArrow("arrow_right.png", 400, &SceneTypeBoardGame_Dubbla::callBackNext);
    addArrow("arrow_left.png", 80, &SceneTypeBoardGame_Dubbla::callBackPrevious);
    addMenuButton("button_start_game.png", 260, &SceneTypeBoardGame_Dubbla::callBackStartGame);
    addMenuButton("button_high_scores.png", 165, &SceneTypeBoardGame_Dubbla::callbackTopScore);
    addMenuButton("button_menu_game.png", 70, &SceneTypeBoardGame_Dubbla::callbackQuitGame);
    labelTypeBoard = addChildAt(makeLabel("", 40, {49, 49, 47}), {240, kSizeRowY}, kControlZ);

    // Starts on the size played last. lastSide has already checked the value, so the lookup finds
    // an entry; with none stored the initial choice stands.
    if (const auto side = Progress::lastSide()) typeBoardGame = findBoardSize(*side);
    // Fills in the logo and the name, which are created empty above.
    handleMoveLogo();
}

void SceneTypeBoardGame_Dubbla::addArrow(const char* frame, float x, Handler handler) {
    MButton_Dubbla::addTo(this, {frame, {x, kSizeRowY}, kScreenButtonPriority, 0.6f, 0.7f},
                          std::bind_front(handler, this), kControlZ);
}

void SceneTypeBoardGame_Dubbla::addMenuButton(const char* frame, float y, Handler handler) {
    MButton_Dubbla::addTo(this, {frame, {240, y}, kScreenButtonPriority, 1, 1.02f},
                          std::bind_front(handler, this), kControlZ);
}

void SceneTypeBoardGame_Dubbla::handleMoveLogo() {
    spriteLogo->setFile(fmt::format("Dubbla/logo_{}.jpg", typeBoardGame->side));
    labelTypeBoard->setText(typeBoardGame->name);
}

void SceneTypeBoardGame_Dubbla::stepThroughSizes(int step) {
    const auto count = std::ssize(kBoardSizes);
    // The pointer must point into kBoardSizes itself for this difference to be an index.
    const auto index = typeBoardGame - kBoardSizes.data();
    // Adding the count keeps the sum from going negative and wraps both ways: from 0 a step of -1
    // gives 4 % 5 = 4, and from 4 a step of 1 gives 10 % 5 = 0.
    typeBoardGame = &kBoardSizes[(index + step + count) % count];
    handleMoveLogo();
}

void SceneTypeBoardGame_Dubbla::callBackStartGame() {
    // Stays down for good on this layer, so tapping again during the fade does nothing; coming
    // back builds a new chooser.
    if (!isEnableStart) return;
    isEnableStart = false;
    // Set before leaving, because the play screen reads the side as it is constructed.
    ManagerGame_Dubbla::countRowColumn = typeBoardGame->side;
    if (Progress::tutorialShown()) {
        goToGame();
        CallBackNativeAd_Dubbla::getInstance()->showAdBanner();
    } else {
        // Marked when the tutorial opens, not when it is finished, so it is not shown again even
        // if the player quits halfway. The banner is left hidden on this path; the tutorial's
        // start button shows it.
        Progress::markTutorialShown();
        goToTutorial();
    }
}

void SceneTypeBoardGame_Dubbla::callbackTopScore() {
    CallBackNativeAd_Dubbla::getInstance()->topScore();
}

void SceneTypeBoardGame_Dubbla::callbackQuitGame() {
    MenuSceneTotal::returnFromGame();
    CallBackNativeAd_Dubbla::getInstance()->showAdBanner();
}

}  // namespace tarvel::dubbla
