/*
 * Plays shots one after another: a tap becomes a flight, the grid flies it to a cell, and the
 * loaded ball lands there before the gun is refilled and the status settled.
 */
#include "pomzo/rules/ClassicGame.h"

namespace tarvel::pomzo {

ClassicGame::ClassicGame(std::span<const Placement> layout, StarGoals goals, Random& random) : board_(goals) {
    for (const Placement& ball : layout) board_.grid().place(ball);
    magazine_.next = board_.grid().colours().pick(random);
    magazine_.loaded = board_.grid().colours().pick(random);
}

std::optional<Flight> ClassicGame::launch(Vec2 tap) const {
    Gun gun(kGunPosition);
    if (status_ != Status::playing || !gun.aimAt(tap)) return std::nullopt;
    // The muzzle is on screen, the flight in the board's space: with the board at -37.3 the shot
    // starts 37.3 higher there.
    return Flight(kGridWalls, gun.muzzle() - Vec2{0, board_.restingY()}, gun.aim());
}

std::optional<Cell> ClassicGame::landingFor(Vec2 tap) const {
    const std::optional<Flight> flight = launch(tap);
    return flight ? board_.grid().landingOf(*flight) : std::nullopt;
}

std::optional<ClassicAttach> ClassicGame::shoot(Vec2 tap, Random& random) {
    const std::optional<Flight> flight = launch(tap);
    if (!flight) return std::nullopt;
    if (const std::optional<Cell> cell = board_.grid().landingOf(*flight)) return land(*cell, random);
    // A shot lost at the ceiling uses up the loaded ball but is not counted.
    feed(random);
    return std::nullopt;
}

ClassicAttach ClassicGame::land(Cell cell, Random& random) {
    ClassicAttach attach = board_.AddBallTarget({cell, magazine_.loaded}, board_.restingY(), random);
    feed(random);
    // The landing was given the height from before this shot was counted. If the shot brings a
    // descent, restingY() is now a row lower, so the balls are tested again there.
    if (attach.won) {
        status_ = Status::won;
    } else if (attach.lost || (attach.descends && board_.grid().checkGameOver(board_.restingY()))) {
        status_ = Status::lost;
    }
    return attach;
}

}  // namespace tarvel::pomzo
