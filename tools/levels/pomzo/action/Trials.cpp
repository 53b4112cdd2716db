/*
 * Plays a level many times with ample shots, then works out from those games how it would go with
 * fewer, without playing again. The constructor plays one game for each seed and sorts them by
 * length, an order that shotsFor() and bestWin() rely on. Points are kept without the bonus for
 * unused balls, so starsOf() can add the bonus that fits another shot count.
 */
#include "levels/pomzo/action/Trials.h"

#include <algorithm>
#include <cmath>

#include "levels/pomzo/Solver.h"
#include "levels/pomzo/action/ActionMode.h"

namespace tarvel::pomzo::levels::action {
namespace {

using ActionSolver = Solver<ActionMode>;

constexpr int kAmpleShots = 70;
/// The share of the games that count as good.
constexpr double kGoodShare = 0.3;
constexpr int kFewestShots = 12;

bool usesSpecial(const ActionGrid& before, const ActionReport& report) {
    const auto burstsSpecial = [&](const ActionReport::Exit& exit) {
        // Counts on the special kinds coming after ITEM_BIRD in their enumeration.
        return exit.way == ActionReport::Exit::pop && before.holds(exit.cell) &&
               before.at(exit.cell).kind > ITEM_BIRD;
    };
    return report.eater || !report.changes.empty() || std::ranges::any_of(report.exits, burstsSpecial);
}

// Plays the moves again on its own copy of the start, random state included, so that each shot
// falls as it did in the game. The grid is copied before each shot because popped balls are gone
// afterwards.
bool usesSpecial(ActionSolver::Play play, std::span<const Move> moves) {
    return std::ranges::any_of(moves, [&](Move move) {
        const ActionGrid before = play.game.board().grid();
        if (move.swaps) play.game.swap();
        return usesSpecial(before, play.game.shoot(tapFor(ActionMode::kGun, move.aim), play.random).value());
    });
}

}  // namespace

Trials::Trials(ActionLevel level, int tries, std::uint32_t firstSeed) : level_(std::move(level)) {
    level_.shots = kAmpleShots;
    for (int i = 0; i < tries; ++i) games_.push_back(play(firstSeed + i));
    std::ranges::stable_sort(games_, {}, [](const Game& game) { return game.moves.size(); });
}

Trials::Game Trials::play(std::uint32_t seed) const {
    const ActionSolver::Play start(seed, [&](Random& random) { return ActionGame(level_, random); });
    // The solver's choices have a generator of their own and draw nothing from the game's.
    Random hand(~seed);
    const ActionSolver::Play end = ActionSolver::playFairly(start, hand);
    const int bonus = ActionScore::kBonusBall * std::max(0, kAmpleShots - static_cast<int>(end.moves.size()));
    return {seed, end.moves, end.isWon(), end.game.board().score().points() - bonus,
            usesSpecial(start, end.moves)};
}

// A game of 25 moves, judged at 30 shots, gets the bonus for five balls. At 24 shots it would not
// have been finished and earns nothing.
int Trials::starsOf(const Game& game, int shots) const {
    const int left = shots - static_cast<int>(game.moves.size());
    if (!game.won || left < 0) return 0;
    ActionScore score(shots + static_cast<int>(level_.balls.size()));
    score.add(game.points + left * ActionScore::kBonusBall);
    return score.stars();
}

// Needs at least one game. A measure that gives true or false counts as 1 or 0, so its mean is a
// share.
double Trials::meanOf(auto&& measure) const {
    double sum = 0;
    for (const Game& game : games_) sum += measure(game);
    return sum / static_cast<double>(games_.size());
}

int Trials::shotsFor(double share) const {
    // Half of 30 games is 15, which picks the 15th shortest. A share of zero still picks the
    // first.
    const auto games = static_cast<std::size_t>(std::ceil(share * static_cast<double>(games_.size())));
    return static_cast<int>(games_[std::max<std::size_t>(games, 1) - 1].moves.size());
}

double Trials::shareWith(int stars, int shots) const {
    return meanOf([&](const Game& game) { return starsOf(game, shots) >= stars; });
}

double Trials::specialShare() const {
    return meanOf([](const Game& game) { return game.usedSpecial; });
}

double Trials::fallShare() const {
    return meanOf([&](const Game& game) {
        // The shots are balls too, so they share in the points. An average halfway between kPop
        // and kFall gives 0.5.
        const double perBall = game.points / static_cast<double>(level_.balls.size() + game.moves.size());
        return (perBall - ActionScore::kPop) / (ActionScore::kFall - ActionScore::kPop);
    });
}

int Trials::shotsFor(const Brief& brief) const {
    // Starts from the shots that the win rate asks for, then adds one at a time until enough games
    // earn three stars or kAmpleShots is reached.
    int shots = std::max(kFewestShots, shotsFor(brief.winRate) + brief.spareShots);
    while (shots < kAmpleShots && shareWith(3, shots) < kGoodShare) ++shots;
    return shots;
}

std::optional<RecordedWin> Trials::bestWin(int number, int shots) const {
    const auto best =
        std::ranges::find_if(games_, [&](const Game& game) { return starsOf(game, shots) == 3; });
    if (best == games_.end()) return std::nullopt;
    return RecordedWin{number, best->seed, best->moves};
}

}  // namespace tarvel::pomzo::levels::action
