// An action puzzle as it starts, and the property list that holds it among the assets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Value.h"
#include "pomzo/action/rules/Item.h"
#include "pomzo/rules/Cell.h"

namespace tarvel::pomzo {

inline constexpr int kActionLevelCount = 300;
/// In either family.
inline constexpr int kActionColumns = 11;

struct ActionLevel {
    // Far beyond any playable level: they keep a damaged file from building an endless board or bonus.
    static constexpr int kMostRows = 100;
    static constexpr int kMostShots = 999;

    struct Ball {
        Cell cell;
        Item item;

        bool operator==(const Ball&) const = default;
    };

    int shots = 0;
    /// No cell is named twice.
    std::vector<Ball> balls;

    bool operator==(const ActionLevel&) const = default;
};

/// The asset of a level, counted from 1.
std::string actionLevelPath(int number);

/// Nothing when one of the three root entries is missing or of another type. Cells that make no sense are
/// skipped.
std::optional<ActionLevel> readActionLevel(const ValueMap& root);
ValueMap writeActionLevel(const ActionLevel& level);

}  // namespace tarvel::pomzo
