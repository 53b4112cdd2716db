// The colours of the board, of which each start and each replay of a stage picks a set.
#pragma once

#include <array>

#include "engine/core/Color.h"

namespace tarvel::tracel {

struct Theme {
    Color dot;
    Color rubberBand;
    Color drawn;
};

inline constexpr std::array<Theme, 6> kThemes{{
    {{173, 161, 63}, {235, 220, 101}, {115, 107, 35}},
    {{166, 125, 217}, {211, 128, 216}, {122, 79, 171}},
    {{85, 170, 173}, {113, 221, 224}, {52, 118, 117}},
    {{164, 79, 48}, {210, 104, 64}, {114, 44, 19}},
    {{161, 51, 88}, {210, 84, 131}, {109, 24, 53}},
    {{126, 46, 169}, {177, 79, 226}, {78, 17, 110}},
}};

/// Of what is still to be drawn, in every theme.
inline constexpr Color kGuideGrey{226, 226, 226};

}  // namespace tarvel::tracel
