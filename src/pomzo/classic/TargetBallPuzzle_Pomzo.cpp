/*
 * Runs the classic board on the screen. Each ball that lands goes to rules_, which decides the
 * outcome; this class then shows it, ends the game or starts a descent, and updates the shot
 * counter. A win is saved before its popup appears.
 */
#include "pomzo/classic/TargetBallPuzzle_Pomzo.h"

#include "engine/actions/Actions.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/SoundGame_Pomzo.h"
#include "pomzo/grid/GameScene_Pomzo.h"

namespace tarvel::pomzo {

namespace {

constexpr float kDescentSeconds = 0.6f;

}  // namespace

void TargetBallPuzzle_Pomzo::initEntity() {
    initInFoWithLevel();
    addStickFlash();
    addTopLine();
}

void TargetBallPuzzle_Pomzo::initInFoWithLevel() {
    // The level must be chosen before the board is created, since its goals and old stars are read
    // here. saveInfoLevel later needs both the old count and the whole list.
    const int level = ManagerGame_Pomzo::mLevelGamePlay;
    rules_ = ClassicBoard(ManagerGame_Pomzo::loadGoalStarWithLevel(level));
    mCountStarLevelOld = ManagerGame_Pomzo::loadCountStarWithLevel(level);
    mArrCountStarLevel = ManagerGame_Pomzo::loadArrCountStarLevel();
}

void TargetBallPuzzle_Pomzo::AddBallTarget(Placement ball) {
    const ClassicAttach attach = rules_.AddBallTarget(ball, position().y, sharedRandom());
    showAttach(attach);
    if (attach.lost) HandleGameOver();
    if (attach.won) HandleGameWin();
    if (attach.descends) HandleMoveDownTargetBall();
    GameScene_Pomzo::getInstance()->setTextCountShootBall(rules_.shotsUntilDescent());
}

void TargetBallPuzzle_Pomzo::HandleMoveDownTargetBall() {
    // Cuts off a descent that is still running, along with its checkGameOver call. The new move
    // aims at an absolute height, so it ends at the right place from wherever the board was
    // stopped.
    stopAllActions();
    run(sequence(sineInOut(moveTo(kDescentSeconds, {0, rules_.restingY()})),
                 call([this] { checkGameOver(); })));
}

void TargetBallPuzzle_Pomzo::HandleGameOver() {
    // Nothing below happens unless finishGame agrees; HandleGameWin has the same gate.
    if (!finishGame()) return;
    GameScene_Pomzo* scene = GameScene_Pomzo::getInstance();
    scene->handleFinishedGame();
    SoundGame_Pomzo::playSoundLoseGame();
    scene->showPopup(TYPE_POPUP_GAME_OVER_CLASSIC);
}

void TargetBallPuzzle_Pomzo::HandleGameWin() {
    if (!finishGame()) return;
    GameScene_Pomzo* scene = GameScene_Pomzo::getInstance();
    scene->handleFinishedGame();
    scene->setCountStarPuzzleGame(rules_.stars());
    saveInfoLevel();  // Before the popup: the player may never come back from its advertisement.
    ShownPopupWinGame();
}

void TargetBallPuzzle_Pomzo::ShownPopupWinGame() {
    SoundGame_Pomzo::playSoundWinGame();
    GameScene_Pomzo::getInstance()->showPopup(TYPE_POPUP_WIN_CLASSIC);
}

// The stars go first: a level that has been passed without any would show as locked.
void TargetBallPuzzle_Pomzo::saveInfoLevel() {
    const int level = ManagerGame_Pomzo::mLevelGamePlay;
    // A replay with no more stars than before leaves the star file as it is. The level key is
    // still handled below.
    if (rules_.stars() > mCountStarLevelOld) {
        ManagerGame_Pomzo::saveCountStarWithLevel(mArrCountStarLevel, level, rules_.stars());
    }
    ManagerGame_Pomzo::openLevelAfter(level);
}

}  // namespace tarvel::pomzo
