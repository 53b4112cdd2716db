// Finds a recipe for every classic level by simulated annealing, so that the whole set meets its figures
// while each level looks designed and is as fair as it can be.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/pomzo/classic/Census.h"
#include "levels/pomzo/classic/Recipe.h"

namespace tarvel::pomzo::levels {

class Composer {
public:
    /// The drawings must outlive it. One seed always gives the same levels.
    Composer(const Drawings& drawings, std::uint32_t seed);

    /// Each round tries one change for every level that is not drawn whole. While an exact figure is still
    /// missed, it goes on for up to half as many again.
    void anneal(int rounds);

    Census& census() { return census_; }
    /// The text of the game's layout table.
    std::string table() const;

private:
    struct Draft {
        /// None for a level that is drawn whole.
        std::optional<Recipe> recipe;
        Design design;
        /// Balls that break a rule of this one level.
        int faults = 0;
        /// What is wrong with it to the eye and in play.
        double flaws = 0;
    };

    using Drafts = std::vector<std::pair<int, Draft>>;

    Draft draft(int level, std::optional<Recipe> recipe) const;
    /// The level made again after its parent has changed, by another recipe if its own no longer suits.
    Draft redraft(int level);
    /// Gives back the draft that it replaces.
    Draft adopt(int level, Draft draft);
    void runRound(double progress);
    void tryVarying(int level, double allowance);
    /// Two levels that stand on their own change places, which leaves the figures of the first 200 alone.
    void tryExchanging(int level, double allowance);
    /// Keeps the new drafts, and what follows from them, unless the cost rises by more than `allowance`.
    void tryDrafts(Drafts drafts, double allowance);
    double costOf(const Draft& draft) const { return strictness_ * draft.faults + draft.flaws; }
    double cost();

    const Drawings& drawings_;
    Random random_;
    Census census_;
    // These three are indexed by level.
    std::vector<const Lineage*> lineages_;
    std::vector<Draft> drafts_;
    /// The levels that are built on it, directly or not, parents first.
    std::vector<std::vector<int>> descendants_;
    std::map<const Drawings::Shape*, int> uses_;
    /// The flaws of all drafts, and of using a shape more than once.
    double flaws_ = 0;
    /// What a miss by one in an exact figure costs. It grows as the set cools.
    double strictness_ = 1;
    double bulkWeight_ = 1;
    double cost_ = 0;
};

}  // namespace tarvel::pomzo::levels
