// What the rules of an action puzzle did, for the scene to show.
#pragma once

#include <optional>
#include <vector>

#include "pomzo/action/rules/Item.h"
#include "pomzo/rules/Cell.h"
#include "pomzo/rules/FallCurve.h"

namespace tarvel::pomzo {

/// A report of one point of a flight, or of one landing, is shown in the order of its members. The report
/// of a whole shot may list a cell twice: the shot can land where a bubble was.
struct ActionReport {
    enum class Match { untested, missed, popped };

    /// A ball that stays in its cell as something else.
    struct Change {
        Cell cell;
        Item item;
        /// The new look follows a moment later.
        bool delayed = false;
    };
    /// A ball that leaves the board.
    struct Exit {
        enum Way { pop, fall };

        Cell cell;
        Way way = pop;
        FallCurve curve;
    };

    std::optional<Placement> placed;
    /// The eater that swallowed the placed ball.
    std::optional<Cell> eater;
    std::vector<Change> changes;
    std::vector<Exit> exits;
    Match match = Match::untested;
    /// The placed ball is still there.
    bool stuck = false;
};

struct BonusBall {
    int colour = 0;
    FallCurve curve;
};

}  // namespace tarvel::pomzo
