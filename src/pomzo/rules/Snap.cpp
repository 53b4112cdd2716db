/*
 * Turns the shot's position beside a touched ball into an angle, and uses it to rank the
 * neighbouring cells on the side where the shot lies.
 */
#include "pomzo/rules/Snap.h"

#include "pomzo/rules/Trigonometry.h"

namespace tarvel::pomzo {

namespace {

constexpr float kSideAngle = 45;
constexpr float kLevelAngle = 90;
constexpr float kAboveAngle = 135;

}  // namespace

float contactAngle(Vec2 ball, Vec2 shot) {
    const float across = std::abs(shot.x - ball.x);
    const float along = std::abs(shot.y - ball.y);
    if (shot.y == ball.y) return kLevelAngle;
    if (shot.y < ball.y) return arcTangent(across, along) * kDegreesPerRadian;
    if (shot.x == ball.x) return kAboveAngle;
    // 30 across and 10 up gives about 63 degrees, 10 across and 30 up about 117.
    return kSideAngle + arcTangent(along, across) * kDegreesPerRadian;
}

std::vector<Cell> snapCandidates(Cell touched, typeArrContainerBall top, Vec2 ball, Vec2 shot, bool endsRow) {
    const Neighbours around(touched, top);
    const bool onLeft = shot.x <= ball.x;
    // The rows of family one stick out at both ends, so below an end ball only the inward cell
    // exists: under column 0 that is column 0 of family two, to the lower right.
    const bool reachesWall = touched.family == ARR_ONE;
    if (onLeft && touched.column == 0) return {reachesWall ? around.lowerRight : around.lowerLeft};
    if (!onLeft && endsRow) return {reachesWall ? around.lowerLeft : around.lowerRight};

    // On the left and below row 0, 120 degrees gives upper left, left, lower left; 60 gives left,
    // lower left; 30 gives lower left alone.
    const float angle = contactAngle(ball, shot);
    std::vector<Cell> cells;
    if (angle > kLevelAngle && touched.row > 0)
        cells.push_back(onLeft ? around.upperLeft : around.upperRight);
    if (angle > kSideAngle) cells.push_back(onLeft ? around.left : around.right);
    cells.push_back(onLeft ? around.lowerLeft : around.lowerRight);
    return cells;
}

}  // namespace tarvel::pomzo
