// Which levels rework an earlier one, and how far each may depart from it.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "levels/pomzo/classic/Layout.h"
#include "levels/pomzo/classic/Range.h"

namespace tarvel::pomzo::levels {

/// What becomes of the earlier level's colours. With `fresh` only its cells are taken over.
enum class Colours { kept, exchanged, fresh };

struct Lineage {
    Range<int> levels;
    /// The level that the first of them is built on. The others follow it in step.
    int firstParent = 0;
    Colours colours = Colours::kept;
    Range<int> added;
    Range<int> dropped;
    Range<int> recoloured;
    /// The one change of colour that is allowed, from and to.
    std::optional<std::pair<int, int>> onlyRecolouring;

    int parentOf(int level) const { return firstParent + level - levels.least; }
    Layout inherit(const Layout& parent) const {
        return colours == Colours::exchanged ? parent.exchanged() : parent;
    }
};

std::span<const Lineage> lineages();
/// None for a level that stands on its own.
const Lineage* lineageOf(int level);

/// How a layout differs from the one that it is built on, in balls.
struct Change {
    int added = 0;
    int addedBelow = 0;
    int addedJustBelow = 0;
    int dropped = 0;
    int recoloured = 0;
    /// How far all this lies outside of what the lineage allows.
    int excess = 0;
    /// A player could take the two for the same level.
    bool slight = false;

    Change() = default;
    Change(const Lineage& lineage, const Layout& parent, const Layout& layout);
};

}  // namespace tarvel::pomzo::levels
