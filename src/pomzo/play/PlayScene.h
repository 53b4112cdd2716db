// What the play screens of all modes share: the scenery, the gun and its balls, aiming, the shot's flight
// against the board, the swap and the pause. A mode adds its board and its display.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "pomzo/play/ControlPlayer_Pomzo.h"
#include "pomzo/play/ShotBall.h"
#include "pomzo/play/TargetBallBase_Pomzo.h"
#include "pomzo/popup/PopupKind.h"
#include "shell/play/SingleInstance.h"

namespace tarvel::pomzo {

class PlayScene : public Layer {
public:
    /// The stars of the level just won, for the win popup.
    int getCountStarPuzzleGame() const { return stars_; }
    void setCountStarPuzzleGame(int stars) { stars_ = stars; }
    int getScoreGame() const { return board_->GetScoreGame(); }
    const Magazine& magazine() const { return magazine_; }
    bool isShotFlying() const { return shot_->isMovingBall(); }

    void handlePauseGame();
    void handleResumeGame() { board_->ResumeGamePlay(); }
    /// The game has ended: hides the shot and, if that happened during a pause, ends the pause.
    void handleFinishedGame();
    void showPopup(ccTypePopup kind);

protected:
    static constexpr int kDisplayDepth = 11;

    // The steps of building, for a mode to call in this order.

    /// The background, the bands at the bottom, the gun's base, the losing line and the swap button.
    void addScenery();
    Node* addPauseButton(Vec2 position, float scale, float pressedScale);
    /// The number over the swap button.
    Label* addShotsLabel();
    void addGun(Vec2 position);
    /// Draws the first two colours from the board, which has been added and laid out, and starts the frames.
    void loadGun(TargetBallBase_Pomzo* board, ShotBall* shot, float topBound);

    /// Sends the advertisement that is due for the first level after a level select.
    static void showAdAfterLevelSelect();

    /// Moves the next ball into the gun and draws a new one.
    void initBallShoot();
    /// Whether the ball shows at the barrel's tip or in its seat.
    void showAiming(bool aiming);
    /// Adds to the depths of the shot and of the two balls on the gun.
    void shiftGunDepths(int by);
    ControlPlayer_Pomzo* gun() const { return gun_; }

    virtual void onShotFired() {}
    /// The board has dealt with the shot, and the gun is about to be fed.
    virtual void onShotSpent() {}
    /// How far the ceiling now lies above the shot's top bound.
    virtual float ceilingShift() const { return 0; }

    void onEnter() override;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void update(float seconds) override;

    bool canHandleGun() const;
    bool checkCollissionWithItemTargetBall();
    void replaceBallShooter();
    void showColours();
    void hopIntoGun();
    void finishedMoveBallForward() { nextBall_->setVisible(true); }

    TargetBallBase_Pomzo* board_ = nullptr;
    ControlPlayer_Pomzo* gun_ = nullptr;
    ShotBall* shot_ = nullptr;
    BaseBall_Pomzo* muzzleBall_ = nullptr;
    BaseBall_Pomzo* loadedBall_ = nullptr;
    BaseBall_Pomzo* nextBall_ = nullptr;
    Magazine magazine_;
    /// One touch aims at a time.
    bool aiming_ = false;
    int stars_ = 0;
};

/// `Pool` points into the layer, so it is forgotten with it.
template <class Self, class Pool>
class SinglePlayScene : public PlayScene, public SingleInstance<Self> {
public:
    static void clearInstance() {
        Pool::clearInstance();
        SingleInstance<Self>::clearInstance();
    }
};

}  // namespace tarvel::pomzo
