/*
 * Turns three draws into a fall curve: side, then hop, then drift, an order that must stand for
 * the same draws to give the same arc.
 */
#include "pomzo/rules/FallCurve.h"

namespace tarvel::pomzo {

namespace {

constexpr int kLeastHop = 5;
constexpr int kLeastDrift = 15;
constexpr float kDepth = 800;

}  // namespace

FallCurve drawFallCurve(const FallStyle& style, Random& random) {
    const int sign = random.below(2) == 1 ? 1 : -1;
    const auto hop = static_cast<float>(random.below(style.hopRange) + kLeastHop);
    const auto drift = static_cast<float>(sign * (random.below(style.driftRange) + kLeastDrift));
    // A hop of 10 with a length of 990 lasts 1.1 seconds.
    return {.control1 = {0, hop},
            .control2 = {drift, (hop + style.lift) / 2 - hop},
            .end = {2 * drift, -kDepth},
            .seconds = (hop + style.length) / 1000 * 1.1f};
}

}  // namespace tarvel::pomzo
