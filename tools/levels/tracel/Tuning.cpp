#include "levels/tracel/Tuning.h"

#include <limits>

#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Doubling.h"
#include "levels/tracel/Draws.h"
#include "levels/tracel/PackText.h"
#include "levels/tracel/RandomWalk.h"

namespace tarvel::tracel {
namespace {

constexpr int kLeastTrials = 8;
constexpr int kMostTrials = 30;
constexpr int kRoughWalkers = 300;
constexpr int kFineWalkers = 6000;
constexpr int kSolutionAttempts = 200'000;
constexpr int kSolutionsCompared = 4;
constexpr double kNearEnough = 0.2;
constexpr std::size_t kLinesPerArrow = 3;
/// How much nearer to the target a puzzle must come to be worth one more such line.
constexpr double kArrowCost = 0.02;
constexpr double kDrawTwiceCost = 0.3;

/// A hint step that goes there and back puts two numbers on one dot at once, which is hard to read.
auto countMuddledSteps(const std::vector<int>& path) {
    return std::ranges::count_if(hintStepsOf(path), [](const HintStep& step) { return step[0] == step[2]; });
}

std::vector<int> clearSolution(const Figure& figure, Random& random) {
    std::vector<std::vector<int>> paths;
    for (int i = 0; i < kSolutionsCompared; ++i) {
        paths.push_back(findSolution(figure, kSolutionAttempts, random).value());
    }
    return std::ranges::min(paths, {}, countMuddledSteps);
}

/// Adds arrows along one solution, which therefore stays one, until the target is reached or none fits.
Figure withArrows(Figure figure, double target, Random& random) {
    const std::vector<int> path = clearSolution(figure, random);
    figure.hintSteps = hintStepsOf(path);
    std::vector<Line> passes;
    for (std::size_t i = 1; i < path.size(); ++i) passes.push_back({path[i - 1], path[i]});

    double difficulty = measureDifficulty(figure, kRoughWalkers, random);
    for (const Line pass : shuffled(passes, random)) {
        if (difficulty > target - kNearEnough) break;
        if (figure.oneWayLines.size() >= figure.lines.size() / kLinesPerArrow) break;
        const bool isTaken = figure.runsAgainstArrow(pass.reversed());
        const bool isAlsoPassedBack = std::ranges::count(passes, pass.reversed()) > 0;
        if (isTaken || isAlsoPassedBack || findArrowFault(figure, pass)) continue;

        figure.oneWayLines.push_back(pass);
        const double harder = measureDifficulty(figure, kRoughWalkers, random);
        if (harder > difficulty && harder < target + 2 * kNearEnough) {
            difficulty = harder;
        } else {
            figure.oneWayLines.pop_back();
        }
    }
    return figure;
}

}  // namespace

Puzzle tune(const Figure& plain, double targetDifficulty, Random& random) {
    const std::vector<Figure> versions = solvableVersions(plain, random);
    const auto miss = [&](const Puzzle& puzzle) { return std::abs(puzzle.difficulty - targetDifficulty); };
    const auto cost = [&](const Puzzle& puzzle) {
        return miss(puzzle) + kArrowCost * static_cast<double>(puzzle.figure.oneWayLines.size()) +
               kDrawTwiceCost * static_cast<double>(puzzle.figure.drawTwiceLines.size());
    };

    Puzzle best{.difficulty = std::numeric_limits<double>::infinity()};
    for (int trial = 0; trial < kMostTrials && (trial < kLeastTrials || miss(best) > kNearEnough); ++trial) {
        // Every other trial goes to the version that looks best.
        const Figure& version = versions.at(trial % 2 == 0 ? 0 : trial / 2 % versions.size());
        Puzzle puzzle{withArrows(version, targetDifficulty, random)};
        puzzle.difficulty = measureDifficulty(puzzle.figure, kRoughWalkers * 3, random);
        if (cost(puzzle) >= cost(best)) continue;
        puzzle.difficulty = measureDifficulty(puzzle.figure, kFineWalkers, random);
        if (cost(puzzle) < cost(best)) best = puzzle;
    }
    return best;
}

}  // namespace tarvel::tracel
