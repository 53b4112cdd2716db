/*
 * Joins the rules of the level to their sprites, sounds and results. A shot that touches the
 * cluster or the ceiling becomes a placement; the rules work it out whole and fill a report, which
 * is then played by the cluster view. After that the cluster glides to its new height and a loss
 * is looked for. Winning and losing both pass through finishGame, which decides whether the end is
 * still to be played.
 */
#include "pomzo/action/play/TargetBallActionPuzzle_Pomzo.h"

#include "engine/actions/Actions.h"
#include "pomzo/action/map/MapBookmark.h"
#include "pomzo/action/play/ActionPuzzleScene_Pomzo.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/SoundGame_Pomzo.h"
#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

namespace {

/// A deep cluster shows its top for this long, and then rises more slowly than it glides during play.
constexpr float kStartWait = 0.95f;
constexpr float kStartSecondsPerRow = 0.2f;
constexpr float kGlideSecondsPerRow = 0.17f;
constexpr float kFinalDropDelay = 0.35f;

ActionPuzzleScene_Pomzo& scene() {
    return *ActionPuzzleScene_Pomzo::getInstance();
}

}  // namespace

TargetBallActionPuzzle_Pomzo* TargetBallActionPuzzle_Pomzo::createEntity(const ActionLevel& level) {
    auto* board = make<TargetBallActionPuzzle_Pomzo>(level);
    board->initEntity();
    return board;
}

void TargetBallActionPuzzle_Pomzo::initEntity() {
    storedStars_ = ManagerGame_Pomzo::loadCountStarLevelActionPuzzle();
    addStickFlash();
    addTopLine();
    // The view keeps a reference to the grid inside rules_, so rules_ must live as long as the
    // view does.
    cluster_ = addChild(make<ClusterView>(rules_.grid()));
    // Needs the cluster view, under which the pooled sprites are put.
    PoolItemActionPuzzle_Pomzo::getInstance()->initPool(cluster_);
    initBallItemStartLevel();
    // Marked at the start of a level, so the map opens at the following one whether or not this
    // one is won.
    MapBookmark::markLevelAfter(ManagerGame_Pomzo::mLevelActionPuzzle);
}

void TargetBallActionPuzzle_Pomzo::initBallItemStartLevel() {
    // With five rows to rise, the delay is 0.95 + 5 * 0.2 = 1.95 s. A cluster already in place
    // leaves startDelay_ as it was.
    if (isGliding()) startDelay_ = kStartWait + cluster_->glide(kStartSecondsPerRow, kStartWait);
}

bool TargetBallActionPuzzle_Pomzo::checkCollissionWithBallBullet(Vec2 point, BaseBall_Pomzo* shot) {
    // The rules know the cluster at rest, so the shot is moved by what the sprites still have to go.
    const Vec2 lag = cluster_->lag();
    ActionReport report;
    const std::optional<Cell> cell =
        rules_.touch(point - lag, shot->position() - lag, {sharedRandom(), report});
    // A touch can remove balls without the shot coming to rest, so this report is shown apart from
    // the one that AddBallTarget makes.
    if (!report.exits.empty()) show(report);
    if (cell) AddBallTarget({*cell, shot->getIndexBallSprite()});
    return cell.has_value();
}

void TargetBallActionPuzzle_Pomzo::InitBallWithBoundTop(BaseBall_Pomzo* shot) {
    // Without a free landing place the result is empty and no ball is added.
    if (const std::optional<Cell> cell = rules_.grid().ceilingLandingAt(shot->position().x))
        AddBallTarget({*cell, shot->getIndexBallSprite()});
}

int TargetBallActionPuzzle_Pomzo::RandomIndexTypeBall() {
    return rules_.colours().pick(sharedRandom());
}

void TargetBallActionPuzzle_Pomzo::AddBallTarget(Placement ball) {
    ActionReport report;
    // The rules finish the whole turn here, so the steps below play a result that is already
    // settled.
    rules_.AddBallTarget(ball, {sharedRandom(), report});
    if (report.match == ActionReport::Match::missed) SoundGame_Pomzo::playSoundStickBall();
    if (report.match == ActionReport::Match::popped) SoundGame_Pomzo::playSoundDestroyBall();
    // Placed before the glide starts, where the sprite is now drawn rather than where the grid
    // already has it.
    if (report.stuck) showStickFlash(cluster_->placeOf(ball.cell));
    show(report);
    handleMoveTotalBall(report);
    checkGameOver();
}

