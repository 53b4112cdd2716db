// One game of Dubbla: what a swipe does to the board and the score, the new tiles, the two wins and the undo.
#pragma once

#include <optional>
#include <vector>

#include "dubbla/rules/Board.h"
#include "engine/core/Random.h"

namespace tarvel::dubbla {

inline constexpr int kNewTile = 1;
inline constexpr int kWinTile = 11;    // 2048: congratulations, and play goes on
inline constexpr int kFinalTile = 30;  // ends the game, as does the highest score
inline constexpr int kHighestScore = 1'000'000'000;

/// All that is saved of a game.
struct GameState {
    Board board;
    int scoreGame = 0;
    bool isGratulation = false;  // the win tile has been celebrated

    bool operator==(const GameState&) const = default;
};

/// What came of a swipe.
struct Move {
    std::vector<Slide> slides;
    /// None when nothing moved, and at the final win.
    std::optional<Cell> newTile;
    bool isFirstWinTile = false;
    bool isFinalWin = false;
};

class Game {
public:
    /// A new game, with two tiles in different columns.
    static Game initInitialGame(int side, Random& random);

    explicit Game(const GameState& state) : state_(state) {}

    const GameState& state() const { return state_; }
    const Board& board() const { return state_.board; }

    Move swipe(Direction direction, Random& random);

    /// Puts the board back to what it was before the last swipe, even if that moved nothing. The points stay.
    /// False when there is no swipe to take back.
    bool undo();

private:
    void saveInfoTotalCard() { arrInfoCard = board(); }
    void addPoints(const std::vector<Slide>& slides);
    Cell addRandomTile(Random& random);

    GameState state_;
    std::optional<Board> arrInfoCard;  // the board before the last swipe
};

}  // namespace tarvel::dubbla
