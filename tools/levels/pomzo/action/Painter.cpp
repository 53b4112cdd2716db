/*
 * Colours the blank balls of a cluster by trying many random patterns and keeping the one with the
 * fewest flaws. paint() draws one palette and has sketch() colour a fresh copy for each attempt,
 * and flawsOf() scores the copies. Inside a sketch, a weave turns a ball's place into a band
 * number, which is wrapped round the palette to give the colour. Balls that already have a sign,
 * birds among them, stay as they are. The cluster must not be empty and needs at least one tier,
 * for without tiers there is no sketch to choose from.
 */
#include "levels/pomzo/action/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace tarvel::pomzo::levels::action {
namespace {

// For each tier: a cluster with three tiers gets 21 sketches.
constexpr int kSketches = 7;

/// A level takes the first few colours of one of these, and neighbouring bands take neighbouring colours.
constexpr std::string_view kPalettes[] = {
    "0251364", "1643027", "3426150", "5720436", "6134025", "2043167", "4361752", "7561342",
    "0216453", "1207534", "3627401", "4257613", "6402315", "5246031", "2316740", "0461275",
    "7342610", "1426370", "5074162", "6720431", "3125064", "4751203", "2605317", "0372645",
};

// Rounds down below zero too, so that bands keep their width across the centre: -1 by 2 gives -1,
// where integer division would give 0 and widen the band at zero.
int floorDivide(int value, int by) {
    return static_cast<int>(std::floor(static_cast<double>(value) / by));
}

/// A cell as a pattern sees it.
struct Place {
    /// From the pattern's centre.
    int down = 0;
    int across = 0;
    int stepsToBird = 0;

    // The two slanting rows that it lies on.
    int falling() const { return floorDivide(across - down, 2); }
    int rising() const { return floorDivide(across + down, 2); }
    int ring() const { return Spot{down, across}.distanceTo({}); }
    // The turn is measured from straight down, and lround centres each ray on its direction: with
    // 12 rays, straight down is 0 and straight to the right is 3. The numbers jump from 6 to -6
    // above the centre.
    int ray(int rays) const {
        const double turn = std::atan2(across, std::numbers::sqrt3 * down) / (2 * std::numbers::pi);
        return static_cast<int>(std::lround(turn * rays));
    }
    /// The place itself, or the nearest one that is the heart of a flower of seven balls.
    Place flower() const {
        // Stepping to the six neighbours changes falling() + 3 * down by 1, 2 or 3 either way, so
        // a place that is no heart has just one heart beside it. This holds only while across -
        // down is even, which the choice of the centre in sketch() ensures.
        for (const Spot petal : Spot{down, across}.around()) {
            const Place heart{petal.line, petal.offset};
            if ((heart.falling() + 3 * heart.down) % 7 == 0) return heart;
        }
        return *this;
    }
};

/// The number of the band or tile that a place belongs to.
using Weave = int (*)(Place);

constexpr Weave kWeaves[] = {
    // Stripes and chevrons.
    [](Place p) { return p.down; },
    [](Place p) { return p.falling(); },
    [](Place p) { return p.rising(); },
    [](Place p) { return floorDivide(p.falling(), 2); },
    [](Place p) { return floorDivide(p.rising(), 2); },
    [](Place p) { return floorDivide(p.across + 1, 2); },
    [](Place p) { return floorDivide(p.across + 1, 3); },
    // Chevrons and columns that change colour on their way down.
    [](Place p) { return p.falling() + 2 * floorDivide(p.down, 4); },
    [](Place p) { return p.rising() + 2 * floorDivide(p.down, 3); },
    [](Place p) { return floorDivide(p.across + 1, 3) + 2 * floorDivide(p.down, 3); },
    [](Place p) { return floorDivide(p.across + 1, 2) + 2 * floorDivide(p.down, 4); },
    // Zigzags.
    [](Place p) { return floorDivide(p.down + std::abs(std::abs(p.across) % 8 - 4), 2); },
    [](Place p) { return floorDivide(p.down + std::abs(std::abs(p.across) % 6 - 3), 2); },
    // Rings and rays.
    [](Place p) { return p.ring(); },
    [](Place p) { return p.stepsToBird; },
    [](Place p) { return p.ray(12); },
    [](Place p) { return p.ring() + 2 * p.ray(4); },
    [](Place p) { return p.ray(8) + 2 * ((p.ring() + 1) / 3); },
    [](Place p) { return p.ray(12) + 2 * (p.ring() / 2); },
    // Lozenges, bricks and flowers.
    [](Place p) { return floorDivide(p.falling(), 2) - floorDivide(p.rising(), 2); },
    [](Place p) { return floorDivide(p.falling(), 2) + 2 * floorDivide(p.rising(), 2); },
    [](Place p) { return floorDivide(p.falling(), 2) + 2 * floorDivide(p.down, 2); },
    [](Place p) { return floorDivide(p.rising(), 2) + 2 * floorDivide(p.down, 2); },
    [](Place p) { return floorDivide(p.across + 2, 5) + 2 * floorDivide(p.down, 2); },
    [](Place p) { return floorDivide(p.rising(), 3) + 2 * p.down; },
    [](Place p) { return floorDivide(p.flower().down + 2 * p.flower().rising(), 7) + p.flower().down; },
};

struct Pattern {
    Weave weave = nullptr;
    Spot centre;
    int firstColour = 0;
};

int stepsToBird(const Drawing& cluster, Spot from) {
    int steps = std::numeric_limits<int>::max();
    for (const auto& [spot, sign] : cluster) {
        if (sign == kBird) steps = std::min(steps, from.distanceTo(spot));
    }
    return steps;
}

Drawing sketch(Drawing cluster, std::span<const int> tiers, std::string_view palette, Random& random) {
    const int colours = static_cast<int>(palette.size());
    // Has to be asked before the first ball is coloured. Folding then gives both halves the same
    // bands.
    const bool folded = cluster == mirrored(cluster);
    const int parity = cluster.begin()->first.parity();
    const bool isOneCloth = random.below(2) == 0;
    Pattern pattern;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        const int top = tiers[tier];
        const int end = tier + 1 < tiers.size() ? tiers[tier + 1] : depthOf(cluster);
        if (tier == 0 || !isOneCloth) {
            const int line = top + random.below(end - top);
            pattern = {kWeaves[random.below(std::size(kWeaves))],
                       {line + ((line + parity) & 1), 0},
                       random.below(colours)};
        }
        for (auto& [spot, sign] : cluster) {
            // No upper bound is needed, because the tiers above have left no blanks behind. Blanks
            // above the first tier would take its pattern.
            if (sign != kBlank || spot.line >= end) continue;
            const Place place{spot.line - pattern.centre.line, folded ? std::abs(spot.offset) : spot.offset,
                              stepsToBird(cluster, spot)};
            const int band = pattern.weave(place) + pattern.firstColour;
            // Wraps bands below zero as well: with five colours, band -1 takes colour 4 and band 7
            // takes colour 2.
            sign = palette[band - colours * floorDivide(band, colours)];
        }
    }
    return cluster;
}

