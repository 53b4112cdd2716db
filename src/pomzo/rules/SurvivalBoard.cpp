/*
 * Fills the survival cluster, adds rows at its top and keeps the score. Rows are first scattered
 * with gaps; supportRow then fills cells in the row above wherever a cell has no ball over it, so
 * that the cluster hangs from its top row. The random choices all come from the caller's Random,
 * so the order of the steps decides the board.
 */
#include "pomzo/rules/SurvivalBoard.h"

#include <algorithm>

namespace tarvel::pomzo {

namespace {

constexpr int kStartRows = 5;
constexpr int kFirstColours = 4;
constexpr int kMostColours = 7;
constexpr int kRowsPerColour = 9;
/// One cell in this many is left empty.
constexpr int kGapOdds = 3;

/// One point a fall; the balls of a group are worth 2, 3, 4 and so on.
int scoreOf(const Attach& attach) {
    const auto popped = static_cast<int>(attach.popped.size());
    // The sum 2 + 3 + ... + (n + 1) is n(n + 3) / 2: three popped balls give 9, and two falls make
    // it 11.
    return static_cast<int>(attach.falls.size()) + popped * (popped + 3) / 2;
}

}  // namespace

void SurvivalBoard::InitInitialTargetBallsArcade(Random& random) {
    for (typeArrContainerBall family : kFamilies) {
        for (int row = 0; row < kStartRows; ++row) scatterRow(family, row, random);
    }
    // With family one on top, its row 0 has nothing above it, so this loop stops at row 1. Empty
    // cells get support too, so a ball that either loop adds hangs from another as well.
    for (int row = kStartRows - 1; row >= 1; --row) supportRow(ARR_ONE, row, random);
    for (int row = kStartRows - 1; row >= 0; --row) supportRow(ARR_TWO, row, random);
}

void SurvivalBoard::HandleFinishedMoveRow(Random& random) {
    const typeArrContainerBall second = grid_.topFamily();
    const typeArrContainerBall top = otherFamily(second);
    ++mCountRowAdded;
    // Shifting first frees row 0 of this family for the new balls. The top family must change
    // before supportRow, which finds the cells above `second` by it.
    grid_.shiftDown(top);
    grid_.InitBallWithTypeArr(top);
    scatterRow(top, 0, random);
    supportRow(second, 0, random);
}

Attach SurvivalBoard::AddBallTarget(Placement ball, float boardY, Random& random) {
    Attach attach = grid_.AddBallTarget(ball, boardY, random);
    if (!attach.popped.empty()) grid_.ResetCurrentTypeBall();
    mScoreGame += scoreOf(attach);
    return attach;
}

int SurvivalBoard::RandomTypeBallTarget(Random& random) const {
    // Four colours at first, a fifth from the ninth added row, and seven from the 27th on.
    return random.below(std::min(kFirstColours + mCountRowAdded / kRowsPerColour, kMostColours));
}

void SurvivalBoard::scatterRow(typeArrContainerBall family, int row, Random& random) {
    bool placedAny = false;
    for (int column = 0; column < BallGrid::columns(family); ++column) {
        if (random.below(kGapOdds) == 0) continue;
        HandleCheckRule({row, column, family}, random);
        placedAny = true;
    }
    // A row drawn as all gaps still gets one ball, in a random column.
    if (!placedAny) HandleCheckRule({row, random.below(BallGrid::columns(family)), family}, random);
}

void SurvivalBoard::supportRow(typeArrContainerBall family, int row, Random& random) {
    for (int column = 0; column < BallGrid::columns(family); ++column) {
        CheckRuleAddBall({row, column, family}, random);
    }
}

/// Sees to it that the cell, taken or not, has a ball above it.
void SurvivalBoard::CheckRuleAddBall(Cell cell, Random& random) {
    const auto [left, right] = Neighbours(cell, grid_.topFamily()).upper();
    // The end cells of family one have a single cell above them, which must take the ball. Column
    // 0 of family two has two, and the left one is filled.
    if (!grid_.contains(left)) {
        HandleCheckRule(right, random);
    } else if (cell.column == 0 || !grid_.contains(right)) {
        HandleCheckRule(left, random);
    } else if (!grid_.holds(left) && !grid_.holds(right)) {
        HandleCheckRule(random.below(2) == 0 ? left : right, random);
    }
}

/// Gives an empty cell a ball of a random colour.
void SurvivalBoard::HandleCheckRule(Cell cell, Random& random) {
    // A taken cell draws no colour, so the number of draws depends on the board.
    if (!grid_.holds(cell)) grid_.place({cell, RandomTypeBallTarget(random)});
}

}  // namespace tarvel::pomzo
