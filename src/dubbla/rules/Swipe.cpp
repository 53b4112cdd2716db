/*
 * Reads a finger's way from its two end points, in whole points with the fraction dropped. A way
 * of 27.9 is therefore too short, and 40.9 across against 40.2 up is a tie.
 */
#include "dubbla/rules/Swipe.h"

namespace tarvel::dubbla {
namespace {

constexpr float kShortestSwipe = 28;

float wholePoints(float offset) {
    return std::trunc(std::abs(offset));
}

}  // namespace

bool isSwipe(Vec2 begin, Vec2 end) {
    const Vec2 way = end - begin;
    return std::max(wholePoints(way.x), wholePoints(way.y)) >= kShortestSwipe;
}

Direction directionOf(Vec2 begin, Vec2 end) {
    const Vec2 way = end - begin;
    if (wholePoints(way.x) > wholePoints(way.y)) return way.x > 0 ? Direction::Right : Direction::Left;
    return way.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace tarvel::dubbla
