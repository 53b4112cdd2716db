/*
 * Turns touches into moves of the game, and moves into slides, scores and popups. A touch that has
 * travelled far enough becomes one swipe, which the game settles at once; the slides are then
 * started, the new tile is scheduled to follow them, and the score is shown and saved. Each shown
 * move is closed by resetBoardCard, which also looks for the end of the game. The flags for
 * touches and for the end live in ManagerGame_Dubbla, where the popups read the latter too.
 */
#include "dubbla/GameScene_Dubbla.h"

#include "dubbla/ManagerGame_Dubbla.h"
#include "dubbla/Navigation.h"
#include "dubbla/Progress.h"
#include "dubbla/rules/Swipe.h"
#include "dubbla/view/Widgets.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::dubbla {
namespace {

// Weaker than the priority of the popups that end a game, so a swipe over their veil does not
// reach the board.
constexpr int kBoardPriority = -10;

}  // namespace

Scene* GameScene_Dubbla::createScene() {
    // The old instance has to go first, so that getInstance builds a layer whose constructor reads
    // the side chosen just now.
    clearInstance();
    GameScene_Dubbla* layer = getInstance();
    layer->initScene();
    Progress::saveLastSide(layer->countRowColumnGame);
    CallBackNativeAd_Dubbla::getInstance()->showAdFullScreen();
    return Scene::with(layer);
}

// The side is declared before the game in the class and so is set first; the board can be built
// from it. It stays fixed for the life of this screen.
GameScene_Dubbla::GameScene_Dubbla()
    : countRowColumnGame(ManagerGame_Dubbla::countRowColumn), game_({Board(countRowColumnGame)}) {}

void GameScene_Dubbla::initScene() {
    // The flags are static and outlast a screen. An isGameOver left over from the last game would
    // block undo and keep endGame from doing its work.
    ManagerGame_Dubbla::initManagerGame();
    if (!loadGame()) {
        game_ = Game::initInitialGame(countRowColumnGame, sharedRandom());
        saveGame();
    }

    addBackground(*this);
    addHeader();
    boardView_.addTo(*this, game_.board());

    // The stored best is read before the score is shown, because showLabelScoreGame compares the
    // two. A continued game that is already ahead of the stored best lifts the best label here.
    highScoreGame = ManagerGame_Dubbla::getHighScoreWithTypeBoard();
    showLabelHighScoreGame();
    showLabelScoreGame();
}

void GameScene_Dubbla::addHeader() {
    labelHighScoreGame = addChildAt(make<ScoreBox>("BEST"), {465, 785}, kControlZ);
    // Placed 15 units left of the best box, from that box's measured bounds, so the best box must
    // be made first.
    labelScoreGame =
        addChildAt(make<ScoreBox>("SCORE"), {labelHighScoreGame->boundingBox().left - 15, 785}, kControlZ);

    buttonReplay = addButton("button_replay.png", {433, 654}, &GameScene_Dubbla::callBackReplayGame);
    addButton("button_undo.png", {335, 654}, &GameScene_Dubbla::handleUndoGamePlay);
    addButton("button_home_game.png", {47, 654}, &GameScene_Dubbla::callBackHomeGame);

    addChildAt(makeLabel("Dubbla", 65, {119, 110, 101}), {86, 744}, kControlZ);
}

MButton_Dubbla* GameScene_Dubbla::addButton(const char* frame, Vec2 position,
                                            void (GameScene_Dubbla::*action)()) {
    const ButtonLayout layout{frame, position, kScreenButtonPriority, 0.76f, 0.7f};
    return MButton_Dubbla::addTo(this, layout, std::bind_front(action, this), kControlZ);
}

bool GameScene_Dubbla::loadGame() {
    const std::optional<GameState> saved = Progress::loadGame(countRowColumnGame);
    if (saved) game_ = Game(*saved);
    return saved.has_value();
}

void GameScene_Dubbla::saveGame() const {
    Progress::saveGame(game_.state());
}

// Raises the best label along with the score: with a best of 500 and a score of 512 both boxes
// read 512. Nothing is stored here; that happens when the game ends or is left through a popup.
void GameScene_Dubbla::showLabelScoreGame() {
    labelScoreGame->show(getScoreGame());
    if (highScoreGame < getScoreGame()) {
        highScoreGame = getScoreGame();
        showLabelHighScoreGame();
    }
}

void GameScene_Dubbla::onEnter() {
    listenToTouches(kBoardPriority);
}

