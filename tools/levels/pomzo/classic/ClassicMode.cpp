#include "levels/pomzo/classic/ClassicMode.h"

#include <cstdlib>
#include "pomzo/rules/Search.h"

namespace tarvel::pomzo::levels {
namespace {

float P(int i, float d) { char n[3] = {'P', char('0'+i), 0}; const char* v = getenv(n); return v ? atof(v) : d; }
// What each thing on the board is reckoned to cost, in shots.
const float kSingleCost = P(0,1);
const float kGroupCost = P(1,0.5f);
const float kBallCost = P(2,0.1f);
const float kColourCost = P(3,0.7f);
const float kAnchorCost = P(4,0.5f);
const float kDangerCost = P(5,6);
const float kReady = P(6,0.5f);
const float kReadyNext = P(7,0.5f);
const float kDepthCost = P(8,0.f);
constexpr float kLossCost = 40;

/// An empty cell from which the way down is open, so that a shot may well get there.
bool isOpen(const BallGrid& grid, Cell cell) {
    if (!grid.contains(cell) || grid.holds(cell)) return false;
    const Neighbours around(cell, grid.topFamily());
    return !grid.holds(around.lowerLeft) && !grid.holds(around.lowerRight);
}

bool isExposed(const BallGrid& grid, std::span<const Cell> group) {
    return std::ranges::any_of(group, [&](Cell cell) {
        return std::ranges::any_of(Neighbours(cell, grid.topFamily()).all(), [&](Cell next) { return isOpen(grid, next); });
    });
}

/// The shots that are left before a ball at this height is brought down over the losing line.
int shotsLeft(const ClassicBoard& board, float height) {
    const float room = height + board.restingY() - kGridWalls.ballRadius - kLosingLine;
    return static_cast<int>(room / BallGrid::kDistanceRow) * ClassicBoard::kShotsPerDescent + board.shotsUntilDescent();
}

}  // namespace

float ClassicMode::worth(const Game& game) {
    if (game.status() == Game::Status::won) return kLossCost / 4;
    BallGrid grid = game.board().grid();
    float cost = game.status() == Game::Status::lost ? kLossCost : 0;
    std::array<bool, kColourCount> ready{};
    for (const auto& [cell, colour] : grid.balls()) {
        const float height = grid.position(cell).y;
        cost += kBallCost + kDangerCost / static_cast<float>(std::max(1, shotsLeft(game.board(), height)));
        if (height == grid.top()) cost += kAnchorCost;
        if (!grid.holdsUnmarked(cell)) continue;
        const std::vector<Cell> group = flood(grid, cell, [&, own = colour](Cell next) { return grid.colourAt(next) == own; });
        cost += (group.size() == 1 ? kSingleCost : kGroupCost) * (1 - kDepthCost * (2*cell.row+cell.family));
        if (group.size() > 1 && !ready[colour]) ready[colour] = isExposed(grid, group);
    }
    for (const int colour : grid.colours().list()) cost += kColourCost - (ready[colour] ? kReady : 0);
    return (ready[game.magazine().loaded] ? kReadyNext : 0) - cost;
}

}  // namespace tarvel::pomzo::levels
