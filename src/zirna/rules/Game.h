// A game in progress: the board, the three pieces on offer and the score.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "zirna/rules/Board.h"

namespace tarvel::zirna {

/// Slots are counted from the left, from 0.
inline constexpr std::size_t kSlotCount = 3;
using Tray = std::array<std::optional<Piece>, kSlotCount>;

/// One piece of each kind, in the order of the kinds.
using Catalogue = std::array<Piece, kShapeCount>;

/// What one drop did.
struct Drop {
    Piece piece;
    Cell pivot;
    LineClear clear;
    int gain = 0;
};

struct Game {
    Board board;
    Tray tray;
    int score = 0;

    /// Fills the tray. The first piece is one that fits, as long as any kind does.
    void deal(Random& random);

    /// Plays the piece of a slot at a place that the board accepts.
    Drop drop(std::size_t slot, Cell pivot);

    bool isTrayEmpty() const;
    /// Whether the slot holds a piece that fits somewhere.
    bool canPlay(std::size_t slot) const;
    bool hasMove() const;

    bool operator==(const Game&) const = default;

private:
    /// Clears the lines that the piece has completed, and scores it.
    Drop handleEatScore(Piece piece, std::span<const Cell> taken);
};

/// A piece of the given kind, in a random colour.
Piece drawPiece(typeItemShapeGame type, Random& random);
/// A piece of any kind and colour.
Piece drawPiece(Random& random);
Catalogue drawCatalogue(Random& random);

}  // namespace tarvel::zirna
