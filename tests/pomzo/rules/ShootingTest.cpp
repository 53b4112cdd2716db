/*
 * Checks the geometry of a shot: how the gun turns towards a point, and how the ball then moves in
 * steps between the walls. Expected positions are worked out by hand from angles and step lengths.
 */
#include <gtest/gtest.h>

#include "pomzo/rules/BallGrid.h"
#include "pomzo/rules/Gun.h"

namespace tarvel::pomzo {
namespace {

TEST(Gun, TurnsWithinItsLimitAndStopsAtItBeyond) {
    // The gun keeps its aim from one move to the next, so their order matters. Aim is in degrees
    // from straight up, positive to the right. A point level with the gun, below it or not a
    // number leaves the aim alone; one beyond 62 degrees turns the gun to the limit, yet still
    // returns false.
    const struct {
        Vec2 point;
        bool accepted;
        float aim;
    } moves[] = {
        {{240, 500}, true, 0},      {{340, 200}, true, 45},       {{300, 100}, false, 45},
        {{240, 20}, false, 45},     {{460, 180}, false, 62},      {{20, 180}, false, -62},
        {{53, 200}, true, -61.86f}, {{NAN, 300}, false, -61.86f},
    };
    Gun gun(kGunPosition);
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << move.point.x << ", " << move.point.y);
        EXPECT_EQ(gun.aimAt(move.point), move.accepted);
        EXPECT_NEAR(gun.aim(), move.aim, 0.01);
        const float radians = move.aim * kRadiansPerDegree;
        EXPECT_LT(distance(gun.muzzle(), kGunPosition + Vec2{std::sin(radians), std::cos(radians)} * 95),
                  0.01);
    }
    // The offset (3, 4) has length 5, so a muzzle 95 away lies at (57, 76).
    gun.aimAt({243, 104});
    EXPECT_LT(distance(gun.muzzle(), {240 + 57, 100 + 76}), 0.001);
}

TEST(Flight, AStepEndsOnTheWallAndTheNextRunsBack) {
    for (const float side : {1.f, -1.f}) {
        const auto expectAt = [&](const Flight& flight, float fromCentre, float y) {
            EXPECT_NEAR(flight.position().x, 240 + side * fromCentre, 0.001);
            EXPECT_NEAR(flight.position().y, y, 0.001);
        };
        // A step is 22 long, at 30 degrees 11 sideways and this much up. The second would reach
        // 206.5 but ends at the wall, 201 from the centre, after half its way, so it rises by
        // half; the third is a full step back.
        const float rise = 11 * std::sqrt(3.f);
        Flight flight(kGridWalls, {240 + side * 184.5f, 0}, side * 30);
        flight.step();
        expectAt(flight, 195.5f, rise);
        flight.step();
        expectAt(flight, 201, 1.5f * rise);
        flight.step();
        expectAt(flight, 190, 2.5f * rise);
    }
}

TEST(Flight, TheSweepWalksTheStepClosely) {
    Flight flight(kGridWalls, {430, 300}, 60);
    for (int step = 0; step < 2; ++step) {  // Into the wall, then away from it.
        flight.step();
        Vec2 last = flight.getPrePosition();
        // Returning false keeps the sweep going, so it must arrive exactly at the end of the step.
        EXPECT_FALSE(flight.sweep([&](Vec2 point) {
            EXPECT_LT(distance(point, last), 0.21);
            last = point;
            return false;
        }));
        EXPECT_EQ(last, flight.position());
    }
}

}  // namespace
}  // namespace tarvel::pomzo
