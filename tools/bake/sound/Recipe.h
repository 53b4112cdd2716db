// A sound as its .sound file describes it.
#pragma once

#include "bake/Source.h"
#include "bake/sound/Voices.h"

namespace tarvel::bake {

/// Times are in seconds and pitches in hertz.
struct Note {
    const Voice* voice = nullptr;
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
    double gain = 1;
    double attack = 0;
    double vibrato = 0;  ///< Depth in semitones.
};

struct Recipe {
    std::string place;
    std::string path;
    std::vector<Note> notes;
    double room = 0.1;  ///< The share of reverberation.
    double level = 0;   ///< Decibels above the loudness that all sounds share.
};

std::vector<Recipe> parseRecipes(const std::vector<SourceLine>& lines);

}  // namespace tarvel::bake
