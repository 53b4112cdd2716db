// What the classic and survival boards share: they keep a sprite for every ball of a BallGrid, ask the grid
// where a shot lands, and show what came of it.
#pragma once

#include <map>

#include "pomzo/grid/ItemTargetBall_Pomzo.h"
#include "pomzo/play/TargetBallBase_Pomzo.h"
#include "pomzo/rules/BallGrid.h"

namespace tarvel::pomzo {

class GridBoard : public TargetBallBase_Pomzo {
public:
    virtual BallGrid& grid() = 0;

    void InitBallWithTypeArr(typeArrContainerBall top) { grid().InitBallWithTypeArr(top); }
    /// Places a ball with no match test, in place of any that the cell holds. One that lies outside the
    /// tables is ignored.
    void InitInitialBallTarget(int row, int column, typeArrContainerBall family, int colour);

    bool checkCollissionWithBallBullet(Vec2 point, BaseBall_Pomzo* shot) override;
    void InitBallWithBoundTop(BaseBall_Pomzo* shot) override;
    int RandomIndexTypeBall() override;

    /// Ends the game if a ball reaches below the losing line, and says so.
    bool checkGameOver();

protected:
    /// Lands a shot in a free cell.
    virtual void AddBallTarget(Placement ball) = 0;

    /// Shows a ball of the grid with a sprite of its own, which joins the pool when it leaves.
    void showNewBall(Placement ball);
    void showAttach(const Attach& attach);
    /// After the grid has moved `family` down a row: moves its sprites along, and gives the balls that are
    /// new sprites from the pool.
    void showShiftedDown(typeArrContainerBall family);

private:
    void showBall(ItemTargetBall_Pomzo* sprite, Placement ball);
    /// Shows a ball of a new top row.
    void AddBallTargetRow0(Placement ball);
    void ResetPosTotalBalls();

    std::map<Cell, ItemTargetBall_Pomzo*> sprites_;
};

}  // namespace tarvel::pomzo
