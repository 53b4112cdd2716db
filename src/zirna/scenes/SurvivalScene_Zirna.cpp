/*
 * Adds bombs to the play scene, and offers one new shape after a drop instead of three at a time.
 * The rules change the game first and the nodes then follow: bombs show their new count, a new
 * bomb gets a node, and the tray moves up. Bomb nodes come from a pool and stand in `bricks_` like
 * other bricks. A game ends by an explosion or for want of a move, and `isBomberExplode` decides
 * how that is shown.
 */
#include "zirna/scenes/SurvivalScene_Zirna.h"

#include "engine/app/Services.h"
#include "zirna/Style.h"
#include "zirna/nodes/FShake_Zirna.h"

namespace tarvel::zirna {
namespace {

constexpr int kFirstPoolSize = 10;

}  // namespace

void SurvivalScene_Zirna::onStarted() {
    // `loadGame` has already copied the kept game into `game_`, so play goes on without it.
    progress_.forgetGame();
    initArrBomber();
    for (const Cell cell : kAllCells) {
        if (!std::holds_alternative<Bomb>(game_.board[cell])) continue;
        if (auto* bomb = initBomberBlock(cell)) bomb->handleStateLoadGame(getIndexValueBomber(cell));
    }
}

void SurvivalScene_Zirna::finishTurn() {
    const SurvivalTurn turn = survival_.afterDrop(game_, sharedRandom());
    for (const Cell cell : turn.counted) {
        if (auto* bomb = dynamic_cast<BomberBlock_Zirna*>(bricks_[cell]))
            bomb->handleIndexBomber(getIndexValueBomber(cell));
    }
    if (turn.exploded) {
        // Set first, because `handleGameOver` runs `onGameOver`, which picks its delays by it.
        isBomberExplode = true;
        handleGameOver();
        return;
    }
    if (turn.newBomb) initBomberBlock(*turn.newBomb);
    initRandomItemShapeTouchEnd();
    scheduleOnce(&SurvivalScene_Zirna::handleFinishedInitMoveRandomShape, 0.25f);
}

void SurvivalScene_Zirna::initArrBomber() {
    for (int count = 0; count < kFirstPoolSize; ++count) addBomberToPool(z::kBombs);
}

BomberBlock_Zirna* SurvivalScene_Zirna::addBomberToPool(int z) {
    auto* bomb = BomberBlock_Zirna::createBomber();
    if (bomb) arrBomber.push_back(addChild(bomb, z));
    return bomb;
}

BomberBlock_Zirna* SurvivalScene_Zirna::getBomber() {
    const auto idle = std::ranges::find(arrBomber, false, &BomberBlock_Zirna::getIsActive);
    return idle != arrBomber.end() ? *idle : addBomberToPool(z::kBricks);
}

BomberBlock_Zirna* SurvivalScene_Zirna::initBomberBlock(Cell cell) {
    BomberBlock_Zirna* bomb = getBomber();
    if (Node* brick = std::exchange(bricks_[cell], bomb)) brick->removeFromParent();
    if (bomb) bomb->handleActiveBomber(cell, getIndexValueBomber(cell));
    return bomb;
}

int SurvivalScene_Zirna::getIndexValueBomber(Cell cell) const {
    // `std::get` throws if the cell holds no bomb, so callers must know that it does.
    return std::get<Bomb>(game_.board[cell]).indexValueBomber;
}

void SurvivalScene_Zirna::initRandomItemShapeTouchEnd() {
    constexpr std::size_t kLastSlot = kSlotCount - 1;
    for (std::size_t slot = 0; slot < kLastSlot; ++slot) {
        // The gap moves to the end: with slot 0 used, shape 1 goes to 0 and 2 to 1, and the new
        // shape takes slot 2.
        if (trayShapes_[slot]) continue;
        std::swap(trayShapes_[slot], trayShapes_[slot + 1]);
        trayShapes_[slot]->setIndexItemShapeGame(slot);
        trayShapes_[slot]->resetStateShapeGame();
    }
    addTrayShape(kLastSlot)->handleShowItemTouchEnd();
}

void SurvivalScene_Zirna::onGameOver() {
    const float timeShowGameOver = isBomberExplode ? 1.35f : 0.2f;
    scheduleOnce(&SurvivalScene_Zirna::announceEnd, timeShowGameOver);
    // The shake starts at 0.255 s and lasts half a second, so it is over by about 0.76 s, before
    // the text at 1.35 s.
    if (isBomberExplode) scheduleOnce(&SurvivalScene_Zirna::callBackBombExplode, 0.255f);
}

void SurvivalScene_Zirna::callBackBombExplode() {
    audio().playEffect(sound::kExplosion);
    run(FShake_Zirna::actionWithDuration(0.5f, 2.25f));
}

void SurvivalScene_Zirna::announceEnd() {
    showTextNoMoreMove({.text = isBomberExplode ? "Bomber Explode" : "No More Move",
                        .fontSize = 50,
                        .popupDelay = 0.02f,
                        .hidesBoard = isBomberExplode});
}

}  // namespace tarvel::zirna
