// The player's one stroke over a figure: where it stands, where it may go, and how to take a move back.
#pragma once

#include <optional>
#include <vector>

#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

/// One pass along a line.
struct Move {
    Line pass;
    bool completesLine = true;  ///< False for the first pass along a draw-twice line.

    bool operator==(const Move&) const = default;
};

class Stroke {
public:
    /// The figure must outlive the stroke and its copies.
    explicit Stroke(const Figure& figure);
    explicit Stroke(const Figure&&) = delete;

    /// The dot that the next move leaves from; nothing until a start is chosen.
    std::optional<int> head() const { return head_; }
    const std::vector<Move>& moves() const { return moves_; }
    /// 0 for a line that is complete, and for two dots that no line joins.
    int passesLeft(Line line) const;
    bool isSolved() const { return linesLeft_ == 0; }
    bool isLineCanDrawing(int from, int to) const;

    /// Chooses the start. Refused once a move has been made.
    bool startAt(int dot);
    /// Nothing, and no change, when the head cannot go there.
    std::optional<Move> moveTo(int dot);
    /// Takes back the newest move; with the first move goes the choice of the start.
    std::optional<Move> undo();

    /// A finger comes down: before the first move it must choose a start, later it may land anywhere.
    /// Returns whether the finger may draw.
    bool touch(Vec2 finger);
    /// Moves to every dot under the finger that can be reached, in the figure's order of dots.
    std::vector<Move> dragTo(Vec2 finger);

private:
    const Figure* figure_;
    std::vector<int> passesLeft_;  ///< One for each of the figure's lines.
    std::size_t linesLeft_;
    std::vector<Move> moves_;
    std::optional<int> head_;
};

}  // namespace tarvel::tracel
