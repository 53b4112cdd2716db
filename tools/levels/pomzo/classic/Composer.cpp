/*
 * Fits a recipe to each level by annealing. A draft is made from a recipe and the parent's design,
 * entered in the census, and kept or taken back according to what it does to the total cost. The
 * constructor gives every level a first draft; each round then resets the weights and offers one
 * change to each level that has a recipe. Swaps go through adopt, which keeps flaws_, uses_ and
 * the census in step with drafts_; only tryVarying has a shortcut around it. A changed level has
 * its descendants redrafted too, parents first.
 */
#include "levels/pomzo/classic/Composer.h"

#include <fmt/format.h>

#include <cmath>

#include "levels/pomzo/classic/Taste.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr Range<double> kTemperature{0.15, 1.6};
constexpr Range<double> kStrictness{3, 20};
constexpr Range<double> kBulkWeight{0.03, 0.2};
/// What a miss by one in a figure that is not exact costs, against flaws.
constexpr double kMissCost = 2.5;
constexpr double kRepeatedShapeCost = 3;
/// The figures seldom gain more than this from one level, so a draft that is worse by more is not counted.
constexpr double kMostGain = 4;
constexpr int kRedraftTries = 40;
constexpr int kRoundsPerExchange = 12;
constexpr int kRoundsPerUrging = 20;

// Moves by equal factors rather than equal steps, so both ends must be above zero. Halfway from
// 1.6 to 0.15 it gives about 0.49.
double between(double from, double to, double progress) {
    return from * std::pow(to / from, progress);
}

}  // namespace

Composer::Composer(const Drawings& drawings, std::uint32_t seed)
    : drawings_(drawings),
      random_(seed),
      lineages_(kClassicLayoutCount + 1),
      drafts_(lineages_.size()),
      descendants_(lineages_.size()) {
    for (int level = 1; level <= kClassicLayoutCount; ++level) {
        lineages_[level] = lineageOf(level);
        // Relies on parents having lower numbers, so that their lineages are filled in by now.
        // Going through the levels in order also puts parents before children in each list of
        // descendants.
        for (int ancestor = level; lineages_[ancestor];) {
            ancestor = lineages_[ancestor]->parentOf(ancestor);
            descendants_[ancestor].push_back(level);
        }
        std::optional<Recipe> recipe;
        if (const auto drawn = drawings.levels.find(level); drawn != drawings.levels.end()) {
            // draft() takes the design of a level without a recipe from drafts_, so it must be in
            // place before the call below.
            drafts_[level].design = Design::ofPicture(Layout(readLayout(drawn->second)));
        } else {
            recipe.emplace(lineages_[level], drawings, random_);
        }
        adopt(level, draft(level, recipe));
    }
}

void Composer::anneal(int rounds) {
    for (int round = 0; round < rounds || (round < rounds * 3 / 2 && census_.shortfall().exact > 0);
         ++round) {
        if (round > rounds / 3 && round % kRoundsPerUrging == 0) census_.urge();
        runRound(std::min(1.0, static_cast<double>(round) / rounds));
    }
}

void Composer::runRound(double progress) {
    const double temperature = between(kTemperature.most, kTemperature.least, progress);
    strictness_ = between(kStrictness.least, kStrictness.most, progress * progress);
    bulkWeight_ = between(kBulkWeight.least, kBulkWeight.most, progress * progress);
    // The weights have just moved and the figures may have been urged, so the cost of the last
    // round is no longer a fair base for comparison.
    cost_ = cost();
    for (int level = 1; level <= kClassicLayoutCount; ++level) {
        if (!drafts_[level].recipe) continue;
        // With this draw, a change that is worse by w passes with a chance of exp(-w /
        // temperature): at 1.6, a rise of 1.6 passes about 37 times in 100. The added 1 keeps a
        // draw of 0 out of the logarithm.
        const double allowance = -temperature * std::log((random_.draw() + 1.0) / 0x1p31);
        if (!lineages_[level] && random_.below(kRoundsPerExchange) == 0) {
            tryExchanging(level, allowance);
        } else {
            tryVarying(level, allowance);
        }
    }
}

Composer::Draft Composer::draft(int level, std::optional<Recipe> recipe) const {
    const Lineage* lineage = lineages_[level];
    const Design& parent = drafts_[lineage ? lineage->parentOf(level) : level].design;
    Draft made{.design = recipe ? recipe->make(parent) : drafts_[level].design};
    const Traits traits = census_.traitsAs(level, made.design.layout);
    made.faults = traits.change.excess + traits.loose;
    if (recipe)
        made.flaws = recipe->clutter(traits.symmetricColours) + flawsOf(level, made.design.layout, traits);
    made.recipe = std::move(recipe);
    return made;
}

