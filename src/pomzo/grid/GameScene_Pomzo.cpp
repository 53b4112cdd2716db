/*
 * Assembles the play screen that the classic and survival modes share. The scenery, pause button
 * and gun come first, then isArcadeGame picks the display and the board, and the gun is loaded
 * last. The mode flags and the level must therefore be set before createScene is called.
 */
#include "pomzo/grid/GameScene_Pomzo.h"

#include "pomzo/classic/TargetBallPuzzle_Pomzo.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"
#include "pomzo/grid/BallShooter_Pomzo.h"
#include "pomzo/levels/LevelGamePuzzle_Pomzo.h"
#include "pomzo/survival/TargetBallArcade_Pomzo.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::pomzo {

Scene* GameScene_Pomzo::createScene() {
    // Left set from an earlier game, the flag would keep the new scene from taking input and
    // moving shots.
    ManagerGame_Pomzo::isFinishedGame = false;
    GameScene_Pomzo* layer = getInstance();
    layer->initScene();

    CallBackNativeAd_Pomzo::getInstance()->hideAdBanner();
    if (ManagerGame_Pomzo::isArcadeGame) {
        CallBackNativeAd_Pomzo::getInstance()->showAdFullScreen();
    } else {
        showAdAfterLevelSelect();
    }
    return Scene::with(layer);
}

void GameScene_Pomzo::initScene() {
    addScenery();
    addChildAt(Sprite::fromFile("Pomzo/bound_bg.png"), {240, 425})->setScale(1.035f, 1.35f);
    addPicture(this, topBar(8));
    addPauseButton({440, 764}, 0.61f, 0.63f);
    addGun(kGunPosition);
    GridBoard* board = ManagerGame_Pomzo::isArcadeGame ? startSurvival() : startClassic();
    // Needs the gun and a filled board, so it stays at the end.
    loadGun(board, BallShooter_Pomzo::createEntity(), board->grid().top());
}

GridBoard* GameScene_Pomzo::startClassic() {
    // Levels count from 0 but are shown from 1. The label is not kept, as the number stays the
    // same during play.
    addDisplay("Level", ManagerGame_Pomzo::mLevelGamePlay + 1, 111.7f, 83, 1);
    shotsLabel_ = addShotsLabel();
    setTextCountShootBall(ClassicBoard::kShotsPerDescent);

    auto* board = addChild(TargetBallPuzzle_Pomzo::createEntity());
    // The pool receives the board before the level is laid out on it; startSurvival keeps the same
    // order.
    PoolItemTarget_Pomzo::getInstance()->initPool(board);
    LevelGamePuzzle_Pomzo().initLevelGamePuzzle_Pomzo(board);
    return board;
}

GridBoard* GameScene_Pomzo::startSurvival() {
    scoreLabel_ = addDisplay("Score", 0, 121, 92, 1.15f);

    auto* board = addChild(TargetBallArcade_Pomzo::createEntity());
    PoolItemTarget_Pomzo::getInstance()->initPool(board);
    board->initTargetBallsArcadeGame();
    return board;
}

Label* GameScene_Pomzo::addDisplay(const char* title, int number, float numberX, float plateX,
                                   float plateStretch) {
    constexpr float kTextY = 761.7f;
    addPicture(this, {"container_text.png", {plateX, 772}, 10, {plateStretch, 1.05f}});
    addText(this, title, 22, {55, kTextY}, kDisplayDepth, kDarkLettering);
    // Returns the number's label, not the title's, so that survival can keep it as scoreLabel_.
    return addText(this, std::to_string(number), 22, {numberX, kTextY}, kDisplayDepth, kDarkLettering);
}

}  // namespace tarvel::pomzo
