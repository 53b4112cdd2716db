// How the way of a finger is read as a swipe.
#pragma once

#include "dubbla/rules/Board.h"
#include "engine/core/Geometry.h"

namespace tarvel::dubbla {

/// Whether the finger has come far enough along one of the axes.
bool isSwipe(Vec2 begin, Vec2 end);

/// Along the axis with more whole points; a tie goes up or down.
Direction directionOf(Vec2 begin, Vec2 end);

}  // namespace tarvel::dubbla
