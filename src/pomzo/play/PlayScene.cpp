/*
 * Runs the cycle of one shot after another: a touch turns the gun, its release starts the shot,
 * and each frame moves the shot and lets the board judge it until it is used up and the gun is fed
 * again. A mode must call addGun before loadGun, because two of the balls hang on the gun. The
 * input handlers and update rely on the pointers that loadGun sets. The shot's own moving flag
 * locks the gun in between, so there is no separate state for it here.
 */
#include "pomzo/play/PlayScene.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"
#include "pomzo/popup/PopupLayer_Pomzo.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::pomzo {

namespace {

constexpr int kTouchPriority = -10;
constexpr int kKeyPriority = -20;
constexpr int kButtonPriority = -500;

constexpr PictureLayout kScenery[] = {
    {"bottom_bg.png", {0, 35}, 7, {1, 1}, {0, 0}},      {"bottom_bg.png", {0, 0}, 6, {1, 1.35f}, {0, 0}},
    {"bg_bottom_bound.png", {0, 0}, 8, {1, 1}, {0, 0}}, {"bg_gun.png", {220, 100}, 8},
    {"bound_line.png", {240, kLosingLine}, 4},
};

constexpr Vec2 kNextBallPlace{80, 133};
/// On the gun.
constexpr Vec2 kSeat{0.5f, 28.5f};
constexpr int kSeatedDepth = 11;
// The shot's 5 lies between the losing line's 4 and the lower band's 6, while the seated balls at
// 11 are above the whole scenery.
constexpr int kShotDepth = 5;

BaseBall_Pomzo* addBall(Node* parent, Vec2 position, int depth) {
    BaseBall_Pomzo* ball = parent->addChildAt(BaseBall_Pomzo::createEntity(), position);
    ball->setGlobalZ(depth);
    return ball;
}

}  // namespace

void PlayScene::addScenery() {
    addBackground(this, "Pomzo/Bg_GamePlay.jpg");
    for (const PictureLayout& picture : kScenery) addPicture(this, picture);
    addScreenButton(this, {"button_replaceBall.png", {361, 92}, kButtonPriority, 0.75f, 0.85f}, [this] {
        replaceBallShooter();
    })->run(repeatForever(rotateBy(2, 360)));
}

Node* PlayScene::addPauseButton(Vec2 position, float scale, float pressedScale) {
    return addScreenButton(this, {"button_pause_new.png", position, kButtonPriority, scale, pressedScale},
                           [this] { handlePauseGame(); });
}

Label* PlayScene::addShotsLabel() {
    return addText(this, "", 25, {361, 128}, kDisplayDepth);
}

void PlayScene::addGun(Vec2 position) {
    gun_ = addChild(ControlPlayer_Pomzo::createEntity(position));
}

void PlayScene::loadGun(TargetBallBase_Pomzo* board, ShotBall* shot, float topBound) {
    board_ = board;
    nextBall_ = addBall(this, kNextBallPlace, kSeatedDepth);
    loadedBall_ = addBall(gun_, kSeat, kSeatedDepth);
    muzzleBall_ = addBall(gun_, {0, Gun::kBarrelLength}, kShotDepth);
    // The shot hangs on the board and not on the gun, so its flight is reckoned in the same space
    // as the cluster.
    shot_ = board->addChild(shot);
    shot_->setGlobalZ(kShotDepth);
    shot_->setBoundTopCheckCollission(topBound);
    shot_->resetBallShooter_Pomzo();

    magazine_.next = board->RandomIndexTypeBall();
    magazine_.loaded = board->RandomIndexTypeBall();
    showColours();
    // Comes last, because update() uses the board and the shot.
    scheduleUpdate();
}

void PlayScene::showAdAfterLevelSelect() {
    // Reading the flag also clears it, so replaying the level does not ask for the advertisement
    // again.
    if (std::exchange(ManagerGame_Pomzo::isStartGamePuzzleFromLevel, false)) {
        CallBackNativeAd_Pomzo::getInstance()->showAdFullScreen();
    }
}

void PlayScene::onEnter() {
    listenToTouches(kTouchPriority);
    listenToKeys(kKeyPriority);
}

// Guards both aiming and swapping. A swap in mid-flight would recolour the flying ball, since
// showColours() paints the shot too.
bool PlayScene::canHandleGun() const {
    return !isShotFlying() && !ManagerGame_Pomzo::isFinishedGame;
}

bool PlayScene::onTouchBegan(const Touch& touch) {
    // A refused touch leaves the gun as it was; only a held aim follows the finger to the limit.
    if (aiming_ || !canHandleGun() || !gun_->canAimAt(touch.position)) return false;
    gun_->rotatePlayerShoot(touch.position);
    aiming_ = true;
    showAiming(true);
    return true;
}

