#include "levels/pomzo/action/ActionMode.h"

#include <algorithm>

#include "pomzo/rules/Search.h"

namespace tarvel::pomzo::levels::action {
namespace {

// What each thing on the board is reckoned to cost, in shots.
constexpr float kBirdCost = 2;
/// For each unit of what lies between a bird and the gun.
constexpr float kCoverCost = 0.35f;
constexpr float kBallCost = 0.12f;
constexpr float kSingleCost = 0.6f;
constexpr float kGroupCost = 0.35f;
constexpr float kMealCost = 0.3f;
constexpr float kLossCost = 1000;
/// For a loaded ball that has a group to pop.
constexpr float kReadyGain = 0.5f;
constexpr float kWinGain = 10;

/// How hard it is to get through a ball, by its kind.
constexpr std::array<float, kItemKindCount> kCover{1, 0, 0, 3, 3, 0.5f, 0.5f, 3.5f, 2, 0.5f, 1};

/// The thinnest cover under each bird, summed.
float coverOfBirds(const ActionGrid& grid) {
    float sum = 0;
    std::array<float, kActionColumns> below{};
    for (int line = 2 * std::max(grid.rows(ARR_ONE), grid.rows(ARR_TWO)); line >= 0; --line) {
        std::array<float, kActionColumns> cover{};
        for (Cell cell{line / 2, 0, kFamilies[line % 2]}; cell.column < kActionColumns; ++cell.column) {
            const Neighbours around(cell, grid.topFamily());
            float& own = cover[cell.column];
            own = std::min(below[std::max(around.lowerLeft.column, 0)],
                           below[std::min(around.lowerRight.column, kActionColumns - 1)]);
            if (grid.holds(cell, ITEM_BIRD)) sum += own;
            if (grid.holds(cell)) own += kCover[grid.at(cell).kind];
        }
        below = cover;
    }
    return sum;
}

/// There is an empty cell beside the group from which the way down is open.
bool isExposed(const ActionGrid& grid, std::span<const Cell> group) {
    const auto isOpen = [&](Cell cell) {
        const Neighbours around(cell, grid.topFamily());
        return cell.row >= 0 && cell.column >= 0 && cell.column < kActionColumns && !grid.holds(cell) &&
               !grid.holds(around.lowerLeft) && !grid.holds(around.lowerRight);
    };
    return std::ranges::any_of(group, [&](Cell cell) {
        return std::ranges::any_of(Neighbours(cell, grid.topFamily()).all(), isOpen);
    });
}

}  // namespace

std::optional<ActionGame::Path> ActionMode::landingOf(const Game& game, Vec2 tap) {
    thread_local Random scratch;
    return game.preview(tap, scratch);
}

float ActionMode::worth(const Game& game) {
    if (game.status() != Game::Status::playing)
        return game.status() == Game::Status::won ? kWinGain : -kLossCost;
    ActionGrid grid = game.board().grid();
    float cost = kBirdCost * static_cast<float>(game.board().birdsLeft()) + kCoverCost * coverOfBirds(grid);
    bool ready = false;
    for (const ActionLevel::Ball& ball : grid.balls()) {
        cost += kBallCost;
        if (ball.item.kind == ITEM_EATER)
            cost += kMealCost * static_cast<float>(Item::kFatalMeal - ball.item.eaten);
        if (ball.item.kind == ITEM_CREATE_SAME_BALL) cost += kSingleCost;
        if (ball.item.kind != ITEM_NORMAL || !grid.holdsUnmarked(ball.cell)) continue;
        const std::vector<Cell> group =
            flood(grid, ball.cell, [&](Cell next) { return grid.at(next) == ball.item; });
        cost += group.size() == 1 ? kSingleCost : kGroupCost;
        if (!ready && group.size() > 1 && ball.item.colour == game.magazine().loaded)
            ready = isExposed(grid, group);
    }
    return (ready ? kReadyGain : 0) - cost;
}

}  // namespace tarvel::pomzo::levels::action