void TargetBallActionPuzzle_Pomzo::show(const ActionReport& report) {
    cluster_->show(report);
    scene().updateTextCountBird(rules_.birdsLeft());
    // Can be reached again while the status is still won; the finishGame check in HandleGameWin
    // keeps the bonus from starting twice.
    if (rules_.status() == ActionBoard::Status::won) HandleGameWin();
}

void TargetBallActionPuzzle_Pomzo::handleMoveTotalBall(const ActionReport& report) {
    if (!isGliding()) return;
    const float seconds = cluster_->glide(kGlideSecondsPerRow);
    // The flash is not one of the cluster's sprites, so it gets the same distance in the same time
    // to stay on its ball.
    if (report.stuck && mAnimationBall) mAnimationBall->run(moveBy(seconds, -cluster_->lag()));
}

void TargetBallActionPuzzle_Pomzo::checkGameOver() {
    if (rules_.status() == ActionBoard::Status::lost) HandleGameOver();
}

void TargetBallActionPuzzle_Pomzo::HandleGameOver() {
    if (!finishGame()) return;
    scene().handleFinishedGameOver();
    SoundGame_Pomzo::playSoundLoseGame();
    scene().showPopup(TYPE_POPUP_GAME_OVER_ACTION_PUZZLE);
}

void TargetBallActionPuzzle_Pomzo::HandleGameWin() {
    if (!finishGame()) return;
    scene().handleFinishedGameWin();
    // The player may leave during the bonus. The winning shot can still score until this frame is over.
    scheduleOnce(&TargetBallActionPuzzle_Pomzo::saveInfoLevel, 0);
    scheduleOnce(&TargetBallActionPuzzle_Pomzo::HandleBallNotDieWinGame, kFinalDropDelay);
}

void TargetBallActionPuzzle_Pomzo::HandleBallNotDieWinGame() {
    ActionReport report;
    rules_.HandleBallNotDieWinGame({sharedRandom(), report});
    // Goes straight to the cluster view, so the bird count and the win are not handled a second
    // time.
    cluster_->show(report);
}

void TargetBallActionPuzzle_Pomzo::saveInfoLevel() {
    const int level = ManagerGame_Pomzo::mLevelActionPuzzle;
    const int stars = rules_.finalScore().stars();
    // Only a better result is written: with 2 stars stored, 2 changes nothing and 3 is saved. A
    // negative entry counts as 0, and an index past the last level is not looked up.
    if (level < kActionLevelCount && stars > std::max(storedStars_[level], 0))
        ManagerGame_Pomzo::saveCountStarActionPuzzleWithLevel(storedStars_, level, stars);
}

void TargetBallActionPuzzle_Pomzo::ShownPopupWinGame() {
    SoundGame_Pomzo::playSoundWinGame();
    scene().showPopup(TYPE_POPUP_WIN_ACTION_PUZZLE);
}

void TargetBallActionPuzzle_Pomzo::descend() {
    // Moves the board itself down one row, not the cluster within it, and looks for a loss once
    // the move is over.
    run(sequence(sineInOut(moveBy(0.6f, {0, -ActionGrid::kDistanceRow})), call([this] { checkGameOver(); })));
}

bool TargetBallActionPuzzle_Pomzo::checkGameOverWithPos(Vec2 centre) {
    // Compares the lower edge of the ball with the losing line. The line is brought into the
    // board's own coordinates because descend moves the board; an edge exactly on the line has not
    // crossed it.
    const bool crossed = centre.y - kActionWalls.ballRadius < toLocal({0, kLosingLine}).y;
    if (crossed) HandleGameOver();
    return crossed;
}

typeArrContainerBall TargetBallActionPuzzle_Pomzo::GetTypeFirtArrBall() const {
    for (const auto& [cell, item] : rules_.grid().balls()) {
        // The first ball found in row 0 speaks for the whole row; with that row empty, ARR_ONE is
        // given.
        if (cell.row == 0) return cell.family;
    }
    return ARR_ONE;
}

}  // namespace tarvel::pomzo
