// The rules of an action puzzle: what a shot does to the cluster, what that scores, and when the level ends.
// Positions are in the board's space, with the cluster at rest.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Random.h"
#include "pomzo/action/rules/ActionGrid.h"
#include "pomzo/action/rules/ActionReport.h"
#include "pomzo/action/rules/ActionScore.h"
#include "pomzo/rules/ColoursInPlay.h"
#include "pomzo/rules/Flight.h"

namespace tarvel::pomzo {

inline constexpr Vec2 kActionGunPosition{240, 110};
inline constexpr Walls kActionWalls{.left = 2, .right = 478, .ballRadius = 16.5f};

class ActionBoard {
public:
    enum class Status { playing, won, lost };

    /// Where a step of the rules takes its draws from, and where it notes what it did.
    struct Turn {
        Random& random;
        ActionReport& report;
    };

    explicit ActionBoard(const ActionLevel& level);

    const ActionGrid& grid() const { return grid_; }
    const ColoursInPlay& colours() const { return colours_; }
    const ActionScore& score() const { return score_; }
    Status status() const { return status_; }
    int birds() const { return birds_; }
    int birdsLeft() const { return birdsLeft_; }
    /// Below zero when the player shoots on in a level that has not ended.
    int shotsLeft() const { return shotsLeft_; }

    void setShotsLeft(int shots) { shotsLeft_ = shots; }

    /// Tests one point of a shot's path: birds and bubbles that it touches go, and any other ball stops the
    /// shot if there is room beside it. The side is chosen by `shot`, the end of the step being swept.
    std::optional<Cell> touch(Vec2 point, Vec2 shot, Turn turn);
    /// Lands a ball in a free cell, with all that follows from it.
    void AddBallTarget(Placement ball, Turn turn);

    // After a win.

    /// The score as it will be once the bonus balls have flown and the cluster has fallen.
    ActionScore finalScore() const;
    BonusBall launchBonusBall(Random& random);
    void HandleBallNotDieWinGame(Turn turn);

private:
    void HandleBallTargetDie(Cell ball, Turn turn);
    void destroy(std::span<const Cell> victims, Turn turn);
    void handleBallFollowDieWithItem(std::span<const Cell> holes, Turn turn);
    void remove(Cell cell, ActionReport::Exit::Way way, Turn turn);
    void handleCollideBallBird();
    void ResetCurrentTypeBall();
    bool IsWinGame() const;
    void end(Status outcome);

    // The special balls, in ActionEffects.cpp.
    std::optional<Cell> findBeside(Cell cell, ccTypeItemBall kind) const;
    bool handleBallEatBall(Cell ball, Turn turn);
    void handleBallAddShooter(Cell ball, Turn turn);
    void handleInitSameBallShooter(Cell item, Cell ball, Turn turn);
    void destroyRow(Cell item, Cell ball, Turn turn);
    void destroyColour(Cell item, Cell ball, Turn turn);
    void explode(Cell item, Cell ball, Turn turn);
    void infect(Cell item, Cell ball, Turn turn);
    void convertEatersOfSame(std::span<const Cell> group, Turn turn);
    void change(const ActionReport::Change& change, Turn turn);

    ActionGrid grid_;
    ColoursInPlay colours_;
    ActionScore score_;
    Status status_ = Status::playing;
    int shotsLeft_;
    int birds_ = 0;
    int birdsLeft_ = 0;
};

}  // namespace tarvel::pomzo
