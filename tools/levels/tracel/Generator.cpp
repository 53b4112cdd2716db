/*
 * Chooses plain drawings for the generated packs and later turns each pack into puzzles.
 * chooseDrawings deals out the motifs by size and then tops up the packs in order from one
 * OrnamentSource, whose memory of silhouettes keeps a later pack from repeating an earlier one.
 * tunePack needs only a pack's number and drawings, and seeds its own Random with that number, so
 * it takes no random numbers from another pack's sequence.
 */
#include "levels/tracel/Generator.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <stdexcept>

#include "levels/tracel/Constructions.h"
#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Doubling.h"
#include "levels/tracel/Likeness.h"
#include "levels/tracel/RandomWalk.h"
#include "levels/tracel/Tidiness.h"
#include "levels/tracel/Tuning.h"

namespace tarvel::tracel {
namespace {

struct PackPlan {
    std::size_t leastLines;  ///< Of an ornament; motifs are dealt out by size.
    std::size_t mostLines;
    double firstDifficulty;
    double lastDifficulty;
};

/// Each pack opens below the end of the one before, as a breather.
constexpr std::array<PackPlan, kPackCount - 1> kPlans{{
    {10, 16, 2.4, 5.0},
    {14, 18, 3.1, 5.8},
    {16, 21, 3.8, 6.6},
    {18, 24, 4.5, 7.4},
    {20, 26, 5.2, 8.2},
    {22, 28, 5.9, 9.0},
    {24, 32, 6.6, 9.8},
    {27, 36, 7.3, 10.6},
    {30, 44, 8.0, 12.0},
}};

constexpr int kSeedsPerPack = 100'000;
// This must stay below kSeedsPerPack, or packs would share seeds. Pack 3 tries 300001 to 319999.
constexpr int kSeedsTried = 20'000;
constexpr int kLinesPerRoomyLine = 3;
constexpr float kTooAlike = 0.75f;
constexpr std::size_t kLinesPerDrawTwiceLine = 6;

std::size_t lineCount(const Stage& stage) {
    return stage.figure.lines.size();
}

/// Hands out ornaments that resemble nothing seen before.
class OrnamentSource {
public:
    explicit OrnamentSource(const GeneratorInput& input) : rejects_(input.rejects) {
        for (const Stage& stage : input.firstPack) seen_.emplace_back(stage.figure);
        for (const Stage& stage : input.motifs) seen_.emplace_back(stage.figure);
    }

    /// The families take turns, for as long as they have anything new.
    void fill(Pack& pack, int number) {
        const auto families = ornamentFamilies();
        // Each family has its own counter, which next() advances, so that a family goes on in the
        // next round where it stopped.
        std::vector seeds(families.size(), number * kSeedsPerPack);
        for (int round = 0; pack.size() < kStagesPerPack; ++round) {
            const std::size_t before = pack.size();
            for (std::size_t i = 0; i < families.size() && pack.size() < kStagesPerPack; ++i) {
                // A family gives at most one ornament a round, so the round number also limits its
                // share of the pack.
                if (round >= families[i].mostPerPack) continue;
                if (auto stage = next(families[i], seeds[i], number)) pack.push_back(*stage);
            }
            // A round without a gain means that each family has reached its limit or run out of
            // seeds. Further rounds could not change that, and the loop would never end.
            if (pack.size() == before)
                throw std::runtime_error(fmt::format("pack {} cannot be filled", number));
        }
    }

private:
    std::optional<Stage> next(const Family& family, int& seed, int pack) {
        while (++seed < pack * kSeedsPerPack + kSeedsTried) {
            Random random(seed);
            const Figure figure = family.sketch(random).figure();
            if (!suits(figure, kPlans[pack - kFirstGeneratedPack], random)) continue;
            // A reject counts as seen, which keeps out its look-alikes too.
            seen_.emplace_back(figure);
            // The seed alone starts the random numbers, so this name is enough to recognise the
            // drawing in the list of rejects.
            const std::string name = fmt::format("{} {}", family.name, seed);
            if (!rejects_.contains(name)) return Stage{name, figure};
        }
        return std::nullopt;
    }

