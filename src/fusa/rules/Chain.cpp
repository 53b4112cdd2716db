#include "fusa/rules/Chain.h"

#include <utility>

namespace tarvel::fusa {
namespace {

constexpr std::size_t kFewestSlides = 2;

constexpr std::array kSides{kUp, kDown, kRight, kLeft};
constexpr std::array kBlast{kRight,        kRight + kUp, kRight + kDown, kLeft, kLeft + kUp,
                            kLeft + kDown, kUp,          kDown};

/// Moves the neighbours of `reached` that hold `value` from `unvisited` into `group`.
void checkOneBubbleFourSide(Board& unvisited, int value, Slide reached, std::vector<Slide>& group) {
    std::vector<Cell>& path = reached.arrIndexBoardCombine;
    path.insert(path.begin(), reached.from);
    for (const Cell side : kSides) {
        const Cell neighbour = reached.from + side;
        if (unvisited.valueAt(neighbour) != value) continue;
        unvisited.clear(neighbour);
        group.push_back({neighbour, path});
    }
}

/// The equal bricks connected to `brick`. The search is breadth first, so each slides by a shortest way.
std::vector<Slide> findGroup(Board unvisited, Brick brick) {
    std::vector<Slide> group;
    unvisited.clear(brick.cell);
    checkOneBubbleFourSide(unvisited, brick.value, {brick.cell}, group);
    for (std::size_t next = 0; next < group.size(); ++next) {
        checkOneBubbleFourSide(unvisited, brick.value, group[next], group);
    }
    return group;
}

/// Clears the cell that the bombs combined into, and the eight around it.
Explosion setStateItemExplode(Board& board, const ChainStep& step) {
    Explosion explosion{.posItemBomb = step.target.cell, .scoreBomb = step.groupWorth()};
    board.clear(step.target.cell);
    for (const Cell offset : kBlast) {
        const Cell cell = step.target.cell + offset;
        if (const auto value = board.valueAt(cell)) {
            explosion.arrItemExplode.push_back(cell);
            explosion.scoreBomb += *value + 1;
            board.clear(cell);
        }
    }
    return explosion;
}

/// The cell is empty from the start when the other brick's chain took this one in or blew it up.
void runChain(Board& board, Cell cell, Move& move) {
    while (const auto value = board.valueAt(cell)) {
        ChainStep step{{cell, *value + 1}, findGroup(board, {cell, *value})};
        if (step.slides.size() < kFewestSlides) return;

        step.start = move.steps.empty() ? 0 : move.duration() + kBeat;
        step.end = step.start + kBeat * static_cast<float>(step.slides.back().arrIndexBoardCombine.size());
        for (const Slide& slide : step.slides) board.clear(slide.from);
        if (step.explodes()) {
            move.explosion = setStateItemExplode(board, step);
        } else {
            board.put(step.target);
        }
        move.steps.push_back(std::move(step));
    }
}

}  // namespace

int Move::points() const {
    int sum = explosion ? explosion->scoreBomb : 0;
    for (const ChainStep& step : steps) sum += step.points();
    return sum;
}

Move handleCombineItem(Board& board, std::vector<Brick> placed) {
    Move move{std::move(placed)};
    for (const Brick brick : move.arrItemPlaced) board.put(brick);
    for (const Brick brick : move.arrItemPlaced) runChain(board, brick.cell, move);
    return move;
}

}  // namespace tarvel::fusa
