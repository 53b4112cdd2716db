// The instruments that a recipe can play.
#pragma once

#include <array>
#include <string_view>

namespace tarvel::bake {

struct Partial {
    double ratio = 1;  ///< Of the note's pitch.
    double gain = 0;
    double damping = 1;  ///< How much faster than the note it dies away.
};

struct Voice {
    std::string_view name;
    double attack;  ///< In seconds; a negative one is a share of the note's length.
    double decay;   ///< The note falls by a factor of e this many times over its length.
    std::array<Partial, 5> partials{};
    double drop = 0;   ///< The pitch starts this many octaves higher and falls at once, as a drum's does.
    double noise = 0;  ///< The gain of a band of noise around the pitch.
    double noiseWidth = 1;  ///< Of that band, as a share of the pitch.
};

/// Null when there is no voice of that name.
const Voice* findVoice(std::string_view name);

}  // namespace tarvel::bake
