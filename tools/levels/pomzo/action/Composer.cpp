/*
 * Builds a level by trial. Outlines are planned once for the whole course; each draft then
 * furnishes and paints the level's outline and is played to see how far it strays from the brief.
 * The draft with the smallest miss is kept, and its shots come from those same trials.
 */
#include "levels/pomzo/action/Composer.h"

#include <cmath>
#include <limits>

#include "bake/Source.h"
#include "levels/pomzo/action/Painter.h"
#include "levels/pomzo/action/SetPieces.h"
#include "levels/pomzo/action/Trials.h"

namespace tarvel::pomzo::levels::action {
namespace {

constexpr int kMostFurnishings = 200;
constexpr int kMostDrafts = 6;
constexpr int kTriesPerDraft = 4;
/// A draft that misses its brief by no more than this ends the search.
constexpr double kGoodEnough = 0.3;

// Zero is a perfect match. The logarithm makes twice the wanted length as bad as half of it, about
// 0.69 either way. Luck costs nothing up to 0.4: games of 10 to 20 shots about a middling 16 give
// 0.625, which adds 0.09.
double missOf(const Trials& trials, const Brief& brief) {
    const double quickest = trials.shotsFor(0.0);
    const double middling = (trials.shotsFor(0.5) + trials.shotsFor(0.75)) / 2.0;
    const double slowest = trials.shotsFor(1.0);
    const double luck = (slowest - quickest) / middling;
    return std::abs(std::log(middling / brief.length)) + 0.4 * std::max(0.0, luck - 0.4) +
           0.4 * (1 - trials.specialShare()) + std::max(0.0, trials.fallShare() - 0.4);
}

}  // namespace

Composer::Composer(const std::filesystem::path& folder) {
    const auto read = [&](const char* name) { return readDrawings(bake::readSource(folder / name)); };
    outlines_ = planOutlines(read("crowns.txt"), read("pendants.txt"));
    pieces_ = read("set-pieces.txt");
}

std::optional<ActionLevel> Composer::compose(int level, std::uint32_t seed) const {
    // Throws for a hand-made level, since no outline is planned for those.
    const Outline& outline = outlines_.at(level);
    const Brief brief = briefFor(level);
    Random random(seed * kActionLevelCount + level);
    std::optional<ActionLevel> best;
    double least = std::numeric_limits<double>::max();
    for (int i = 0, drafts = 0; i < kMostFurnishings && drafts < kMostDrafts && least > kGoodEnough; ++i) {
        const std::optional<Drawing> furnished = furnish(outline.shape, pieces_, level, random);
        if (!furnished) continue;
        // A furnishing that fails uses up one of the 200 attempts but none of the 6 drafts.
        ++drafts;
        ActionLevel draft{.balls = ballsOf(paint(*furnished, outline.tiers, brief, random))};
        const Trials trials(draft, kTriesPerDraft);
        if (const double miss = missOf(trials, brief); miss < least) {
            least = miss;
            draft.shots = trials.shotsFor(brief);
            best = std::move(draft);
        }
    }
    return best;
}

}  // namespace tarvel::pomzo::levels::action
