/*
 * Plays a real game on the shared board, with game_ as the truth that the views follow. A drop is
 * settled in game_ and saved at once; the base class then plays it out, and onMoveEnded shows any
 * explosion and offers the next piece. Start and undo instead redraw everything through showGame.
 * After either the start or a move, checkGameOver may close the game, which locks the board by
 * setting isHandleCombine again.
 */
#include "fusa/GameScene_Fusa.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "fusa/AssetNames.h"
#include "fusa/PopupLayer_Fusa.h"
#include "shell/ui/PushButton.h"

namespace tarvel::fusa {

Scene* GameScene_Fusa::createScene() {
    clearInstance();
    GameScene_Fusa* layer = getInstance();
    layer->initScene();
    return Scene::with(layer);
}

void GameScene_Fusa::clearInstance() {
    SingleInstance::clearInstance();
    // The flag is static and outlives the instance, so a new game would otherwise begin as lost.
    // It has to be cleared before initScene, which may set it again.
    isGameOver = false;
}

void GameScene_Fusa::initScene() {
    isGamePlaying = true;
    initBoardScene({
        .background = "Fusa/bgGame_play.jpg",
        .veil = 190,
        .score = {.cupZ = 0,
                  .numbersZ = 10,
                  .gainZ = 11,
                  .gap = 36,
                  .riseSeconds = 0.65f,
                  .fadeSeconds = 1.25f,
                  .countDelay = 0.35f},
        .board = {.brickZ = 2, .previewZ = -2, .previewTint = {147, 144, 144}},
        .pieceZ = 100,
    });
    addButton("button_pause.png", {43, 758}, &GameScene_Fusa::handlePauseGame);
    addButton("button_back.png", {437.5f, 758}, &GameScene_Fusa::handleBackGame);

    const auto saved = Progress::loadGame();
    game_ = saved ? Game(*saved) : Game(sharedRandom());
    showGame();
    // Saves a new game at once, so that it can be continued even if the player leaves before the
    // first touch.
    saveGame();
    // The player may have left while the move that lost the game was still being played out.
    checkGameOver();
}

void GameScene_Fusa::addButton(const char* frame, Vec2 position, void (GameScene_Fusa::*action)()) {
    MButton_Fusa::addTo(
        this, {frame, position, -1000, 0.7f, 0.75f}, [this, action] { (this->*action)(); }, 5);
}

void GameScene_Fusa::showGame() {
    boardView.show(board());
    scoreBoard.setScore(getScoreGame());
    handleShowItemShape(game_.state().piece);
}

void GameScene_Fusa::saveGame() const {
    Progress::saveGame(game_.state());
}

void GameScene_Fusa::onPieceTapped() {
    itemShapeGame->handleRotateItem();
    // The shown piece turns first, and the game follows only if the two now differ. They must
    // agree, because landingCell tests the shown piece while game_.drop is told nothing but the
    // cell.
    if (itemShapeGame->piece() != game_.state().piece) game_.turnPiece();
    saveGame();
}

std::optional<Move> GameScene_Fusa::onPieceDropped(Cell cell) {
    Move move = game_.drop(cell, sharedRandom());
    // The result is stored before its animation starts, so leaving halfway loses neither the move
    // nor its points.
    saveGame();
    return move;
}

void GameScene_Fusa::onMoveEnded(const Move& move) {
    if (move.explosion) {
        boardView.handleExplodeBomb(*move.explosion);
        scoreBoard.setNumberAddScore(move.explosion->scoreBomb);
    }
    // Offering the piece clears isHandleCombine, so the check for the end must come after it. The
    // other way round, a lost game would take touches again.
    handleShowItemShape(game_.state().piece);
    checkGameOver();
}

void GameScene_Fusa::onKeyReleased(Key /*key*/) {
    // Unlike the pause button, a key does not look at isGameOver. It can open the popup under the
    // "No More Move" banner, and hideTextGameOver then removes it.
    if (!hasPopup()) openPausePopup();
}

void GameScene_Fusa::handlePauseGame() {
    if (!isGameOver && !hasPopup()) openPausePopup();
}

void GameScene_Fusa::openPausePopup() {
    audio().playEffect(kSoundClick);
    addChild(PopupLayer_Fusa::createPopup(TYPE_POPUP_PAUSE));
}

void GameScene_Fusa::handleBackGame() {
    // The flag is tested first, so undo never touches the game while a move is being played out or
    // after the game is lost.
    if (isHandleCombine || !game_.undo()) return;
    audio().playEffect(kSoundClick);
    showGame();
    saveGame();
}

void GameScene_Fusa::checkGameOver() {
    if (game_.isOver()) handleGameOver();
}

void GameScene_Fusa::handleGameOver() {
    isGameOver = true;
    isHandleCombine = true;
    audio().playEffect(kSoundGameOver);
    Progress::endGame(getScoreGame());
    showTextGameOver();
}

void GameScene_Fusa::showTextGameOver() {
    labelGameOver = showBanner("No More Move", &GameScene_Fusa::hideTextGameOver);
}

void GameScene_Fusa::showTextNewHighScore() {
    if (labelNewHighScore) hideTextNewHighScore();
    labelNewHighScore = showBanner("New High Score", &GameScene_Fusa::hideTextNewHighScore);
}

Label* GameScene_Fusa::showBanner(std::string text, void (GameScene_Fusa::*hideText)()) {
    Label* banner = addChildAt(Label::create(std::move(text), kFont, 50), {240, 530}, 100);
    banner->addChildAt(Sprite::fromFrame("bg_banner.png"), banner->contentSize().centre(), -1);
    banner->setScale(0.1f);
    // The banner grows for 0.5 seconds and stays for 1, so `hideText` runs after 1.5 seconds. It
    // finds the banner through the member in which the caller has stored the returned label.
    banner->run(sequence(elasticOut(scaleTo(0.5f, 1), 0.6f), delay(1),
                         call([this, hideText] { (this->*hideText)(); })));
    return banner;
}

void GameScene_Fusa::hideTextGameOver() {
    labelGameOver->removeFromParent();
    // A pause popup's buttons would take the taps from underneath.
    if (Node* pausePopup = childWithTag(PopupLayer_Fusa::kTag)) pausePopup->removeFromParent();
    addChild(PopupLayer_Fusa::createPopup(TYPE_POPUP_GAME_OVER));
}

}  // namespace tarvel::fusa
