#include "pomzo/action/rules/ActionGame.h"

namespace tarvel::pomzo {

namespace {

struct FlightEnd {
    std::optional<Cell> landing;
    /// False when the level was won with the shot still in the air.
    bool spent = true;
};

FlightEnd fly(ActionBoard& board, Flight flight, ActionBoard::Turn turn) {
    // A step that ends further than this from every ball has touched none, and needs no sweep.
    constexpr float kReachOfStep = ActionGrid::kTouchDistance + Flight::kStep + 1;
    const ActionGrid& grid = board.grid();
    std::optional<Cell> landing;
    const auto landsAt = [&](Vec2 point) {
        landing = board.touch(point, flight.position(), turn);
        return landing.has_value();
    };
    while (board.status() == ActionBoard::Status::playing) {
        flight.step();
        const Vec2 shot = flight.position();
        if (grid.anyBallWithin(shot, kReachOfStep) && flight.sweep(landsAt)) return {landing};
        if (shot.y >= ActionGrid::kTop + grid.shift()) return {grid.ceilingLandingAt(shot.x)};
    }
    return {.spent = false};
}

}  // namespace

ActionGame::ActionGame(const ActionLevel& level, Random& random) : board_(level) {
    magazine_.next = board_.colours().pick(random);
    magazine_.loaded = board_.colours().pick(random);
    feed(random);
}

std::optional<Flight> ActionGame::launch(Vec2 tap) const {
    Gun gun(kActionGunPosition);
    if (status() != Status::playing || !gun.aimAt(tap)) return std::nullopt;
    return Flight(kActionWalls, gun.muzzle(), gun.aim());
}

std::optional<ActionGame::Path> ActionGame::preview(Vec2 tap, Random& scratch) const {
    const std::optional<Flight> flight = launch(tap);
    if (!flight) return std::nullopt;
    ActionBoard board = board_;
    ActionReport report;
    Path path{.landing = fly(board, *flight, {scratch, report}).landing};
    for (const ActionReport::Exit& exit : report.exits) path.cleared.push_back(exit.cell);
    return path;
}

std::optional<ActionReport> ActionGame::shoot(Vec2 tap, Random& random) {
    const std::optional<Flight> flight = launch(tap);
    if (!flight) return std::nullopt;
    board_.setShotsLeft(board_.shotsLeft() - 1);
    ActionReport report;
    const auto [landing, spent] = fly(board_, *flight, {random, report});
    if (landing) board_.AddBallTarget({*landing, magazine_.loaded}, {random, report});
    if (spent) feed(random);
    if (status() == Status::won) playBonus(random);
    return report;
}

// The scene drops the cluster in the midst of the bonus balls. Neither the score nor the number of draws
// depends on the order.
void ActionGame::playBonus(Random& random) {
    while (board_.shotsLeft() > 0) board_.launchBonusBall(random);
    ActionReport unseen;
    board_.HandleBallNotDieWinGame({random, unseen});
}

}  // namespace tarvel::pomzo
