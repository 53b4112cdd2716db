/*
 * Builds the sprites that mark special lines: a row of dashes for a draw-twice line and a single
 * arrow for a one-way line. Both go through one helper that sets a picture's place and angle from
 * two points, and neither adds its sprites to a node.
 */
#include "tracel/play/LineMarks.h"

#include <cmath>

namespace tarvel::tracel {
namespace {

constexpr float kDashLength = 8;  // along the line; the gaps are as long
constexpr float kArrowHeight = 28;

/// A picture that points up, turned to point along the line.
Sprite* placeAlong(std::string_view frame, Vec2 from, Vec2 to, float offset) {
    // The way is divided by its length, so two equal points must skip that step. With x before y,
    // atan2 measures from straight up: a way of (1, 0) gives 90 degrees.
    const Vec2 way = to - from;
    Sprite* sprite = Sprite::fromFrame(frame);
    sprite->setPosition(from == to ? from : from + way / way.length() * offset);
    sprite->setRotation(std::atan2(way.x, way.y) * kDegreesPerRadian);
    return sprite;
}

}  // namespace

DashGroup makeDashMarks(Vec2 first, Vec2 second, Color color) {
    if (first.x >= second.x) std::swap(first, second);
    // A line of 300 points has 37 slots. The odd ones from 1 to 35 get 18 marks, centred 8 to 280
    // points along; a line under 16 points gets none.
    const int slots = static_cast<int>(distance(first, second) / kDashLength);

    DashGroup marks;
    for (int slot = 1; slot < slots; slot += 2) {
        Sprite* mark =
            placeAlong("item_line_netDut.png", first, second, kDashLength * static_cast<float>(slot));
        mark->setScale(mark->scaleForWidth(2 * kLineRadius), mark->scaleForHeight(kDashLength));
        mark->setColor(color);
        marks.push_back(mark);
    }
    return marks;
}

void tint(const DashGroup& marks, Color color) {
    for (Sprite* mark : marks) mark->setColor(color);
}

Sprite* makeArrow(Vec2 from, Vec2 to, float offset) {
    Sprite* arrow = placeAlong("arrow_line.png", from, to, offset);
    arrow->setScale(arrow->scaleForHeight(kArrowHeight));
    return arrow;
}

}  // namespace tarvel::tracel
