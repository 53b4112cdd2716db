// How the kinds of line look, on the board and in the tutorials' demonstrations alike.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace tarvel::tracel {

inline constexpr float kLineRadius = 8;
inline constexpr float kDotRadius = 20;

using DashGroup = std::vector<Sprite*>;

/// The marks of a draw-twice line, laid from its left end. The caller adds them to a node.
DashGroup makeDashMarks(Vec2 first, Vec2 second, Color color);
void tint(const DashGroup& marks, Color color);

/// The arrow of a one-way line, `offset` points along it.
Sprite* makeArrow(Vec2 from, Vec2 to, float offset);

}  // namespace tarvel::tracel
