// The rules that every stage keeps, so that it reads clearly, suits a finger and can be won.
#pragma once

#include <optional>
#include <string>

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// Where the centres of dots may lie: between the buttons and the top bar.
inline constexpr Rect kBoardArea{40, 200, 440, 700};

/// The first rule that is broken, in words; nothing when all are kept.
using Fault = std::optional<std::string>;

/// Of the places of dots and lines alone.
Fault findLayoutFault(const Figure& figure);
/// Of one arrow, which may be one of the figure's or one that is yet to be added.
Fault findArrowFault(const Figure& figure, Line oneWay);
/// Of the layout, of all arrows and of the hints.
Fault findFault(const Figure& figure);

Vec2 arrowPosition(const Figure& figure, Line oneWay);

}  // namespace tarvel::tracel
