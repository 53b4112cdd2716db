// A whole set of classic layouts and the value of every figure for it, kept up to date as levels are
// replaced.
#pragma once

#include <string>
#include <vector>

#include "levels/pomzo/classic/Figures.h"

namespace tarvel::pomzo::levels {

class Census {
public:
    struct Reading {
        const Figure* figure = nullptr;
        double value = 0;

        double miss() const { return figure->target.distanceTo(value); }
        /// The figure, its value and its target, on one line.
        std::string describe() const;
    };

    /// The weighted misses, added up.
    struct Shortfall {
        double exact = 0;
        double others = 0;
    };

    /// Every level starts empty.
    Census();
    /// Of the layouts that are built into the game.
    static Census ofGame();

    /// The levels that are built on this one must be set again after it.
    void set(int level, const Layout& layout);

    const Layout& layout(int level) const { return levels_[level].layout; }
    const Traits& traits(int level) const { return levels_[level].traits; }
    /// Of a layout that might take the place of this level, its likeness aside.
    Traits traitsAs(int level, const Layout& layout) const;

    std::vector<Reading> readings();
    /// The misses of bulk figures count `bulkWeight` times.
    Shortfall shortfall(double bulkWeight = 1);
    /// Makes the figures that are missed count for a little more in the shortfall, and those that are met for
    /// a little less again, so that a stubborn miss is in the end worth upsetting others for.
    void urge();

private:
    struct Level {
        const Lineage* lineage = nullptr;
        Layout layout;
        Layout exchanged;
        Traits traits;
        /// Indices of the tallies that it takes part in.
        std::vector<std::size_t> tallies;
    };

    struct Tally {
        Reading reading;
        /// Each level's part.
        std::vector<int> parts;
        /// The miss, and more for each further level that would have to change to mend it.
        double strain = 0;
        double urgency = 1;
        bool stale = true;

        void setPart(int level, int part);
        void refresh();
    };

    /// Adds the level's likeness to all others to theirs and its own, or with -1 takes it away.
    void relate(int level, int sign);
    void relatePair(int earlier, int later, int sign);
    void recount(int level);

    /// Indexed by level; the first is not used.
    std::vector<Level> levels_;
    /// The spots of each level again, packed for the scan of all of them.
    std::vector<Spots> spots_;
    std::vector<Tally> tallies_;
};

}  // namespace tarvel::pomzo::levels