void PlayScene::onTouchMoved(const Touch& touch) {
    if (!ManagerGame_Pomzo::isFinishedGame) gun_->rotatePlayerShoot(touch.position);
}

void PlayScene::onTouchEnded(const Touch& /*touch*/) {
    aiming_ = false;
    if (ManagerGame_Pomzo::isFinishedGame) return;
    // The muzzle is on the screen and the shot moves in the board's space, hence the subtraction:
    // a muzzle at y 200 over a board at y 50 starts the shot at y 150.
    shot_->enableMoveBall(gun_->getPosBallShooter() - board_->position(), gun_->getAngleRotation());
    muzzleBall_->setVisible(false);
    loadedBall_->setVisible(false);
    onShotFired();
}

// No shot is spent: the ball goes back to its seat and the magazine stays as it was.
void PlayScene::onTouchCancelled(const Touch& /*touch*/) {
    aiming_ = false;
    showAiming(false);
}

void PlayScene::onKeyReleased(Key key) {
    if (key == Key::Back) handlePauseGame();
}

// A hit is looked for before the top bound, so a shot that does both in one frame counts as a hit.
// The new ball is drawn after the board has dealt with the shot, so the draw sees the changed
// cluster. Both closing calls also run when that shot has just ended the game.
void PlayScene::update(float /*seconds*/) {
    if (ManagerGame_Pomzo::isFinishedGame || !isShotFlying()) return;
    shot_->handleUpdate(ceilingShift());
    if (!checkCollissionWithItemTargetBall()) {
        if (!shot_->isCollissionTopBound()) return;
        board_->InitBallWithBoundTop(shot_);
    }
    onShotSpent();
    initBallShoot();
}

// Tests points along the latest step and not just its end, so a ball crossed within one frame is
// not missed.
bool PlayScene::checkCollissionWithItemTargetBall() {
    return shot_->flight().sweep(
        [this](Vec2 point) { return board_->checkCollissionWithBallBullet(point, shot_); });
}

void PlayScene::initBallShoot() {
    shot_->resetBallShooter_Pomzo();
    magazine_.feed(board_->RandomIndexTypeBall());
    hopIntoGun();
}

void PlayScene::replaceBallShooter() {
    if (!canHandleGun()) return;
    magazine_.swap();
    hopIntoGun();
}

// The seat, the muzzle and the shot show one and the same ball in three places, so they share the
// loaded colour.
void PlayScene::showColours() {
    nextBall_->setImageSpriteRender(magazine_.next);
    loadedBall_->setImageSpriteRender(magazine_.loaded);
    muzzleBall_->setImageSpriteRender(magazine_.loaded);
    shot_->setImageSpriteRender(magazine_.loaded);
}

void PlayScene::hopIntoGun() {
    showColours();
    showAiming(false);
    nextBall_->setVisible(false);
    // An earlier hop must end here, or its closing call would show the next ball too soon.
    loadedBall_->stopAllActions();
    // The start is converted to the gun's space, because the gun may be turned.
    loadedBall_->setPosition(gun_->toLocal(kNextBallPlace));
    loadedBall_->run(sequence(jumpTo(0.25f, kSeat, 35), call([this] { finishedMoveBallForward(); })));
}

void PlayScene::showAiming(bool aiming) {
    muzzleBall_->setVisible(aiming);
    loadedBall_->setVisible(!aiming);
}

void PlayScene::shiftGunDepths(int by) {
    for (Node* ball : std::initializer_list<Node*>{shot_, loadedBall_, muzzleBall_}) {
        ball->setGlobalZ(ball->globalZ() + by);
    }
}

void PlayScene::handlePauseGame() {
    // A popup that is already up blocks this, so pressing Back again does not stack a second one.
    if (ManagerGame_Pomzo::isFinishedGame || childWithTag(PopupLayer_Pomzo::kTag)) return;
    board_->PauseGamePlay();
    showPopup(TYPE_POPUP_PAUSE);
}

void PlayScene::handleFinishedGame() {
    shot_->setVisible(false);
    auto* popup = childWithTag<PopupLayer_Pomzo>(PopupLayer_Pomzo::kTag);
    if (popup && popup->kind() == TYPE_POPUP_PAUSE) {
        popup->hideShowLayer();
        // Undoes the hold that handlePauseGame() put on the board, which would otherwise outlast
        // the popup.
        handleResumeGame();
    }
}

void PlayScene::showPopup(ccTypePopup kind) {
    addChild(PopupLayer_Pomzo::createPopup(kind));
}

}  // namespace tarvel::pomzo
