// The cluster of the classic and survival modes: where its cells lie, where a shot lands, what pops and
// what falls. Positions are in the board's space.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "pomzo/rules/Cell.h"
#include "pomzo/rules/ColoursInPlay.h"
#include "pomzo/rules/FallCurve.h"
#include "pomzo/rules/Flight.h"

namespace tarvel::pomzo {

inline constexpr Vec2 kGunPosition{240, 100};
inline constexpr Walls kGridWalls{.left = 22, .right = 458, .ballRadius = 17};
/// On screen, wherever the board has moved to.
inline constexpr float kLosingLine = 237.4f;

struct Fall {
    Cell cell;
    FallCurve curve;
};

/// What came of a shot that landed, in the order in which it happened.
struct Attach {
    Placement ball;
    /// The cell lies below the last row: the ball is not in the grid, and the game is lost.
    bool overflowed = false;
    /// A ball that is dropped twice is listed twice.
    std::vector<Fall> falls;
    /// The matched group, the new ball first. Empty when the ball stuck.
    std::vector<Cell> popped;
    bool lost = false;
};

class BallGrid {
public:
    static constexpr float kDistanceColumn = 43;
    static constexpr float kDistanceRow = 37.3f;
    static constexpr float kTouchDistance = 34;
    static constexpr int kMostRows = 10;
    static constexpr int kMostColumns = 10;

    /// `rows` of each family, at most kMostRows. `top` is the height of the top row.
    BallGrid(int rows, float top);

    static constexpr int columns(typeArrContainerBall family) { return family == ARR_ONE ? 10 : 9; }
    int rows() const { return mCountRow; }
    float top() const { return mPosYTop; }
    typeArrContainerBall topFamily() const { return mTypeFirstArr; }
    void InitBallWithTypeArr(typeArrContainerBall top) { mTypeFirstArr = top; }
    /// Makes the first family with a ball in its row 0 the top family and returns it. With both rows empty:
    /// ARR_ONE, and nothing changes.
    typeArrContainerBall GetTypeFirtArrBall();

    bool contains(Cell cell) const {
        return cell.row >= 0 && cell.row < mCountRow && cell.column >= 0 &&
               cell.column < columns(cell.family);
    }
    bool holds(Cell cell) const { return contains(cell) && slot(cell).colour != kEmpty; }
    std::optional<int> colourAt(Cell cell) const;
    Vec2 position(Cell cell) const;
    bool empty() const;
    /// Family one row by row, then family two.
    std::vector<Placement> balls() const;
    const ColoursInPlay& colours() const { return mArrTypeBallCurrent; }

    /// Puts a ball in a cell with no match test. False, and nothing done, for a cell or a colour that does
    /// not exist.
    bool place(Placement ball);
    /// Moves a family down by one row, which leaves its row 0 empty.
    void shiftDown(typeArrContainerBall family);

    /// The cell that the shot takes if a ball with room beside it is touched at `point`. The side is chosen
    /// by `shot`, the end of the step that is being swept.
    std::optional<Cell> landingAt(Vec2 point, Vec2 shot) const;
    /// The cell of the top row for a shot that arrives at `x`, unless it is taken.
    std::optional<Cell> ceilingLandingAt(float x) const;
    /// Flies a shot to its end over a board that stands still. Nothing when it is lost at the ceiling.
    std::optional<Cell> landingOf(Flight flight) const;

    /// Lands a ball in a free cell. `boardY` is the height of the board's origin on screen.
    Attach AddBallTarget(Placement ball, float boardY, Random& random);
    /// Placing a ball only adds to the colours in play. This reads them afresh, for after a pop.
    void ResetCurrentTypeBall();

    static bool checkGameOverWithPos(Vec2 centre, float boardY);
    /// True when any ball reaches below the losing line.
    bool checkGameOver(float boardY) const;

    // For the searches.
    bool holdsUnmarked(Cell cell) const { return holds(cell) && !slot(cell).marked; }
    void setMark(Cell cell, bool marked) { slot(cell).marked = marked; }

private:
    static constexpr std::int8_t kEmpty = -1;

    struct Slot {
        std::int8_t colour = kEmpty;
        bool marked = false;
    };
    using Row = std::array<Slot, kMostColumns>;

    Slot& slot(Cell cell) { return mArrBall[cell.family][cell.row][cell.column]; }
    const Slot& slot(Cell cell) const { return mArrBall[cell.family][cell.row][cell.column]; }

    template <class Test>
    bool anyBall(Test test) const;
    template <class Test>
    bool anyBallWithin(Vec2 point, float reach, Test test) const;

    std::optional<Cell> CollissionInitBallTarget(Cell touched, Vec2 shot) const;
    void HandleBallTargetDie(Attach& attach, Random& random);
    void InitCountCurrentTypeBall(Cell cell) { mArrTypeBallCurrent.add(slot(cell).colour); }
    void DisableItemBall(Cell cell) { slot(cell) = {}; }

    int mCountRow;
    float mPosYTop;
    typeArrContainerBall mTypeFirstArr = ARR_ONE;
    std::array<std::array<Row, kMostRows>, kFamilies.size()> mArrBall{};
    ColoursInPlay mArrTypeBallCurrent;
};

}  // namespace tarvel::pomzo
