#include "levels/pomzo/classic/ClassicMode.h"

#include "pomzo/rules/Search.h"

namespace tarvel::pomzo::levels {
namespace {

// What each thing on the board is reckoned to cost, in shots.
constexpr float kSingleCost = 1;
constexpr float kGroupCost = 0.5f;
constexpr float kBallCost = 0.1f;
constexpr float kColourCost = 0.7f;
constexpr float kAnchorCost = 0.5f;
/// For a ball, divided by the shots that are left before it crosses the losing line.
constexpr float kDangerCost = 6;
constexpr float kLossCost = 40;
/// For a colour that can be popped at once, and again if the loaded ball has it.
constexpr float kReadyGain = 0.5f;
constexpr float kWinGain = 10;

/// An empty cell from which the way down is open, so that a shot may well get there.
bool isOpen(const BallGrid& grid, Cell cell) {
    if (!grid.contains(cell) || grid.holds(cell)) return false;
    const Neighbours around(cell, grid.topFamily());
    return !grid.holds(around.lowerLeft) && !grid.holds(around.lowerRight);
}

bool isExposed(const BallGrid& grid, std::span<const Cell> group) {
    return std::ranges::any_of(group, [&](Cell cell) {
        return std::ranges::any_of(Neighbours(cell, grid.topFamily()).all(),
                                   [&](Cell next) { return isOpen(grid, next); });
    });
}

/// The shots that are left before a ball at this height is brought down over the losing line.
int shotsLeft(const ClassicBoard& board, float height) {
    const float room = height + board.restingY() - kGridWalls.ballRadius - kLosingLine;
    return static_cast<int>(room / BallGrid::kDistanceRow) * ClassicBoard::kShotsPerDescent +
           board.shotsUntilDescent();
}

}  // namespace

float ClassicMode::worth(const Game& game) {
    if (game.status() == Game::Status::won) return kWinGain;
    BallGrid grid = game.board().grid();
    float cost = game.status() == Game::Status::lost ? kLossCost : 0;
    std::array<bool, kColourCount> ready{};
    for (const auto& [cell, colour] : grid.balls()) {
        const float height = grid.position(cell).y;
        cost += kBallCost + kDangerCost / static_cast<float>(std::max(1, shotsLeft(game.board(), height)));
        if (height == grid.top()) cost += kAnchorCost;
        if (!grid.holdsUnmarked(cell)) continue;
        const std::vector<Cell> group =
            flood(grid, cell, [&, own = colour](Cell next) { return grid.colourAt(next) == own; });
        cost += group.size() == 1 ? kSingleCost : kGroupCost;
        if (group.size() > 1 && !ready[colour]) ready[colour] = isExposed(grid, group);
    }
    for (const int colour : grid.colours().list()) cost += kColourCost - (ready[colour] ? kReadyGain : 0);
    return (ready[game.magazine().loaded] ? kReadyGain : 0) - cost;
}

}  // namespace tarvel::pomzo::levels