Composer::Draft Composer::redraft(int level) {
    Draft best = draft(level, drafts_[level].recipe);
    // drafts_ still holds the draft made on the old parent, and its faults set the bar. Only if
    // the same recipe now does worse are variations tried, each starting from the best so far.
    for (int tries = 0; best.recipe && best.faults > drafts_[level].faults && tries < kRedraftTries;
         ++tries) {
        Recipe recipe = *best.recipe;
        recipe.vary(random_);
        if (Draft other = draft(level, recipe); costOf(other) < costOf(best)) best = std::move(other);
    }
    return best;
}

// Adopting the returned draft again undoes the change. cost_ is left to the caller.
Composer::Draft Composer::adopt(int level, Draft draft) {
    const auto count = [this](const Draft& counted, int sign) {
        flaws_ += sign * counted.flaws;
        if (!counted.recipe || !counted.recipe->shape()) return;
        int& uses = uses_[counted.recipe->shape()];
        // Each use pays for the uses already there, and dropping one refunds the same: three uses
        // of a shape cost 0 + 3 + 6 = 9.
        const int others = sign > 0 ? uses++ : --uses;
        flaws_ += sign * others * kRepeatedShapeCost;
    };
    count(drafts_[level], -1);
    count(draft, 1);
    census_.set(level, draft.design.layout);
    return std::exchange(drafts_[level], std::move(draft));
}

void Composer::tryVarying(int level, double allowance) {
    const Draft& current = drafts_[level];
    Recipe recipe = *current.recipe;
    recipe.vary(random_);
    Draft changed = draft(level, std::move(recipe));
    const double worse = costOf(changed) - costOf(current);
    if (changed.design == current.design ||
        (descendants_[level].empty() && changed.design.layout == current.design.layout)) {
        // No figure moves, so the recipe is free to wander.
        if (worse > allowance || changed.recipe->shape() != current.recipe->shape()) return;
        // The same layout has the same faults, so `worse` is a difference in flaws alone. uses_ is
        // not updated here, which is why a change of shape is turned away above.
        flaws_ += worse;
        cost_ += worse;
        drafts_[level] = std::move(changed);
    } else if (worse <= allowance + kMostGain + strictness_ / 2) {
        tryDrafts({{level, std::move(changed)}}, allowance);
    }
}

void Composer::tryExchanging(int level, double allowance) {
    const int other = 1 + random_.below(kEarlyLevels.most);
    // Two levels without parents cannot descend from each other or share a descendant, so
    // tryDrafts meets each follower once.
    if (other == level || lineages_[other] || !drafts_[other].recipe) return;
    tryDrafts({{level, draft(level, drafts_[other].recipe)}, {other, draft(other, drafts_[level].recipe)}},
              allowance);
}

void Composer::tryDrafts(Drafts drafts, double allowance) {
    // From here on the list holds what was replaced.
    std::vector<int> followers;
    for (auto& [level, draft] : drafts) {
        draft = adopt(level, std::move(draft));
        followers.insert(followers.end(), descendants_[level].begin(), descendants_[level].end());
    }
    // Redrafting followers is only worth going on with while they could still win back the excess.
    const auto isHopeful = [&] { return cost() <= cost_ + allowance + kMostGain + strictness_; };
    auto follower = followers.begin();
    for (; follower != followers.end() && isHopeful(); ++follower) {
        drafts.emplace_back(*follower, adopt(*follower, redraft(*follower)));
    }
    if (follower == followers.end() && cost() <= cost_ + allowance) {
        cost_ = cost();
    } else {
        // The list runs parents first, the order in which the census must be set again. cost_
        // still holds the value from before the trial.
        for (auto& [level, old] : drafts) adopt(level, std::move(old));
    }
}

double Composer::cost() {
    const auto [exact, others] = census_.shortfall(bulkWeight_);
    return strictness_ * exact + kMissCost * others + flaws_;
}

std::string Composer::table() const {
    std::string text =
        "// The classic layouts in the notation of readLayout. Written by `tarvel-pomzo-classic compose`.\n"
        "// 0 red, 1 blue, 2 yellow, 3 purple, 4 pink, 5 green, 6 cyan, 7 light green.\n";
    for (int level = 1; level <= kClassicLayoutCount; ++level) {
        const Draft& chosen = drafts_[level];
        text += fmt::format("\n// Level {}\nR\"(\n{})\",\n", level,
                            chosen.recipe ? chosen.design.layout.drawing() : drawings_.levels.at(level));
    }
    return text;
}

}  // namespace tarvel::pomzo::levels
