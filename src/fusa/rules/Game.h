// A game of Fusa: the board, the piece on offer and the score, with one move that can be taken back.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "fusa/rules/Board.h"
#include "fusa/rules/Chain.h"
#include "fusa/rules/Piece.h"

namespace tarvel::fusa {

inline constexpr int kFirstLimit = 2;
inline constexpr int kLastLimit = kBomb + 1;

/// Everything that outlives the play screen.
struct GameState {
    Board board;
    Piece piece;
    int scoreGame = 0;
    /// Dealt values stay below this: one more than the highest value that a combination has made.
    int limitValueItem = kFirstLimit;
    /// The piece that an undone move had dealt. It is dealt again, so an undo cannot buy a better one.
    std::optional<Piece> heldBack;

    bool operator==(const GameState&) const = default;
};

/// Stops at the largest score that can be stored.
int addPoints(int score, int points);

class Game {
public:
    /// A new game with its first piece dealt.
    explicit Game(Random& random);
    explicit Game(const GameState& state) : state_(state) {}

    const GameState& state() const { return state_; }
    bool isOver() const { return !isCanShowItemShapeGame(state_.board, state_.piece.typeItemGame); }
    bool isCanBackGame() const { return beforeMove_ && !isOver(); }

    void turnPiece() { state_.piece = state_.piece.turned(); }

    /// Plays the piece with brick 1 on `cell`, where it must fit, and deals the next one.
    Move drop(Cell cell, Random& random);

    /// Takes the last move back; false when that is not possible.
    bool undo();

private:
    void handleSaveInfoItem() { beforeMove_ = state_; }
    void savePrevInfoItemShape(Piece dealt);
    /// Offers the held-back piece, if there is one.
    bool loadPrevInfoItemShape();
    void initRandomItemShape(Random& random);
    void setMaxValueItem(int value);

    GameState state_;
    std::optional<GameState> beforeMove_;
};

}  // namespace tarvel::fusa
