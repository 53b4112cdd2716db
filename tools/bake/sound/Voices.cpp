/*
 * Keeps the instruments in a constant table and finds one by its exact name.
 */
#include "bake/sound/Voices.h"

#include <algorithm>

namespace tarvel::bake {
namespace {

// A partial lists ratio, gain and damping; values left out take their defaults, and unused
// partials have gain 0 and stay silent. After the partials come drop, noise and noise width.
// Entries with empty partials sound through noise alone.
constexpr Voice kVoices[] = {
    {"bell", 0.002, 4.5, {{{1, 1}, {2, 0.35, 1.5}, {3.01, 0.16, 2.2}, {4.2, 0.1, 3.5}, {5.43, 0.05, 5}}}},
    {"glass", 0.001, 5, {{{1, 1}, {1.004, 0.5}, {2.76, 0.25, 2.5}, {5.4, 0.08, 5}}}},
    {"marimba", 0.002, 5.5, {{{1, 1}, {4, 0.3, 4}, {9.9, 0.06, 9}}}},
    {"pluck", 0.002, 5, {{{1, 1}, {2, 0.5, 1.7}, {3, 0.3, 2.5}, {4, 0.16, 3.4}, {5, 0.09, 4.5}}}},
    {"flute", 0.025, 1.2, {{{1, 1}, {2, 0.18}, {3, 0.08}}}, 0, 0.04, 0.2},
    {"horn", 0.02, 1.6, {{{1, 1}, {2, 0.6}, {3, 0.4, 1.3}, {4, 0.2, 1.8}, {5, 0.1, 2.4}}}},
    {"pop", 0.002, 4, {{{1, 1}, {2, 0.12, 2}}}, -0.7},
    {"wood", 0.001, 7, {{{1, 1}, {2.57, 0.45, 1.8}, {4.3, 0.2, 3}}}, 0.15, 0.25},
    {"thump", 0.002, 5, {{{1, 1}, {2, 0.35, 1.6}, {3, 0.15, 2.5}}}, 1.3, 0.15},
    {"whoosh", -0.4, 2, {}, 0, 1, 0.6},
    {"noise", 0.002, 5, {}, 0, 1, 1.3},
};

}  // namespace

// The pointer leads into the table, so it stays valid for as long as the program runs and notes
// can keep it.
const Voice* findVoice(std::string_view name) {
    const auto* voice = std::ranges::find(kVoices, name, &Voice::name);
    return voice == std::end(kVoices) ? nullptr : voice;
}

}  // namespace tarvel::bake
