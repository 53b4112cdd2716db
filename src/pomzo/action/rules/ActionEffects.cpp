// What the special balls do when a ball lands beside them.
#include <utility>

#include "pomzo/action/rules/ActionBoard.h"
#include "pomzo/rules/Search.h"

namespace tarvel::pomzo {

std::optional<Cell> ActionBoard::findBeside(Cell cell, ccTypeItemBall kind) const {
    for (Cell neighbour : grid_.getBallAround(cell)) {
        if (grid_.holds(neighbour, kind)) return neighbour;
    }
    return std::nullopt;
}

bool ActionBoard::handleBallEatBall(Cell ball, Turn turn) {
    const std::optional<Cell> eater = findBeside(ball, ITEM_EATER);
    if (!eater) return false;
    turn.report.eater = eater;
    std::vector<Cell> victims{ball};
    if (++grid_.at(*eater).eaten == Item::kFatalMeal) victims.push_back(*eater);
    destroy(victims, turn);
    return true;
}

void ActionBoard::handleBallAddShooter(Cell ball, Turn turn) {
    using Effect = void (ActionBoard::*)(Cell item, Cell ball, Turn);
    // Only the first that applies acts.
    static constexpr std::pair<ccTypeItemBall, Effect> kEffects[] = {
        {ITEM_SAME_BALL_SHOOTER, &ActionBoard::handleInitSameBallShooter},
        {ITEM_DESTROY_ROW, &ActionBoard::destroyRow},
        {ITEM_STAR_DESTROY_BALL, &ActionBoard::destroyColour},
        {ITEM_BOMBER, &ActionBoard::explode},
        {ITEM_CREATE_SAME_BALL, &ActionBoard::infect},
    };
    for (const auto& [kind, effect] : kEffects) {
        if (const std::optional<Cell> item = findBeside(ball, kind))
            return (this->*effect)(*item, ball, turn);
    }
}

void ActionBoard::handleInitSameBallShooter(Cell item, Cell ball, Turn turn) {
    const Item paint = grid_.at(ball);
    const std::vector<Cell> chain =
        flood(grid_, item, [this](Cell cell) { return grid_.holds(cell, ITEM_SAME_BALL_SHOOTER); });
    setMarks(grid_, chain, false);
    for (Cell link : chain) {
        std::vector<Cell> splashed = grid_.getBallAround(link);
        splashed.push_back(link);
        for (Cell cell : splashed) {
            if (grid_.holds(cell, ITEM_BIRD) || grid_.at(cell) == paint) continue;
            change({cell, paint, true}, turn);
        }
    }
}

void ActionBoard::destroyRow(Cell item, Cell ball, Turn turn) {
    std::vector<Cell> victims{ball};
    for (Cell cell{item.row, 0, item.family}; cell.column < kActionColumns; ++cell.column) {
        if (grid_.holds(cell)) victims.push_back(cell);
    }
    destroy(victims, turn);
}

void ActionBoard::destroyColour(Cell item, Cell ball, Turn turn) {
    std::vector<Cell> victims{ball, item};
    for (const ActionLevel::Ball& other : grid_.balls()) {
        if (other.item.colour == grid_.at(ball).colour) victims.push_back(other.cell);
    }
    destroy(victims, turn);
}

void ActionBoard::explode(Cell item, Cell /*ball*/, Turn turn) {
    std::vector<Cell> victims = grid_.getBallAround(item);
    victims.insert(victims.begin(), item);
    destroy(victims, turn);
}

void ActionBoard::infect(Cell /*item*/, Cell ball, Turn turn) {
    change({ball, {ITEM_CREATE_SAME_BALL, grid_.at(ball).colour}, true}, turn);
}

void ActionBoard::convertEatersOfSame(std::span<const Cell> group, Turn turn) {
    for (Cell ball : group) {
        if (const std::optional<Cell> item = findBeside(ball, ITEM_EATER_SAME_BALL))
            change({*item, grid_.at(ball)}, turn);
    }
}

void ActionBoard::change(const ActionReport::Change& change, Turn turn) {
    grid_.at(change.cell) = change.item;
    turn.report.changes.push_back(change);
}

}  // namespace tarvel::pomzo
