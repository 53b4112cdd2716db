// What an ornament needs, beyond the design rules, to look as if someone had drawn it on purpose.
#pragma once

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// It fills the board, has air between its dots, no loose ends, and only a few crossings, all of them clear.
bool isTidy(const Figure& figure);

}  // namespace tarvel::tracel
