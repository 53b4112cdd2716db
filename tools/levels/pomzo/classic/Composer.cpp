#include "levels/pomzo/classic/Composer.h"

#include <fmt/format.h>

#include <cmath>

#include "levels/pomzo/classic/Taste.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

constexpr Range<double> kTemperature{0.08, 2.0};
constexpr Range<double> kStrictness{2, 40};
/// What a miss by one in a figure that is not exact costs, against flaws.
constexpr double kMissCost = 1.5;
constexpr double kRepeatedShapeCost = 3;
/// The figures seldom gain more than this from one level, so a draft that is worse by more is not counted.
constexpr double kMostGain = 4;
constexpr int kRedraftTries = 24;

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
        for (int ancestor = level; lineages_[ancestor];) {
            ancestor = lineages_[ancestor]->parentOf(ancestor);
            descendants_[ancestor].push_back(level);
        }
        std::optional<Recipe> recipe;
        if (const auto drawn = drawings.levels.find(level); drawn != drawings.levels.end()) {
            drafts_[level].design = Design::ofPicture(Layout(readLayout(drawn->second)));
        } else {
            recipe.emplace(lineages_[level], drawings, random_);
        }
        adopt(level, draft(level, recipe));
    }
}

void Composer::anneal(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const double progress = static_cast<double>(round) / rounds;
        strictness_ = between(kStrictness.least, kStrictness.most, progress * progress);
        cost_ = cost();
        for (int level = 1; level <= kClassicLayoutCount; ++level) {
            if (drafts_[level].recipe)
                tryChange(level, between(kTemperature.most, kTemperature.least, progress));
        }
    }
}

Composer::Draft Composer::draft(int level, std::optional<Recipe> recipe) const {
    const Lineage* lineage = lineages_[level];
    const Design& parent = drafts_[lineage ? lineage->parentOf(level) : level].design;
    Draft made{.design = recipe ? recipe->make(parent) : drafts_[level].design};
    const Traits traits = census_.traitsAs(level, made.design.layout);
    made.faults = traits.change.excess + traits.loose;
    if (recipe) made.flaws = recipe->clutter() + flawsOf(level, made.design.layout, traits);
    made.recipe = std::move(recipe);
    return made;
}

Composer::Draft Composer::redraft(int level) {
    Draft best = draft(level, drafts_[level].recipe);
    for (int tries = 0; best.recipe && best.faults > drafts_[level].faults && tries < kRedraftTries;
         ++tries) {
        Recipe recipe = *best.recipe;
        recipe.vary(random_);
        if (Draft other = draft(level, recipe); costOf(other) < costOf(best)) best = std::move(other);
    }
    return best;
}

Composer::Draft Composer::adopt(int level, Draft draft) {
    const auto count = [this](const Draft& counted, int sign) {
        flaws_ += sign * counted.flaws;
        if (!counted.recipe || !counted.recipe->shape()) return;
        int& uses = uses_[counted.recipe->shape()];
        const int others = sign > 0 ? uses++ : --uses;
        flaws_ += sign * others * kRepeatedShapeCost;
    };
    count(drafts_[level], -1);
    count(draft, 1);
    census_.set(level, draft.design.layout);
    return std::exchange(drafts_[level], std::move(draft));
}

void Composer::tryChange(int level, double temperature) {
    const double allowance = -temperature * std::log((random_.draw() + 1.0) / 0x1p31);
    Recipe recipe = *drafts_[level].recipe;
    recipe.vary(random_);
    Draft changed = draft(level, std::move(recipe));
    const Draft& current = drafts_[level];
    if (costOf(changed) - costOf(current) > allowance + kMostGain + strictness_ / 2) return;
    if (changed.design.layout == current.design.layout && changed.flaws > current.flaws) return;

    std::vector<std::pair<int, Draft>> replaced;
    replaced.emplace_back(level, adopt(level, std::move(changed)));
    for (const int descendant : descendants_[level]) {
        replaced.emplace_back(descendant, adopt(descendant, redraft(descendant)));
    }
    if (const double after = cost(); after <= cost_ + allowance) {
        cost_ = after;
        return;
    }
    for (auto& [which, old] : replaced) adopt(which, std::move(old));
}

double Composer::cost() {
    const auto [exact, others] = census_.shortfall();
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
