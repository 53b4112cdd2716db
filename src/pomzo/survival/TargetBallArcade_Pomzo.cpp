/*
 * Drives the survival board as a loop of slides: each one carries the node down by one row pitch,
 * after which the node snaps back and the rules move the cluster down instead. Shots enter the
 * same rules object between or during slides, and either path can end the game.
 */
#include "pomzo/survival/TargetBallArcade_Pomzo.h"

#include "engine/actions/Actions.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/SoundGame_Pomzo.h"
#include "pomzo/grid/GameScene_Pomzo.h"

namespace tarvel::pomzo {

namespace {

constexpr float kStartDelay = 5;
constexpr float kTimeMoveRow = 8.5f;
constexpr Vec2 kOneRowDown{0, -BallGrid::kDistanceRow};

}  // namespace

void TargetBallArcade_Pomzo::initTargetBallsArcadeGame() {
    rules_.InitInitialTargetBallsArcade(sharedRandom());
    for (const Placement& ball : grid().balls()) showNewBall(ball);
    run(sequence(delay(kStartDelay), call([this] { MoveXTargetBallArcade_Pomzo(); })));
}

void TargetBallArcade_Pomzo::MoveXTargetBallArcade_Pomzo() {
    // Only one slide may move the board at a time, so whatever this node still runs is ended
    // first.
    stopAllActions();
    run(sequence(moveTo(kTimeMoveRow, kOneRowDown), call([this] { HandleFinishedMoveRow(); })));
}

void TargetBallArcade_Pomzo::HandleFinishedMoveRow() {
    // Whatever shows keeps its place on screen: the flash, the shot, and balls that are popping or falling.
    setPosition({0, 0});
    // The snap to zero lifts every child by one row pitch; moving the visible ones down by the
    // same amount cancels it.
    for (Node* child : children()) {
        if (child->isVisible()) child->setPosition(child->position() + kOneRowDown);
    }
    rules_.HandleFinishedMoveRow(sharedRandom());
    showShiftedDown(grid().topFamily());
    if (!checkGameOver()) MoveXTargetBallArcade_Pomzo();
}

void TargetBallArcade_Pomzo::AddBallTarget(Placement ball) {
    // The board may be part-way through a slide, so its current y goes along with the ball.
    const Attach attach = rules_.AddBallTarget(ball, position().y, sharedRandom());
    showAttach(attach);
    GameScene_Pomzo::getInstance()->setScoreGame(rules_.score());
    if (attach.lost) HandleGameOver();
}

void TargetBallArcade_Pomzo::HandleGameOver() {
    if (!finishGame()) return;
    SoundGame_Pomzo::playSoundLoseGame();
    ManagerGame_Pomzo::submitSurvivalScore(rules_.score());
    GameScene_Pomzo* scene = GameScene_Pomzo::getInstance();
    scene->handleFinishedGame();
    scene->showPopup(TYPE_POPUP_GAME_OVER_ARCADE);
}

}  // namespace tarvel::pomzo
