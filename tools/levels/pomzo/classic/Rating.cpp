/*
 * Rates a level by letting the solver play it. Fair plays with the seeds 1, 2, 3 and so on collect
 * the shots of the games won, the star goals are read off that sorted list, and a search then
 * looks for a win with three stars under those goals. The order matters, since findWin deals with
 * the goals just set. A level that is never won keeps its default goals and gets no recorded win.
 */
#include "levels/pomzo/classic/Rating.h"

#include <fmt/format.h>

#include "levels/pomzo/Solver.h"
#include "levels/pomzo/classic/ClassicMode.h"
#include "pomzo/levels/ClassicLayouts.h"

namespace tarvel::pomzo::levels {
namespace {

using ClassicSolver = Solver<ClassicMode>;

/// The shares of the fair solver's wins that earn three stars, and two or more.
constexpr double kThreeStarShare = 0.4;
constexpr double kTwoStarShare = 0.95;
/// Three stars never hang on the colours of the first few balls alone.
constexpr int kLeastGoal = 3;
constexpr int kLeastGoalGap = 5;
/// Goals are not drawn from fewer wins than this while more tries may bring them.
constexpr std::size_t kEnoughWins = 8;
// Limits only the extra tries; a larger `tries` is still played in full.
constexpr int kMostTries = 1500;
constexpr std::uint32_t kSearchSeeds = 40;
constexpr std::size_t kSearchWidth = 8;

ClassicSolver::Play deal(int level, StarGoals goals, std::uint32_t seed) {
    return {seed, [&](Random& random) { return ClassicGame(classicLayout(level), goals, random); }};
}

void playOnce(int level, FairPlays& plays) {
    // The count of tries doubles as the last seed used, so further calls go on where the earlier
    // ones stopped.
    const auto seed = static_cast<std::uint32_t>(++plays.tries);
    Random hand(~seed);
    const ClassicSolver::Play play = ClassicSolver::playFairly(deal(level, {}, seed), hand);
    if (!play.isWon()) return;
    const int shots = play.game.board().countedShots() - 1;  // The winning shot is free.
    plays.wins.insert(std::ranges::upper_bound(plays.wins, shots), shots);
}

// Needs at least one win, and the fewest shots first. Of 10 wins, index 4 sets the goal for three
// stars and index 9 that for two. If those hold 2 and 4 shots, the lower limits turn them into 3
// and 8.
StarGoals goalsFrom(const std::vector<int>& wins) {
    const auto reachedBy = [&](double share) {
        return wins[static_cast<std::size_t>(share * static_cast<double>(wins.size()))];
    };
    const int threeStars = std::max(reachedBy(kThreeStarShare), kLeastGoal);
    return {threeStars, std::max(reachedBy(kTwoStarShare), threeStars + kLeastGoalGap)};
}

std::optional<RecordedWin> findWin(int level, StarGoals goals) {
    for (std::uint32_t seed = 1; seed <= kSearchSeeds; ++seed) {
        const auto play =
            ClassicSolver::search(deal(level, goals, seed), kSearchWidth,
                                  [](const ClassicGame& game) { return game.board().stars() == 3; });
        if (play) return RecordedWin{level, seed, play->moves};
    }
    return std::nullopt;
}

}  // namespace

FairPlays playFairly(int level, int tries) {
    FairPlays plays;
    while (plays.tries < tries) playOnce(level, plays);
    return plays;
}

Rating rate(int level, int tries) {
    Rating rating{playFairly(level, tries)};
    FairPlays& plays = rating.plays;
    while (plays.wins.size() < kEnoughWins && plays.tries < kMostTries) playOnce(level, plays);
    if (plays.wins.empty()) return rating;
    rating.goals = goalsFrom(plays.wins);
    rating.win = findWin(level, rating.goals);
    return rating;
}

std::string writeGoals(std::span<const Rating> ratings) {
    std::string text =
        "// The star goals of the classic levels. Written by `tarvel-pomzo-classic rate`.\n"
        "// level, the most shots for three stars, the most for two; the winning shot is not counted\n";
    // The level numbers come from the position alone, so the ratings must start at level 1 and
    // have no gaps.
    for (int level = 1; const Rating& rating : ratings) {
        text += fmt::format("{:3} {:3} {:3}\n", level++, rating.goals.threeStars, rating.goals.twoStars);
    }
    return text;
}

}  // namespace tarvel::pomzo::levels
