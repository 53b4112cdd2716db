/*
 * Parses the lines of sound texts into recipes in a single pass. A heading opens a recipe, and a
 * note line is read into each recipe that is open at that point, giving one Note for each of its
 * pitches. Options overwrite defaults that the caller has already put in place, so the order of
 * those steps matters.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

namespace tarvel::bake {
namespace {

constexpr double kLongest = 10;  // Seconds.

double numberWithin(const SourceLine& line, std::string_view word, double lowest, double highest) {
    const double value = line.number(word);
    if (value < lowest || value > highest)
        line.fail(fmt::format("{} is not from {} to {}", word, lowest, highest));
    return value;
}

// The value points at the caller's variable, which keeps its default when the line does not name
// the option.
struct Option {
    std::string_view name;
    double* value;
    double lowest, highest;
};

void readOptions(const SourceLine& line, std::span<const std::string> words,
                 std::initializer_list<Option> options) {
    for (const std::string_view word : words) {
        // Without an equals sign, npos + 1 wraps to 0, so the whole word serves as both name and
        // value: a bare "gain" finds its option, and then "gain" itself is read as a number.
        const auto equals = word.find('=');
        const auto* option = std::ranges::find(options, word.substr(0, equals), &Option::name);
        if (option == options.end()) line.fail(fmt::format("'{}' is not an option here", word));
        *option->value = numberWithin(line, word.substr(equals + 1), option->lowest, option->highest);
    }
}

/// There are no sharps or flats, which keeps every sound in C major or A minor.
double readPitch(const SourceLine& line, std::string_view word) {
    if (word.ends_with("Hz")) return numberWithin(line, word.substr(0, word.size() - 2), 20, 12000);
    // A letter's index in this string is its distance from C in semitones: D is 2, E is 4, F is 5
    // and B is 11.
    const auto semitone =
        word.size() == 2 ? std::string_view("C D EF G A B").find(word[0]) : std::string_view::npos;
    if (semitone == std::string_view::npos || word[1] < '1' || word[1] > '8') {
        line.fail(fmt::format("'{}' is not a pitch such as C5 or 800Hz", word));
    }
    // A stands 9 semitones above C, so A4 gives 0 and 440 Hz. C5 gives 12 + 0 - 9 = 3, which is
    // about 523 Hz.
    const int aboveA4 = (word[1] - '4') * 12 + static_cast<int>(semitone) - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

/// <start> <voice> <pitch>[,<pitch>...] <length> [option=value...]
void readNotes(const SourceLine& line, std::span<const std::string> words, std::vector<Note>& notes) {
    if (words.size() < 4) line.fail("a note is: start voice pitch length");
    Note note{findVoice(words[1]), numberWithin(line, words[0], 0, kLongest),
              numberWithin(line, words[3], 0.005, kLongest)};
    // Has to come before the attack is worked out, which reads through the voice.
    if (!note.voice) line.fail(fmt::format("there is no voice '{}'", words[1]));
    // A negative attack scales with the note: -0.4 at a length of 0.5 gives 0.2 seconds. It is set
    // before the options are read, so that an attack on the line replaces it.
    note.attack = note.voice->attack < 0 ? -note.voice->attack * note.length : note.voice->attack;
    double step = 0;
    readOptions(line, words.subspan(4),
                {{"gain", &note.gain, 0.001, 10},
                 {"step", &step, 0, kLongest},
                 {"attack", &note.attack, 0.001, kLongest},
                 {"vibrato", &note.vibrato, 0, 12}});

    std::istringstream pitches(words[2]);
    // One note is reused and copied for each pitch. With no step the pitches start together as a
    // chord; with step=0.1 a note at 0 is followed by others at 0.1 and 0.2.
    for (std::string glide; std::getline(pitches, glide, ','); note.start += step) {
        const auto arrow = glide.find('>');
        note.pitch = readPitch(line, glide.substr(0, arrow));
        // Without an arrow both ends are equal, which makes the glide a steady pitch.
        note.endPitch = arrow == std::string::npos ? note.pitch : readPitch(line, glide.substr(arrow + 1));
        notes.push_back(note);
    }
}

/// sound <path> [option=value...]
Recipe readHeading(const SourceLine& line, std::span<const std::string> words) {
    if (words.size() < 2 || !words[1].ends_with(".wav")) line.fail("a sound needs a path that ends in .wav");
    Recipe recipe{line.place, words[1]};
    readOptions(line, words.subspan(2), {{"room", &recipe.room, 0, 1}, {"level", &recipe.level, -24, 6}});
    return recipe;
}

}  // namespace

std::vector<Recipe> parseRecipes(const std::vector<SourceLine>& lines) {
    std::vector<Recipe> recipes;
    std::size_t firstOpen = 0;  // Headings that follow one another share the notes below them.
    for (const SourceLine& line : lines) {
        const std::vector<std::string> words = line.words();
        if (!words.empty() && words.front() == "sound") {
            // A heading starts a new group once the one before it has notes. With two headings, a
            // note and a third heading, firstOpen stays 0 until the third moves it to 2, so later
            // notes reach that one alone.
            if (!recipes.empty() && !recipes.back().notes.empty()) firstOpen = recipes.size();
            recipes.push_back(readHeading(line, words));
            continue;
        }
        if (recipes.empty()) line.fail("notes come after a 'sound' line");
        for (Recipe& recipe : std::span(recipes).subspan(firstOpen)) readNotes(line, words, recipe.notes);
    }
    // Checking the last recipe is enough: an earlier heading without notes of its own shares those
    // that follow.
    if (!recipes.empty() && recipes.back().notes.empty())
        throw BakeError(recipes.back().place, "this sound has no notes");
    return recipes;
}

}  // namespace tarvel::bake
