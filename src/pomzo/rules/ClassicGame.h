// A whole classic level without pictures. For the same draws and the same touches it plays as the play
// scene does when each shot waits for the one before it, and for any descent, to end.
#pragma once

#include <optional>
#include <span>

#include "pomzo/rules/ClassicBoard.h"
#include "pomzo/rules/Gun.h"

namespace tarvel::pomzo {

class ClassicGame {
public:
    enum class Status { playing, won, lost };

    /// Takes the two draws that fill the gun.
    ClassicGame(std::span<const Placement> layout, StarGoals goals, Random& random);

    Status status() const { return status_; }
    const ClassicBoard& board() const { return board_; }
    const Magazine& magazine() const { return magazine_; }

    void swap() { magazine_.swap(); }

    /// Where a tap on this point of the screen would put the loaded ball. Nothing when the gun refuses the
    /// point or the shot is lost at the ceiling.
    std::optional<Cell> landingFor(Vec2 tap) const;
    /// Plays a tap. Nothing when no ball landed.
    std::optional<ClassicAttach> shoot(Vec2 tap, Random& random);
    /// Plays a shot whose landing is known from landingFor.
    ClassicAttach land(Cell cell, Random& random);

private:
    std::optional<Flight> launch(Vec2 tap) const;
    void feed(Random& random) { magazine_.feed(board_.grid().colours().pick(random)); }

    ClassicBoard board_;
    Magazine magazine_;
    Status status_ = Status::playing;
};

}  // namespace tarvel::pomzo