/// Lower is better: patches of the wanted size, few stray balls, and a fair share for every colour.
double flawsOf(const Drawing& cluster, const Brief& brief) {
    const std::vector<int> patches = patchesOf(cluster);
    const double plain = std::accumulate(patches.begin(), patches.end(), 0);
    const double strays = static_cast<double>(std::ranges::count(patches, 1));
    double imbalance = 2.0 * (brief.colours - static_cast<int>(coloursOf(cluster).size()));
    for (const char colour : coloursOf(cluster))
        imbalance += std::abs(countOf(cluster, colour) / plain - 1.0 / brief.colours);
    // The mean size without the strays: patches of 1, 3 and 5 give (9 - 1) / (3 - 1) = 4. The
    // logarithm below makes twice the wanted size as bad as half of it, and the lower limit of 1
    // keeps it finite when all are strays.
    const double patch = (plain - strays) / std::max(1.0, static_cast<double>(patches.size()) - strays);
    return 2 * std::abs(std::log(std::max(patch, 1.0) / brief.patch)) + 8 * strays / plain + 2 * imbalance;
}

}  // namespace

Drawing paint(const Drawing& cluster, std::span<const int> tiers, const Brief& brief, Random& random) {
    const std::string_view palette = kPalettes[random.below(std::size(kPalettes))].substr(0, brief.colours);
    std::vector<Drawing> sketches;
    for (int i = 0; i < kSketches * std::ssize(tiers); ++i)
        sketches.push_back(sketch(cluster, tiers, palette, random));
    return std::ranges::min(sketches, {}, [&](const Drawing& sketch) { return flawsOf(sketch, brief); });
}

}  // namespace tarvel::pomzo::levels::action
