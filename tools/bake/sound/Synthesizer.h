// Plays a recipe into samples.
#pragma once

#include "bake/sound/Recipe.h"

namespace tarvel::bake {

constexpr int kSampleRate = 44100;

/// Mono samples that start and end in silence, levelled to the common loudness and never clipped.
std::vector<double> synthesize(const Recipe& recipe);

/// A 16-bit WAV file.
std::string encodeWav(const std::vector<double>& samples);

}  // namespace tarvel::bake
