/*
 * Runs a level of the action puzzles from loading its file to the popup after a win. The scene is
 * built with the game marked as finished, and play opens once the cluster has arrived. The shot
 * count and score live in the board's rules, and the labels here are redrawn from them after a
 * change. A win starts the bonus balls, and a timer then takes the final stars, saves and shows
 * the popup.
 */
#include "pomzo/action/play/ActionPuzzleScene_Pomzo.h"

#include "engine/app/Services.h"
#include "engine/core/Log.h"
#include "pomzo/action/map/LevelSceneActionPuzzle_Pomzo.h"
#include "pomzo/action/play/BallShooterActionPuzzle_Pomzo.h"
#include "pomzo/common/ManagerGame_Pomzo.h"

namespace tarvel::pomzo {

namespace {

/// From the cluster's arrival to the first shot.
constexpr float kStartPause = 0.15f;
/// The gun's balls lie this much deeper while the cluster glides past them.
constexpr int kStartDepthShift = 5;

constexpr int kBonusDepth = 5;
constexpr float kBonusInterval = 0.1f;
/// However few bonus balls there are, the stars wait for the points of the cluster's fall.
constexpr float kShortestBonus = 0.38f;

/// An index beyond the last level gives an empty board.
std::optional<ActionLevel> loadLevelGame(int index) {
    if (index >= kActionLevelCount) return ActionLevel();
    // Files are numbered from 1, so index 0 reads the file of level 1.
    const std::string path = actionLevelPath(index + 1);
    const std::optional<ValueMap> file = assets().readPropertyList(path);
    // A file that cannot be read and one that cannot be understood both end as an empty result,
    // which createScene answers with the map.
    std::optional<ActionLevel> level = file ? readActionLevel(*file) : std::nullopt;
    if (!level) logError("{}: the level is missing or damaged", path);
    return level;
}

}  // namespace

Scene* ActionPuzzleScene_Pomzo::createScene() {
    const std::optional<ActionLevel> level = loadLevelGame(ManagerGame_Pomzo::mLevelActionPuzzle);
    if (!level) return LevelSceneActionPuzzle_Pomzo::scene();

    // Stays true through the opening wait; finishedDelayStartLevel clears it just before the first
    // ball is set up.
    ManagerGame_Pomzo::isFinishedGame = true;
    ActionPuzzleScene_Pomzo* layer = getInstance();
    layer->initScene(*level);
    showAdAfterLevelSelect();
    return Scene::with(layer);
}

void ActionPuzzleScene_Pomzo::initScene(const ActionLevel& level) {
    addScenery();
    display_ = addChild(make<ActionDisplay>(ManagerGame_Pomzo::mLevelActionPuzzle + 1));
    addPauseButton({450, 770}, 0.68f, 0.7f)->setScale(0.75f);
    shotsLabel_ = addShotsLabel();
    addGun(kActionGunPosition);
    // The board has to exist before the gun is loaded with it and before the labels below, which
    // read their numbers from its rules.
    board_ = addChild(TargetBallActionPuzzle_Pomzo::createEntity(level));
    loadGun(board_, BallShooterActionPuzzle_Pomzo::createEntity(), ActionGrid::kTop);

    showAiming(false);
    showShotsLeft();
    updateTextCountBird(board_->rules().birdsLeft());
    // Undone by the opposite shift in finishedDelayStartLevel. The two must stay equal, or the gun
    // and its label would end at another depth.
    modifyZOderGlobalUI(-kStartDepthShift);
    scheduleOnce(&ActionPuzzleScene_Pomzo::finishedDelayStartLevel,
                 board_->getTimeDelayStartLevel() + kStartPause);
}

void ActionPuzzleScene_Pomzo::modifyZOderGlobalUI(int by) {
    shiftGunDepths(by);
    shotsLabel_->setGlobalZ(shotsLabel_->globalZ() + by);
}

void ActionPuzzleScene_Pomzo::finishedDelayStartLevel() {
    modifyZOderGlobalUI(kStartDepthShift);
    ManagerGame_Pomzo::isFinishedGame = false;
    initBallShoot();
}

void ActionPuzzleScene_Pomzo::setCountShootBall(int shots) {
    board_->rules().setShotsLeft(shots);
    showShotsLeft();
}

void ActionPuzzleScene_Pomzo::updateTextCountBird(int left) {
    const int total = board_->rules().birds();
    // The rules count the birds still held and the display those rescued: 3 left of 10 shows as
    // 7/10.
    display_->showBirds(total - left, total);
}

void ActionPuzzleScene_Pomzo::handleFinishedGameWin() {
    handleFinishedGame();
    // A first result, taken before the bonus; finishedActionMoveBallWinGame sets it again with the
    // stars that the bonus adds.
    setCountStarPuzzleGame(getStarLevelPlay());
    initBallWithCountBallWinGame();
}

void ActionPuzzleScene_Pomzo::initBallWithCountBallWinGame() {
    gun()->straighten();
    const int balls = getCountShootBall();
    if (balls > 0) schedule(&ActionPuzzleScene_Pomzo::initBallShooterWinGame, kBonusInterval, balls, 0);
    // Seven balls take 0.7 s; two would take 0.2 s, so the shortest wait of 0.38 s holds.
    scheduleOnce(&ActionPuzzleScene_Pomzo::finishedActionMoveBallWinGame,
                 std::max(static_cast<float>(balls) * kBonusInterval, kShortestBonus));
}

void ActionPuzzleScene_Pomzo::initBallShooterWinGame() {
    const BonusBall bonus = board_->rules().launchBonusBall(sharedRandom());
    ItemActionPuzzle_Pomzo* ball = addChild(ItemActionPuzzle_Pomzo::createEntity());
    ball->setImageSpriteRender(bonus.colour);
    ball->setGlobalZ(kBonusDepth);
    ball->handleActionBallWinGame(0, gun()->getPosBallShooter(), bonus.curve);
    // The rules have already launched the ball, so score and shots are redrawn for each one.
    handleProgressStarGamePlay();
    showShotsLeft();
}

void ActionPuzzleScene_Pomzo::finishedActionMoveBallWinGame() {
    // The score is redrawn first because getStarLevelPlay counts the stars that are lit.
    handleProgressStarGamePlay();
    setCountStarPuzzleGame(getStarLevelPlay());
    board_->saveInfoLevel();  // Again, in case the write at the win failed.
    board_->ShownPopupWinGame();
}

}  // namespace tarvel::pomzo
