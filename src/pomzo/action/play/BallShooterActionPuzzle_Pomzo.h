// The flying shot of the action puzzles, whose walls are the edges of the screen.
#pragma once

#include "pomzo/action/rules/ActionBoard.h"
#include "pomzo/play/ShotBall.h"

namespace tarvel::pomzo {

class BallShooterActionPuzzle_Pomzo : public ShotBall {
public:
    static BallShooterActionPuzzle_Pomzo* createEntity() {
        return makeEntity<BallShooterActionPuzzle_Pomzo>();
    }

    BallShooterActionPuzzle_Pomzo() : ShotBall(kActionWalls) {}
};

}  // namespace tarvel::pomzo
