// Where a shot may come to rest beside the ball that it touched.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

/// Whether `point` lies within `reach` of the centre of a ball, the boundary included.
inline bool checkCollissionWithBall(Vec2 ball, Vec2 point, float reach) {
    return (point - ball).lengthSquared() <= reach * reach;
}

/// In degrees: 0 with the shot straight below the ball, 90 level with it, 135 straight above it.
float contactAngle(Vec2 ball, Vec2 shot);

/// The cells to try, best first, for a shot at `shot` that touched the ball of `touched`, centred on `ball`.
/// On the wall side of a row's end there is only the cell below. `endsRow` says that `touched` is such an
/// end on the right; without it the cells named may lie one column beyond the grid.
std::vector<Cell> snapCandidates(Cell touched, typeArrContainerBall top, Vec2 ball, Vec2 shot, bool endsRow);

}  // namespace tarvel::pomzo
