// Plays a mode of Pomzo on the game's own rules: fairly, to learn how hard a level is, or by search, to find
// a win that is worth recording.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "levels/pomzo/RecordedWin.h"

namespace tarvel::pomzo::levels {

/// What the solver needs to know of a mode.
template <class Mode>
concept Playable = std::copyable<typename Mode::Game> &&
    requires(typename Mode::Game game, const typename Mode::Game& seen, Vec2 tap, Random& random) {
    { Mode::kGun } -> std::convertible_to<Vec2>;
    /// Taps whose landings are equal play alike.
    { Mode::landingOf(seen, tap) } -> std::equality_comparable;
    game.shoot(tap, random);
    game.swap();
    seen.status() == Mode::Game::Status::playing;
    seen.status() == Mode::Game::Status::won;
    /// How good a game looks just after a shot, higher being better. To keep the play fair it must not look
    /// at the ball that has just been drawn.
    { Mode::worth(seen) } -> std::convertible_to<float>;
};

template <Playable Mode>
class Solver {
public:
    using Game = typename Mode::Game;

    /// A game and the generator that feeds it.
    struct Play {
        Random random;
        Game game;
        std::vector<Move> moves;

        /// `deal` makes the level's game from the generator.
        Play(std::uint32_t seed, std::invocable<Random&> auto&& deal) : random(seed), game(deal(random)) {}

        bool isOver() const { return game.status() != Game::Status::playing || moves.size() >= kMostMoves; }
        bool isWon() const { return game.status() == Game::Status::won; }
        void make(Move move) {
            apply(game, move, random);
            moves.push_back(move);
        }
    };

    /// Plays to the end as a person does: seeing the board and the two balls, thinking one shot ahead,
    /// preferring shots that forgive a slip, and missing the aim by a little.
    static Play playFairly(Play play, Random& hand) {
        while (!play.isOver()) {
            Move move = safestMove(play.game, hand);
            move.aim = std::clamp(move.aim + slip(hand), -kWidestAim, kWidestAim);
            play.make(move);
        }
        return play;
    }

    /// Looks for a won game that `accepts` agrees to, with a perfect aim and knowing every draw. It follows
    /// the `width` most promising games at a time.
    static std::optional<Play> search(const Play& start, std::size_t width,
                                      std::predicate<const Game&> auto&& accepts) {
        std::vector<Play> beam{start};
        while (!beam.empty()) {
            std::vector<Step> steps = stepsFrom(beam);
            std::vector<Play> next;
            for (const Step& step : steps) {
                Play play = *step.from;
                play.make(step.move);
                if (play.isWon() && accepts(play.game)) return play;
                if (!play.isOver()) next.push_back(std::move(play));
                if (next.size() == width) break;
            }
            beam = std::move(next);
        }
        return std::nullopt;
    }

private:
    /// Ends a game whose shots no longer count.
    static constexpr std::size_t kMostMoves = 200;
    static constexpr float kAimStep = 1.5f;
    static constexpr int kAimsEachSide = 41;
    static constexpr int kAimCount = 2 * kAimsEachSide + 1;
    static constexpr float kWidestAim = kAimStep * kAimsEachSide;
    /// How often a slip ends nearer to one given neighbour of the aim than to the aim itself.
    static constexpr float kSlipChance = 0.2f;

    /// Neighbouring aims that land alike.
    struct Window {
        int first = 0;
        int last = 0;

        float middle() const { return aimAt(static_cast<float>(first + last) / 2); }
    };

    struct Step {
        const Play* from = nullptr;
        Move move;
        float worth = 0;
    };

    static float aimAt(float index) { return index * kAimStep - kWidestAim; }

    /// Up to two degrees either way, small slips being the likeliest.
    static float slip(Random& hand) {
        const int left = hand.below(201);
        return static_cast<float>(hand.below(201) - left) / 100;
    }

    static void apply(Game& game, Move move, Random& random) {
        if (move.swaps) game.swap();
        game.shoot(tapFor(Mode::kGun, move.aim), random);
    }

    static float worthAfter(Game game, Move move, Random& random) {
        apply(game, move, random);
        return Mode::worth(game);
    }

    static std::vector<Window> windowsOf(const Game& game) {
        const auto landingOf = [&](int index) {
            return Mode::landingOf(game, tapFor(Mode::kGun, aimAt(static_cast<float>(index))));
        };
        std::vector<Window> windows(1);
        auto previous = landingOf(0);
        for (int index = 1; index < kAimCount; ++index) {
            auto landing = landingOf(index);
            if (!(landing == previous)) windows.push_back({index, index});
            windows.back().last = index;
            previous = std::move(landing);
        }
        return windows;
    }

    /// The shots are imagined with draws from `guess`, never with those that the game will take.
    static Move safestMove(const Game& game, Random& guess) {
        const std::vector<Window> windows = windowsOf(game);
        std::optional<Step> best;
        for (const bool swaps : {false, true}) {
            std::vector<float> worths;
            for (const Window& window : windows) {
                worths.push_back(worthAfter(game, {swaps, window.middle()}, guess));
            }
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const int spare = windows[i].last - windows[i].first;
                const float risk =
                    spare == 0 ? kSlipChance : kSlipChance / static_cast<float>(8 * spare * spare);
                const float beside = worths[i == 0 ? i : i - 1] + worths[std::min(i + 1, windows.size() - 1)];
                const float expected = (1 - 2 * risk) * worths[i] + risk * beside;
                if (!best || expected > best->worth)
                    best = {.move = {swaps, windows[i].middle()}, .worth = expected};
            }
        }
        return best->move;
    }

    /// The best first. Steps of equal worth nearly always lead to the same board, so only one is kept.
    static std::vector<Step> stepsFrom(const std::vector<Play>& beam) {
        std::vector<Step> steps;
        for (const Play& play : beam) {
            for (const Window& window : windowsOf(play.game)) {
                for (const bool swaps : {false, true}) {
                    const Move move{swaps, window.middle()};
                    Random random = play.random;
                    steps.push_back({&play, move, worthAfter(play.game, move, random)});
                }
            }
        }
        std::ranges::stable_sort(steps, std::greater{}, &Step::worth);
        steps.erase(std::ranges::unique(steps, {}, &Step::worth).begin(), steps.end());
        return steps;
    }
};

}  // namespace tarvel::pomzo::levels
