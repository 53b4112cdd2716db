/*
 * Keeps the cluster as two interleaved families of rows, one set half a column to the right, and
 * settles where a shot lands and what follows from it. landingAt(), ceilingLandingAt() and
 * landingOf() find a cell without changing the grid; AddBallTarget() then places the ball, pops
 * its group, drops what has lost its hold and decides whether the game is lost. Every position
 * depends on mTypeFirstArr, the family whose row is on top, so it must be right before any search.
 */
#include "pomzo/rules/BallGrid.h"

#include <algorithm>

#include "pomzo/rules/Search.h"
#include "pomzo/rules/Snap.h"

namespace tarvel::pomzo {

namespace {

constexpr float kPosXStartOne = 46.5f;
constexpr float kHalfColumn = BallGrid::kDistanceColumn / 2;
constexpr FallStyle kFallStyle{.hopRange = 15, .driftRange = 15, .lift = 800, .length = 800};

// Both ends are included. A range whose first exceeds its last is empty, and the loops over it do
// not run.
struct IndexRange {
    int first;
    int last;
};

/// The indices below `count` of a line of points `pitch` apart that may lie within `reach` of `offset`.
IndexRange indicesNear(float offset, float reach, float pitch, int count) {
    const float margin = reach + 0.5f;  // Rounding must not hide a ball that is just touched.
    // For example, offset 100, reach 40 and pitch 44 give a margin of 40.5 and the indices 2 to 3,
    // whose points lie at 88 and 132.
    return {std::max(0, static_cast<int>(std::ceil((offset - margin) / pitch))),
            std::min(count - 1, static_cast<int>(std::floor((offset + margin) / pitch)))};
}

}  // namespace

BallGrid::BallGrid(int rows, float top) : mCountRow(std::min(rows, kMostRows)), mPosYTop(top) {}

// Goes by family, then row, then column, and stops at the first ball that passes. A test that
// returns false throughout therefore visits all the balls, which balls() and
// ResetCurrentTypeBall() use.
template <class Test>
bool BallGrid::anyBall(Test test) const {
    for (typeArrContainerBall family : kFamilies) {
        for (int row = 0; row < mCountRow; ++row) {
            for (int column = 0; column < columns(family); ++column) {
                const Cell cell{row, column, family};
                if (slot(cell).colour != kEmpty && test(cell)) return true;
            }
        }
    }
    return false;
}

/// In the order of anyBall, but looking only at the few cells around the point.
template <class Test>
bool BallGrid::anyBallWithin(Vec2 point, float reach, Test test) const {
    for (typeArrContainerBall family : kFamilies) {
        const Vec2 origin = position({0, 0, family});
        // Rows are counted downwards, so the offset is taken from the top. Rows of one family are
        // two row distances apart, because the other family's rows lie between them.
        const IndexRange down = indicesNear(origin.y - point.y, reach, 2 * kDistanceRow, mCountRow);
        const IndexRange across = indicesNear(point.x - origin.x, reach, kDistanceColumn, columns(family));
        for (int row = down.first; row <= down.last; ++row) {
            for (int column = across.first; column <= across.last; ++column) {
                const Cell cell{row, column, family};
                if (slot(cell).colour == kEmpty) continue;
                // The index ranges only bound a box, so the distance still has to be checked.
                if (checkCollissionWithBall(position(cell), point, reach) && test(cell)) return true;
            }
        }
    }
    return false;
}

// Also stores the family it finds, which shifts what position() returns. If both front rows hold
// balls, the family listed first wins; if neither does, the result is ARR_ONE and the stored
// family stays as it was.
typeArrContainerBall BallGrid::GetTypeFirtArrBall() {
    for (typeArrContainerBall family : kFamilies) {
        const auto isTaken = [](Slot cell) { return cell.colour != kEmpty; };
        if (std::ranges::any_of(mArrBall[family].front(), isTaken)) return mTypeFirstArr = family;
    }
    return ARR_ONE;
}

std::optional<int> BallGrid::colourAt(Cell cell) const {
    if (!holds(cell)) return std::nullopt;
    return slot(cell).colour;
}

Vec2 BallGrid::position(Cell cell) const {
    const float left = cell.family == ARR_ONE ? kPosXStartOne : kPosXStartOne + kHalfColumn;
    // With the top at T and a row distance of D, row 1 lies at T - 2D in the top family and at T -
    // 3D in the other.
    const float top = cell.family == mTypeFirstArr ? mPosYTop : mPosYTop - kDistanceRow;
    return {left + static_cast<float>(cell.column) * kDistanceColumn,
            top - 2 * (static_cast<float>(cell.row) * kDistanceRow)};
}

bool BallGrid::empty() const {
    return !anyBall([](Cell) { return true; });
}

std::vector<Placement> BallGrid::balls() const {
    std::vector<Placement> found;
    anyBall([&](Cell cell) {
        found.push_back({cell, slot(cell).colour});
        return false;
    });
    return found;
}

bool BallGrid::place(Placement ball) {
    // The range check also keeps the colour within the narrow type it is stored in. A ball already
    // in the cell is overwritten.
    if (!contains(ball.cell) || ball.colour < 0 || ball.colour >= kColourCount) return false;
    slot(ball.cell) = {.colour = static_cast<std::int8_t>(ball.colour)};
    InitCountCurrentTypeBall(ball.cell);
    return true;
}

void BallGrid::shiftDown(typeArrContainerBall family) {
    auto& table = mArrBall[family];
    std::shift_right(table.begin(), table.begin() + mCountRow, 1);
    // The shift does not empty the front row, so it is cleared here. Whatever was in the last row
    // in use is gone.
    table.front() = {};
}

std::optional<Cell> BallGrid::landingAt(Vec2 point, Vec2 shot) const {
    std::optional<Cell> landing;
    anyBallWithin(point, kTouchDistance, [&](Cell touched) {
        // A touched ball whose candidate cells are all taken gives nothing, and the search goes on
        // to the next touched ball.
        landing = CollissionInitBallTarget(touched, shot);
        return landing.has_value();
    });
    return landing;
}

std::optional<Cell> BallGrid::CollissionInitBallTarget(Cell touched, Vec2 shot) const {
    const bool endsRow = touched.column == columns(touched.family) - 1;
    // The candidates are tried in order and the first free one wins. place() later turns down a
    // cell outside the grid, which AddBallTarget() reports as an overflow.
    for (Cell cell : snapCandidates(touched, mTypeFirstArr, position(touched), shot, endsRow)) {
        if (!holds(cell)) return cell;
    }
    return std::nullopt;
}

// Picks the nearest column by stepping right once x reaches the midpoint to the next. An x beyond
// either end gives the end column, and a taken cell gives nothing.
std::optional<Cell> BallGrid::ceilingLandingAt(float x) const {
    Cell cell{0, 0, mTypeFirstArr};
    while (cell.column + 1 < columns(cell.family) && x >= position(cell).x + kHalfColumn) ++cell.column;
    if (holds(cell)) return std::nullopt;
    return cell;
}

std::optional<Cell> BallGrid::landingOf(Flight flight) const {
    // A step that ends further than this from every ball has touched none, and needs no sweep.
    constexpr float kReachOfStep = kTouchDistance + Flight::kStep + 1;
    std::optional<Cell> landing;
    const auto landsAt = [&](Vec2 point) {
        landing = landingAt(point, flight.position());
        return landing.has_value();
    };
    // The flight is a copy, so looking ahead does not move the real shot. As in play, balls are
    // tested before the ceiling.
    do {
        flight.step();
        const bool nearBall = anyBallWithin(flight.position(), kReachOfStep, [](Cell) { return true; });
        if (nearBall && flight.sweep(landsAt)) return landing;
    } while (flight.position().y < mPosYTop);
    return ceilingLandingAt(flight.position().x);
}

Attach BallGrid::AddBallTarget(Placement ball, float boardY, Random& random) {
    Attach attach{.ball = ball, .overflowed = !place(ball)};
    if (!attach.overflowed) HandleBallTargetDie(attach, random);
    // A ball below the losing line does not lose the game if it popped a group, so the matching
    // has to come first.
    attach.lost =
        attach.overflowed || (attach.popped.empty() && checkGameOverWithPos(position(ball.cell), boardY));
    return attach;
}

void BallGrid::HandleBallTargetDie(Attach& attach, Random& random) {
    std::vector<Cell> group =
        flood(*this, attach.ball.cell, [&](Cell cell) { return slot(cell).colour == attach.ball.colour; });
    if (group.size() < kSmallestMatch) {
        // The flood leaves marks on the cells it visits. A group that stays must be unmarked, or
        // later searches would meet stale marks.
        setMarks(*this, group, false);
        return;
    }
    dropUnlinkedAround(*this, group, [&](Cell cell) {
        DisableItemBall(cell);
        attach.falls.push_back({cell, drawFallCurve(kFallStyle, random)});
    });
    for (Cell cell : group) DisableItemBall(cell);
    // Moved last, because the loop above still reads the group.
    attach.popped = std::move(group);
}

void BallGrid::ResetCurrentTypeBall() {
    // Starts from nothing, so a colour with no ball left drops out.
    mArrTypeBallCurrent.clear();
    anyBall([this](Cell cell) {
        InitCountCurrentTypeBall(cell);
        return false;
    });
}

bool BallGrid::checkGameOverWithPos(Vec2 centre, float boardY) {
    // The losing line is on the screen and the centre is in the board's space. With the line at
    // 240, the board at 100 and a radius of 20, a centre at 160 still holds and one at 159 is
    // lost.
    return centre.y - kGridWalls.ballRadius < kLosingLine - boardY;
}

bool BallGrid::checkGameOver(float boardY) const {
    return anyBall([&](Cell cell) { return checkGameOverWithPos(position(cell), boardY); });
}

}  // namespace tarvel::pomzo
