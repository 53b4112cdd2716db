/*
 * Plans the silhouettes of the levels that are not hand-made, each a crown with pendants hung
 * below it. For each level many random proposals are priced by depth, size and how worn their
 * shapes are, and the cheapest wins. The winner's parts are then noted, which makes them dearer
 * for later levels, so the levels must be planned in rising order.
 */
#include "levels/pomzo/action/Outlines.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Random.h"
#include "levels/pomzo/action/Curriculum.h"

namespace tarvel::pomzo::levels::action {
namespace {

constexpr int kProposals = 1500;
// Counts contacts, not balls: one ball that touches two above it makes two links.
constexpr int kLeastLinks = 3;
constexpr int kMostOverlap = 2;
constexpr int kShortestPendant = 3;

// What speaks against a proposal.
constexpr double kDepthCost = 1;
constexpr double kSizeCost = 0.06;
constexpr double kUseCost = 1.5;
/// Divided by the levels since the shape was last seen.
constexpr double kRecencyCost = 120;
constexpr double kRepeatCost = 8;

/// Hangs the pendant as low as it will hold.
std::optional<Outline> hang(Outline outline, const Drawing& pendant) {
    // Tries the line just below the outline first, then up to two lines higher. The first place
    // with enough links decides: if a ball would still hang loose there, the pendant is refused.
    // The outline is a copy, so a refusal leaves the caller's own intact.
    const int depth = depthOf(outline.shape);
    for (int top = depth; top >= depth - kMostOverlap; --top) {
        const Drawing hung = moved(pendant, {top, 0});
        // Moving by one line flips the parity, so either the first and third places can fit the
        // outline's cells or only the second.
        if (hung.begin()->first.parity() != outline.shape.begin()->first.parity()) continue;
        int links = 0;
        for (const auto& [spot, sign] : hung) {
            if (outline.shape.contains(spot)) continue;
            for (const Spot next : spot.around()) links += outline.shape.contains(next) ? 1 : 0;
        }
        if (links < kLeastLinks) continue;
        // Where the two overlap, the sign already in the outline stays.
        outline.shape.insert(hung.begin(), hung.end());
        outline.tiers.push_back(top);
        return hangsFromTop(outline.shape) ? std::optional(outline) : std::nullopt;
    }
    return std::nullopt;
}

class Planner {
public:
    Planner(std::span<const Drawing> crowns, std::span<const Drawing> pendants)
        : crowns_(crowns), pendants_(pendants) {}

    Outline plan(int level) {
        Proposal best;
        double lowest = std::numeric_limits<double>::max();
        for (int i = 0; i < kProposals; ++i) {
            Proposal proposal = propose(briefFor(level).depth);
            if (const double cost = costOf(proposal, level); cost < lowest) {
                lowest = cost;
                best = std::move(proposal);
            }
        }
        // Parts are known by address, so the drawings behind the spans must stay in place while
        // the planner is in use. The outline itself holds copies.
        for (const Drawing* part : best.parts) uses_[part].push_back(level);
        taken_.insert(best.parts);
        return best.outline;
    }

private:
    using Parts = std::vector<const Drawing*>;

    struct Proposal {
        Outline outline;
        Parts parts;
    };

    const Drawing& anyOf(std::span<const Drawing> shapes) {
        return shapes[random_.below(static_cast<int>(shapes.size()))];
    }

    Proposal propose(int depth) {
        const Drawing& crown = anyOf(crowns_);
        // The crown is noted unturned, so both ways round share the same wear.
        Proposal proposal{{random_.below(2) == 0 ? crown : mirrored(crown), {0}}, {&crown}};
        // For a depth of 12, a crown of 6 lines takes a pendant; if that brings it to 10, fewer
        // than three lines remain and it stops. A long pendant may overshoot, which costOf charges
        // for.
        while (depthOf(proposal.outline.shape) + kShortestPendant <= depth) {
            const Drawing& pendant = anyOf(pendants_);
            std::optional<Outline> longer = hang(proposal.outline, pendant);
            if (!longer || std::ranges::count(proposal.parts, &pendant) > 0) break;
            proposal.outline = std::move(*longer);
            proposal.parts.push_back(&pendant);
        }
        return proposal;
    }

    double costOf(const Proposal& proposal, int level) {
        const int depth = briefFor(level).depth;
        const auto size = static_cast<double>(proposal.outline.shape.size());
        double wear = 0;
        for (const Drawing* part : proposal.parts) {
            const std::vector<int>& uses = uses_[part];
            if (uses.empty()) continue;
            // A shape used once, ten levels ago, adds 1.5 + 12 = 13.5; one used in the level
            // before adds 121.5. The level must lie beyond the last use, or the division breaks
            // down.
            wear += kUseCost * static_cast<double>(uses.size()) + kRecencyCost / (level - uses.back());
        }
        // Wear is averaged, so having more parts is not dearer in itself. The size aimed at grows
        // with depth: 72 balls for 10 lines, and 20 balls more or fewer cost 1.2.
        return wear / static_cast<double>(proposal.parts.size()) +
               kDepthCost * std::abs(depthOf(proposal.outline.shape) - depth) +
               kSizeCost * std::abs(size - (14 + 5.8 * depth)) +
               kRepeatCost * static_cast<double>(taken_.count(proposal.parts));
    }

    std::span<const Drawing> crowns_;
    std::span<const Drawing> pendants_;
    /// The levels that have each shape.
    std::map<const Drawing*, std::vector<int>> uses_;
    std::multiset<Parts> taken_;
    Random random_;
};

}  // namespace

std::map<int, Outline> planOutlines(std::span<const Drawing> crowns, std::span<const Drawing> pendants) {
    Planner planner(crowns, pendants);
    std::map<int, Outline> outlines;
    for (int level = 1; level <= kActionLevelCount; ++level) {
        if (!isHandMade(level)) outlines[level] = planner.plan(level);
    }
    return outlines;
}

}  // namespace tarvel::pomzo::levels::action
