// The piece in hand, a single brick or a pair: where it can land, and how the next one is dealt.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "fusa/rules/Board.h"

namespace tarvel::fusa {

enum typeItemShapeGame { TYPE_SHAPE_SINGLE, TYPE_SHAPE_PAIR };

struct Piece {
    typeItemShapeGame typeItemGame = TYPE_SHAPE_SINGLE;
    int valueFromBrick_1 = 0;
    int valueFromBrick_2 = 0;
    /// Clockwise, in degrees: 0, 90, 180 or 270. At 0 brick 1 is on the left.
    int angleItemShape = 0;

    static constexpr Piece single(int value) { return {TYPE_SHAPE_SINGLE, value}; }
    static constexpr Piece pair(int first, int second, int angle = 0) {
        return {TYPE_SHAPE_PAIR, first, second, angle};
    }

    constexpr bool isPair() const { return typeItemGame == TYPE_SHAPE_PAIR; }
    constexpr bool isUpright() const { return angleItemShape % 180 != 0; }

    /// A quarter turn later. A single does not turn.
    constexpr Piece turned() const {
        return isPair() ? pair(valueFromBrick_1, valueFromBrick_2, (angleItemShape + 90) % 360) : *this;
    }

    /// The piece's bricks with brick 1 on `cell`, in the order in which their chains run: lower value first.
    std::vector<Brick> bricksAt(Cell cell) const;

    constexpr bool operator==(const Piece&) const = default;
};

/// Whether every brick finds a free cell when brick 1 is on `cell`.
bool fitsAt(const Board& board, const Piece& piece, Cell cell);

/// The cell that brick 1 lands on when the piece is let go with its centre at `position`, if it can land.
std::optional<Cell> checkPosValidtion(const Board& board, const Piece& piece, Vec2 position);

/// Whether a piece of this kind fits anywhere, turned as it needs to be.
bool isCanShowItemShapeGame(const Board& board, typeItemShapeGame kind);

/// Deals a piece whose values are below `limit`, which must be at least 2.
Piece initItemInShape(const Board& board, int limit, Random& random);

}  // namespace tarvel::fusa