bool GameScene_Dubbla::onTouchBegan(const Touch& touch) {
    // While one touch is claimed the flag is down, so a second finger is turned away until the
    // first has swiped or lifted.
    if (!ManagerGame_Dubbla::isEnableTouch) return false;
    ManagerGame_Dubbla::isEnableTouch = false;
    finger_ = touch.id;
    posTouchBegan = touch.position;
    isSwipeHandled = false;
    return true;
}

void GameScene_Dubbla::onTouchMoved(const Touch& touch) {
    // Once the swipe is read the rest of the same drag is ignored, however far it goes.
    if (touch.id != finger_ || isSwipeHandled || !isSwipe(posTouchBegan, touch.position)) return;
    isSwipeHandled = true;
    // Raised before the finger lifts, so another finger can already begin the next swipe.
    ManagerGame_Dubbla::isEnableTouch = true;
    // The move still on show is finished first, so the new slides start from tiles that are in
    // their places.
    resetBoardCardStopAction();
    handleCombineNumber(posTouchBegan, touch.position);
}

void GameScene_Dubbla::onTouchEnded(const Touch& touch) {
    if (touch.id == finger_) ManagerGame_Dubbla::isEnableTouch = true;
}

void GameScene_Dubbla::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
    resetBoardCard();
}

void GameScene_Dubbla::handleCombineNumber(Vec2 begin, Vec2 end) {
    // A swipe that brings no new tile leaves the score label and the saved game untouched.
    if (!refreshNumber(game_.swipe(directionOf(begin, end), sharedRandom()))) return;
    showLabelScoreGame();
    saveGame();
}

bool GameScene_Dubbla::refreshNumber(const Move& move) {
    if (move.isFirstWinTile) addChild(PopupLayer_Dubbla::createPopup(TYPE_POPUP_WIN_TILE));
    if (move.isFinalWin) {
        boardView_.show(game_.board());
        checkGameOver();
        handleWinGame();
    }
    if (!move.newTile) return false;

    const float longestSlide = boardView_.slide(move.slides, game_.board());
    cardRandom = boardView_.cardAt(*move.newTile);
    // Scheduling it again replaces the pending call, so quick swipes add one tile each.
    scheduleOnce(&GameScene_Dubbla::handleRandomCard, longestSlide + 0.001f);
    return true;
}

void GameScene_Dubbla::handleRandomCard() {
    // The pointer is null when an undo or a new swipe has closed the move before this call came;
    // then only the reset is left to do.
    if (cardRandom) cardRandom->showCardRandom();
    resetBoardCard();
}

void GameScene_Dubbla::resetBoardCard() {
    cardRandom = nullptr;
    boardView_.resetTotalPosCard();
    checkGameOver();
}

void GameScene_Dubbla::resetBoardCardStopAction() {
    boardView_.resetPosActionCard();
    resetBoardCard();
}

void GameScene_Dubbla::checkGameOver() {
    // Runs after every shown move, so it may find the same stuck board more than once; endGame
    // acts on the first time only.
    if (game_.board().isStuck()) handleGameOver();
}

void GameScene_Dubbla::endGame(ccTypePopup popup) {
    // The first ending wins. Later calls would otherwise stack popups on the screen.
    if (ManagerGame_Dubbla::isGameOver) return;
    ManagerGame_Dubbla::isGameOver = true;
    ManagerGame_Dubbla::saveHighScoreWithTypeBoard(getScoreGame());
    // The finished game is dropped from storage, so the next visit to this size starts afresh
    // instead of loading a board that has ended.
    Progress::markGameClosed(countRowColumnGame);

    buttonReplay->setFileImageTouch("button_replay_2.png", "button_replay_2.png");
    addChild(PopupLayer_Dubbla::createPopup(popup));
}

void GameScene_Dubbla::handleUndoGamePlay() {
    if (ManagerGame_Dubbla::isGameOver || !game_.undo()) return;
    // The board is redrawn before the reset, and the result is saved so that a restart continues
    // from the position after the undo.
    boardView_.show(game_.board());
    resetBoardCard();
    saveGame();
}

void GameScene_Dubbla::callBackReplayGame() {
    // After the end there is nothing to lose, so a new game starts without a question. During play
    // the popup asks first, unless some popup is already open.
    if (ManagerGame_Dubbla::isGameOver) {
        goToGame();
    } else if (!childWithTag(PopupLayer_Dubbla::kTag)) {
        addChild(PopupLayer_Dubbla::createPopup(TYPE_POPUP_REPLAY));
    }
}

void GameScene_Dubbla::callBackHomeGame() {
    goToChooser();
}

}  // namespace tarvel::dubbla
