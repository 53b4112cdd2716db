#include "pomzo/action/rules/ActionBoard.h"

#include <algorithm>

#include "pomzo/rules/Search.h"

namespace tarvel::pomzo {

namespace {

using Exit = ActionReport::Exit;

constexpr FallStyle kExitStyle{.hopRange = 15, .driftRange = 15, .lift = 600, .length = 600};
constexpr FallStyle kBonusStyle{.hopRange = 50, .driftRange = 80, .lift = 2650, .length = 600};

}  // namespace

ActionBoard::ActionBoard(const ActionLevel& level)
    : score_(level.shots + static_cast<int>(level.balls.size())), shotsLeft_(level.shots) {
    for (typeArrContainerBall family : kFamilies) {
        for (const auto& [cell, item] : level.balls) {
            if (cell.family != family) continue;
            grid_.put(cell, item);
            grid_.addRowTargetOneOrTwo(cell);
            if (item.kind == ITEM_NORMAL) colours_.add(item.colour);
            if (item.kind == ITEM_BIRD) birdsLeft_ = ++birds_;
        }
    }
}

std::optional<Cell> ActionBoard::touch(Vec2 point, Vec2 shot, Turn turn) {
    std::optional<Cell> landing;
    grid_.scan(point, [&](Cell touched) {
        if (grid_.holds(touched, ITEM_BIRD) || grid_.holds(touched, ITEM_BUBBLE)) {
            destroy(std::array{touched}, turn);
        } else {
            landing = grid_.snapBeside(touched, shot);
        }
        return landing.has_value();
    });
    return landing;
}

void ActionBoard::AddBallTarget(Placement ball, Turn turn) {
    grid_.put(ball.cell, Item::plain(ball.colour));
    colours_.add(ball.colour);
    turn.report.placed = ball;
    if (!handleBallEatBall(ball.cell, turn)) HandleBallTargetDie(ball.cell, turn);

    turn.report.stuck = grid_.holds(ball.cell);
    if (turn.report.stuck) grid_.addRowTargetOneOrTwo(ball.cell);
    grid_.handleMoveDownTargetBall();

    if (IsWinGame()) {
        birdsLeft_ = 0;
        end(Status::won);
    }
    if (shotsLeft_ <= 0 && birdsLeft_ > 0) end(Status::lost);
}

void ActionBoard::HandleBallTargetDie(Cell ball, Turn turn) {
    const Item same = grid_.at(ball);
    const std::vector<Cell> group = flood(grid_, ball, [&](Cell cell) { return grid_.at(cell) == same; });
    if (group.size() < kSmallestMatch) {
        turn.report.match = ActionReport::Match::missed;
        setMarks(grid_, group, false);
        handleBallAddShooter(ball, turn);
    } else {
        turn.report.match = ActionReport::Match::popped;
        handleBallFollowDieWithItem(group, turn);
        convertEatersOfSame(group, turn);
        for (Cell cell : group) remove(cell, Exit::pop, turn);
    }
    ResetCurrentTypeBall();
}

void ActionBoard::destroy(std::span<const Cell> victims, Turn turn) {
    setMarks(grid_, victims, true);
    for (Cell victim : victims) handleBallFollowDieWithItem(std::array{victim}, turn);
    for (Cell victim : victims) remove(victim, Exit::pop, turn);
}

void ActionBoard::handleBallFollowDieWithItem(std::span<const Cell> holes, Turn turn) {
    dropUnlinkedAround(grid_, holes, [&](Cell cell) { remove(cell, Exit::fall, turn); });
}

void ActionBoard::remove(Cell cell, Exit::Way way, Turn turn) {
    const FallCurve curve = drawFallCurve(kExitStyle, turn.random);
    std::vector<Exit>& exits = turn.report.exits;
    if (grid_.holds(cell)) {
        exits.push_back({cell, way, curve});
        score_.add(way == Exit::pop ? ActionScore::kPop : ActionScore::kFall);
        if (grid_.holds(cell, ITEM_BIRD)) handleCollideBallBird();
    } else {
        // It has just gone: it starts over on the new curve, and counts only once.
        std::ranges::find(exits.rbegin(), exits.rend(), cell, &Exit::cell)->curve = curve;
    }
    grid_.clear(cell);
}

void ActionBoard::handleCollideBallBird() {
    if (birdsLeft_ > 0 && --birdsLeft_ == 0) end(Status::won);
}

void ActionBoard::ResetCurrentTypeBall() {
    colours_.clear();
    for (const auto& [cell, item] : grid_.balls()) {
        if (item.kind == ITEM_NORMAL) colours_.add(item.colour);
    }
}

bool ActionBoard::IsWinGame() const {
    return std::ranges::none_of(grid_.balls(),
                                [](const auto& ball) { return ball.item.kind == ITEM_NORMAL; });
}

void ActionBoard::end(Status outcome) {
    if (status_ == Status::playing) status_ = outcome;
}

ActionScore ActionBoard::finalScore() const {
    ActionScore score = score_;
    score.add(std::max(shotsLeft_, 0) * ActionScore::kBonusBall);
    score.add(static_cast<int>(grid_.balls().size()) * ActionScore::kFall);
    return score;
}

BonusBall ActionBoard::launchBonusBall(Random& random) {
    --shotsLeft_;
    score_.add(ActionScore::kBonusBall);
    return {.colour = random.below(kColourCount), .curve = drawFallCurve(kBonusStyle, random)};
}

void ActionBoard::HandleBallNotDieWinGame(Turn turn) {
    for (const auto& [cell, item] : grid_.balls()) remove(cell, Exit::fall, turn);
}

}  // namespace tarvel::pomzo
