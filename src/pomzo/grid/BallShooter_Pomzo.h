// The flying shot of the classic and survival modes.
#pragma once

#include "pomzo/play/ShotBall.h"
#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

class BallShooter_Pomzo : public ShotBall {
public:
    static BallShooter_Pomzo* createEntity() { return makeEntity<BallShooter_Pomzo>(); }

    BallShooter_Pomzo() : ShotBall(kGridWalls) {}
};

}  // namespace tarvel::pomzo
