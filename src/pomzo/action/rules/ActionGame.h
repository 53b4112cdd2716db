// A whole action puzzle without pictures. For the same draws and the same taps it plays as the play scene
// does when each shot waits for the one before it, and for any glide, to end.
#pragma once

#include <optional>
#include <vector>

#include "pomzo/action/rules/ActionBoard.h"
#include "pomzo/rules/Gun.h"

namespace tarvel::pomzo {

class ActionGame {
public:
    using Status = ActionBoard::Status;

    /// Where a shot goes. Taps that give the same path play alike.
    struct Path {
        /// The birds and bubbles that it flies through, and whatever falls with them.
        std::vector<Cell> cleared;
        /// Nothing when it is lost at the ceiling, or wins on its way.
        std::optional<Cell> landing;

        auto operator<=>(const Path&) const = default;
    };

    /// Takes the three draws that fill the gun.
    ActionGame(const ActionLevel& level, Random& random);

    Status status() const { return board_.status(); }
    const ActionBoard& board() const { return board_; }
    const Magazine& magazine() const { return magazine_; }

    void swap() { magazine_.swap(); }

    /// The path of a tap on this point of the screen, or nothing when the gun refuses it. The draws that
    /// this takes from `scratch` decide nothing.
    std::optional<Path> preview(Vec2 tap, Random& scratch) const;
    /// Plays a tap, and after a win the bonus too. Nothing when the gun refuses it.
    std::optional<ActionReport> shoot(Vec2 tap, Random& random);

private:
    std::optional<Flight> launch(Vec2 tap) const;
    void feed(Random& random) { magazine_.feed(board_.colours().pick(random)); }
    void playBonus(Random& random);

    ActionBoard board_;
    Magazine magazine_;
};

}  // namespace tarvel::pomzo
