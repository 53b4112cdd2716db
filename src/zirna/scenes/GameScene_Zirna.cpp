/*
 * Refills the classic tray only when all its shapes are used, then saves and has the board
 * checked.
 */
#include "zirna/scenes/GameScene_Zirna.h"

namespace tarvel::zirna {

void GameScene_Zirna::finishTurn() {
    const bool needsOffer = game_.isTrayEmpty();
    if (needsOffer) initRandomItemShapeGame();
    scheduleOnce(&GameScene_Zirna::handleFinishedInitMoveRandomShape, needsOffer ? 0.35f : 0.1f);
    // After the deal, so that the kept game includes it.
    saveGame();
}

void GameScene_Zirna::onGameOver() {
    progress_.forgetGame();
    showTextNoMoreMove({.text = "No More Move", .fontSize = 52, .popupDelay = 0.05f});
}

}  // namespace tarvel::zirna