    bool suits(const Figure& figure, const PackPlan& plan, Random& random) const {
        const std::size_t lines = figure.lines.size();
        if (lines < plan.leastLines || lines > plan.mostLines || !isTidy(figure)) return false;

        const Silhouette silhouette(figure);
        const auto isAlike = [&](const Silhouette& other) { return other.resembles(silhouette, kTooAlike); };
        if (std::ranges::any_of(seen_, isAlike)) return false;

        const std::vector<Figure> versions = solvableVersions(figure, random);
        // With 18 lines, three draw-twice lines pass, as 3 * 6 is not above 18, and four do not.
        // The first version is the one with the least blemish.
        if (versions.empty() || versions[0].drawTwiceLines.size() * kLinesPerDrawTwiceLine > lines)
            return false;
        const auto takesArrow = [&](Line line) { return !findArrowFault(figure, line); };
        // At least a third of the lines must have room for an arrow: of 20 lines, 7 are enough and
        // 6 are not.
        return std::ranges::count_if(figure.lines, takesArrow) * kLinesPerRoomyLine >=
               std::ssize(figure.lines);
    }

    // Only a reference is kept, so the GeneratorInput must outlive this object.
    const std::set<std::string>& rejects_;
    std::vector<Silhouette> seen_;
};

/// Ornaments are named for their family and their seed, and motifs have no number in their name.
std::string familyOf(const Stage& stage) {
    // All motifs get the empty name and so are spread over the pack as one family.
    const auto digit = stage.name.find_first_of("0123456789");
    return digit == std::string::npos ? std::string() : stage.name.substr(0, digit);
}

/// Spreads each family evenly over the pack, from its easiest drawing to its hardest.
Pack interleave(const Pack& drawings, Random& random) {
    std::map<std::string, std::multimap<double, Stage>> families;
    for (const Stage& stage : drawings) {
        // at(0) throws if a drawing has no solvable version, so drawings must be in one piece
        // before they come here.
        const Figure simplest = solvableVersions(stage.figure, random).at(0);
        const double effort =
            measureDifficulty(simplest, 2000, random) + 0.2 * static_cast<double>(lineCount(stage));
        families[familyOf(stage)].emplace(effort, stage);
    }
    std::multimap<double, Stage> byPlace;
    double phase = 0;
    for (const auto& [name, members] : families) {
        // Each family starts at a different fraction below 1, which keeps families of equal size
        // from landing on the same places. With three families the first starts at 0.25, and its
        // four members go to 0.0625, 0.3125, 0.5625 and 0.8125.
        double rank = phase += 1 / static_cast<double>(families.size() + 1);
        for (const auto& [effort, stage] : members)
            byPlace.emplace(rank++ / static_cast<double>(members.size()), stage);
    }
    Pack pack;
    for (const auto& [place, stage] : byPlace) pack.push_back(stage);
    return pack;
}

/// The last pack takes those that are large enough for it, and the others share the rest by size.
std::vector<Pack> dealMotifs(std::vector<Stage> motifs) {
    std::ranges::stable_sort(motifs, {}, lineCount);
    // The search relies on the sort by line count just above.
    const auto large = std::ranges::lower_bound(motifs, kPlans.back().leastLines, {}, lineCount);
    const auto shared = static_cast<std::size_t>(large - motifs.begin());
    std::vector<Pack> packs(kPlans.size() - 1);
    // The product is divided last, which cuts the sorted list into nearly equal runs. Of 20 motifs
    // for 8 packs, 0 to 2 go to the first pack and motif 3 to the second, as 3 * 8 / 20 is 1. With
    // no motifs to share, the division is never reached.
    for (std::size_t i = 0; i < shared; ++i) packs[i * packs.size() / shared].push_back(motifs[i]);
    packs.emplace_back(large, motifs.end());
    return packs;
}

}  // namespace

std::vector<Pack> chooseDrawings(const GeneratorInput& input) {
    std::vector<Pack> packs = dealMotifs(input.motifs);
    OrnamentSource ornaments(input);
    int number = kFirstGeneratedPack;
    // The order matters, as each pack bars its look-alikes from those that follow.
    for (Pack& pack : packs) ornaments.fill(pack, number++);
    return packs;
}

Pack tunePack(int number, Pack drawings) {
    const PackPlan& plan = kPlans.at(number - kFirstGeneratedPack);
    Random random(number);
    std::multimap<double, Stage> byDifficulty;
    for (const Stage& drawing : interleave(drawings, random)) {
        // The puzzles made so far give the progress, from 0 for the first to 1 for the last of a
        // full pack.
        const double progress = static_cast<double>(byDifficulty.size()) / (kStagesPerPack - 1);
        const double target = std::lerp(plan.firstDifficulty, plan.lastDifficulty, progress);
        const Puzzle puzzle = tune(drawing.figure, target, random);
        // Sorted by the difficulty reached, not by the target. A multimap keeps puzzles that come
        // out equal.
        byDifficulty.emplace(puzzle.difficulty, Stage{drawing.name, puzzle.figure});
    }
    drawings.clear();
    for (const auto& [difficulty, stage] : byDifficulty) drawings.push_back(stage);
    return drawings;
}

}  // namespace tarvel::tracel
