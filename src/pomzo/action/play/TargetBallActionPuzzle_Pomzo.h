// The board of an action puzzle. It puts the shot to an ActionBoard, has the outcome shown and heard, and
// ends and saves the level.
#pragma once

#include <vector>

#include "pomzo/action/play/ClusterView.h"
#include "pomzo/action/rules/ActionBoard.h"
#include "pomzo/play/TargetBallBase_Pomzo.h"

namespace tarvel::pomzo {

class TargetBallActionPuzzle_Pomzo : public TargetBallBase_Pomzo {
public:
    /// `level` is the one that ManagerGame_Pomzo names.
    static TargetBallActionPuzzle_Pomzo* createEntity(const ActionLevel& level);

    explicit TargetBallActionPuzzle_Pomzo(const ActionLevel& level) : rules_(level) {}

    ActionBoard& rules() { return rules_; }
    /// The seconds that a deep cluster takes to glide in.
    float getTimeDelayStartLevel() const { return startDelay_; }
    float getDistanceYTargetBall() const { return rules_.grid().shift(); }
    int getScore_3_Star() const { return rules_.score().goal(); }
    int getScoreWithBallShooter() const { return rules_.score().points(); }
    bool isGliding() const { return cluster_->lag() != Vec2{}; }

    bool checkCollissionWithBallBullet(Vec2 point, BaseBall_Pomzo* shot) override;
    void InitBallWithBoundTop(BaseBall_Pomzo* shot) override;
    int RandomIndexTypeBall() override;
    void HandleGameOver() override;

    /// Stores the stars that the won level ends with, if they beat those that it had.
    void saveInfoLevel();
    void ShownPopupWinGame();

    // For a cluster that comes down on the player, which no level has at present.
    void ResetPosTotalBalls() { cluster_->settle(); }
    void descend();
    bool checkGameOverWithPos(Vec2 centre);
    /// The family of the highest row 0 that holds a ball; family one when neither does.
    typeArrContainerBall GetTypeFirtArrBall() const;

private:
    void initEntity();
    void initBallItemStartLevel();
    void AddBallTarget(Placement ball);
    void show(const ActionReport& report);
    void handleMoveTotalBall(const ActionReport& report);
    void checkGameOver();
    void HandleGameWin();
    void HandleBallNotDieWinGame();

    ActionBoard rules_;
    ClusterView* cluster_ = nullptr;
    float startDelay_ = 0;
    /// Of every level, as they were when this one began.
    std::vector<int> storedStars_;
};

}  // namespace tarvel::pomzo
