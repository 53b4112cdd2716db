#include "levels/tracel/Doubling.h"

#include <set>

#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Draws.h"
#include "levels/tracel/RandomWalk.h"
#include "levels/tracel/Segment.h"

namespace tarvel::tracel {
namespace {

constexpr int kTrials = 600;
constexpr std::size_t kMostVersions = 6;
/// Blemish is counted in draw-twice lines.
constexpr float kLopsidedLineBlemish = 0.8f;
constexpr float kShortLineBlemish = 0.3f;
constexpr float kShortLine = 80;
/// Between its two dots, such a line has room for one dash only, and passes for an ordinary line.
constexpr float kStubBlemish = 4;
constexpr float kStub = 65;
constexpr float kToleratedBlemish = 2.1f;

/// A search outwards from one dot.
struct Routes {
    std::vector<int> reached;   ///< Nearest first.
    std::vector<int> previous;  ///< By dot number: the dot before it on the way out.
};

Routes routesFrom(int start, const std::vector<std::vector<int>>& neighbours, Random& random) {
    Routes routes{{start}, std::vector(neighbours.size(), kNoDot)};
    routes.previous[start] = start;
    for (std::size_t i = 0; i < routes.reached.size(); ++i) {
        for (const int dot : shuffled(neighbours[routes.reached[i]], random)) {
            if (routes.previous[dot] != kNoDot) continue;
            routes.previous[dot] = routes.reached[i];
            routes.reached.push_back(dot);
        }
    }
    return routes;
}

template <class T>
void toggle(std::set<T>& set, T item) {
    if (!set.insert(item).second) set.erase(item);
}

/// Pairs off the odd dots, each with its nearest, and returns the places of the lines between the pairs.
std::set<std::size_t> pairOff(const Figure& figure, std::set<int> odd, Random& random) {
    const auto neighbours = neighboursOf(figure);
    std::set<std::size_t> doubled;
    for (const int start : shuffled(std::vector(odd.begin(), odd.end()), random)) {
        if (odd.erase(start) == 0) continue;
        const Routes routes = routesFrom(start, neighbours, random);
        int dot = *std::ranges::find_if(routes.reached, [&](int reached) { return odd.contains(reached); });
        odd.erase(dot);
        for (; dot != start; dot = routes.previous[dot]) {
            toggle(doubled, *figure.findLine({dot, routes.previous[dot]}));
        }
    }
    return doubled;
}

/// The draw-twice lines that have no counterpart across the upright axis, or across the centre if that
/// leaves fewer.
float countLopsided(const Figure& figure) {
    constexpr float kSlack = 3;
    std::vector<Vec2> middles;
    for (const Line line : figure.drawTwiceLines) {
        const auto [from, to] = segmentOf(figure, line);
        middles.push_back(mix(from, to, 0.5f) - kBoardArea.centre());
    }
    const auto countUnmatched = [&](float flipY) {
        return std::ranges::count_if(middles, [&](Vec2 middle) {
            const Vec2 image{-middle.x, middle.y * flipY};
            return std::ranges::none_of(middles, [&](Vec2 other) { return distance(other, image) < kSlack; });
        });
    };
    return static_cast<float>(std::min(countUnmatched(1), countUnmatched(-1)));
}

float blemishOf(const Figure& figure) {
    float blemish = countLopsided(figure) * kLopsidedLineBlemish;
    for (const Line line : figure.drawTwiceLines) {
        const float length = segmentOf(figure, line).length();
        blemish += 1 + (length < kShortLine ? kShortLineBlemish : 0) + (length < kStub ? kStubBlemish : 0);
    }
    return blemish;
}

}  // namespace

std::vector<Figure> solvableVersions(const Figure& plain, Random& random) {
    const Routes routes = routesFrom(plain.dots.front().number, neighboursOf(plain), random);
    if (routes.reached.size() < plain.dots.size()) return {};

    const std::vector<int> odd = oddDots(plain);
    std::set<std::set<std::size_t>> choices;
    for (int trial = 0; trial < kTrials; ++trial) {
        // The two ends of the stroke may stay odd.
        std::set<int> unpaired(odd.begin(), odd.end());
        const std::vector<int>& ends = odd.empty() || oneIn(4, random) ? routes.reached : odd;
        toggle(unpaired, pickFrom(ends, random));
        toggle(unpaired, pickFrom(ends, random));
        choices.insert(pairOff(plain, unpaired, random));
    }

    std::vector<Figure> versions;
    for (const auto& places : choices) {
        Figure& version = versions.emplace_back(plain);
        for (const std::size_t place : places) version.drawTwiceLines.push_back(plain.lines[place]);
    }
    std::ranges::stable_sort(versions, {}, blemishOf);
    const float worst = blemishOf(versions.front()) + kToleratedBlemish;
    std::erase_if(versions, [worst](const Figure& version) { return blemishOf(version) > worst; });
    versions.resize(std::min(versions.size(), kMostVersions));
    return versions;
}

}  // namespace tarvel::tracel
