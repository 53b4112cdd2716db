/*
 * Keeps one sprite per ball of the grid in sprites_, keyed by cell, while the grid decides where
 * balls may go. A shot is given a landing cell and passed to the subclass's AddBallTarget; the
 * Attach that results is drawn by showAttach. A popped or falling sprite leaves the map at once
 * but plays on by itself until it returns to the pool.
 */
#include "pomzo/grid/GridBoard.h"

#include <utility>

#include "pomzo/common/SoundGame_Pomzo.h"

namespace tarvel::pomzo {

void GridBoard::InitInitialBallTarget(int row, int column, typeArrContainerBall family, int colour) {
    const Placement ball{{row, column, family}, colour};
    if (grid().place(ball)) showNewBall(ball);
}

bool GridBoard::checkCollissionWithBallBullet(Vec2 point, BaseBall_Pomzo* shot) {
    const std::optional<Cell> cell = grid().landingAt(point, shot->position());
    if (cell) AddBallTarget({*cell, shot->getIndexBallSprite()});
    return cell.has_value();
}

void GridBoard::InitBallWithBoundTop(BaseBall_Pomzo* shot) {
    const std::optional<Cell> cell = grid().ceilingLandingAt(shot->position().x);
    if (cell) AddBallTarget({*cell, shot->getIndexBallSprite()});
}

int GridBoard::RandomIndexTypeBall() {
    return grid().colours().pick(sharedRandom());
}

bool GridBoard::checkGameOver() {
    const bool crossed = grid().checkGameOver(position().y);
    if (crossed) HandleGameOver();
    return crossed;
}

// Sprites from the pool already have their depth and parent, so only one made here needs both set.
void GridBoard::showNewBall(Placement ball) {
    ItemTargetBall_Pomzo* sprite = addChild(ItemTargetBall_Pomzo::createEntity());
    sprite->setGlobalZ(ClusterBall::kDepth);
    showBall(sprite, ball);
}

void GridBoard::showBall(ItemTargetBall_Pomzo* sprite, Placement ball) {
    sprite->setPosition(grid().position(ball.cell));
    sprite->setIsDie(false);
    sprite->setIndexBallInArr(ball.cell);
    sprite->setImageSpriteRender(ball.colour);
    // A sprite that loses its cell goes straight back to the pool, with no pop, so two sprites
    // never claim one cell.
    if (auto* replaced = std::exchange(sprites_[ball.cell], sprite)) replaced->handleFinishedAction();
}

void GridBoard::showAttach(const Attach& attach) {
    showBall(PoolItemTarget_Pomzo::getInstance()->getObject(), attach.ball);
    // An overflowing ball is shown, but it neither flashes nor pops.
    if (attach.overflowed) return;
    if (attach.popped.empty()) {
        SoundGame_Pomzo::playSoundStickBall();
        showStickFlash(grid().position(attach.ball.cell));
        return;
    }
    // Each cell listed here must still have its sprite, since the lookup would insert a null one.
    for (const Fall& fall : attach.falls) sprites_[fall.cell]->HandleBallDieFollow(fall.curve);
    for (Cell cell : attach.popped) sprites_[cell]->HandleBallDie();
    // Both calls above mark their sprites dead at once, so this drops exactly those that are
    // leaving and frees their cells.
    std::erase_if(sprites_, [](const auto& entry) { return entry.second->getIsDie(); });
    SoundGame_Pomzo::playSoundDestroyBall();
}

void GridBoard::showShiftedDown(typeArrContainerBall family) {
    // The map is emptied before it is refilled, so a ball moving from row 3 to row 4 cannot
    // overwrite the one still waiting to move from row 4 to row 5.
    for (const auto& [from, sprite] : std::exchange(sprites_, {})) {
        const Cell to{from.family == family ? from.row + 1 : from.row, from.column, from.family};
        sprite->setIndexBallInArr(to);
        sprites_[to] = sprite;
    }
    for (const Placement& ball : grid().balls()) {
        if (!sprites_.contains(ball.cell)) AddBallTargetRow0(ball);
    }
    ResetPosTotalBalls();
}

void GridBoard::AddBallTargetRow0(Placement ball) {
    showBall(PoolItemTarget_Pomzo::getInstance()->getObject(), ball);
}

void GridBoard::ResetPosTotalBalls() {
    for (const auto& [cell, sprite] : sprites_) sprite->setPosition(grid().position(cell));
}

}  // namespace tarvel::pomzo
