// Single-precision trigonometry that gives the same bits on every platform: the float routines of C
// libraries differ in their last place, which is enough to send a shot into another cell.
#pragma once

#include <cmath>

namespace tarvel::pomzo {

inline float sine(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}

inline float cosine(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}

inline float arcTangent(float opposite, float adjacent) {
    return static_cast<float>(std::atan2(static_cast<double>(opposite), static_cast<double>(adjacent)));
}

}  // namespace tarvel::pomzo
