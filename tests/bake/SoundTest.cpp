/*
 * Synthesizes short recipes and measures the samples: loudness by the power of the strongest
 * stretch, pitch by counting zero crossings. The signal tests call the synthesizer directly
 * through play, while the file tests bake .sound sources and read the WAV files or the error
 * messages.
 */
#include <cmath>
#include <numeric>
#include <span>

#include "BakeTest.h"
#include "bake/sound/Synthesizer.h"

namespace tarvel::bake {
namespace {

using Samples = std::span<const double>;
using Sound = BakeTest;

constexpr std::size_t kTenth = kSampleRate / 10;

// Builds a recipe from two lines, a heading with the options and one line of notes, and
// synthesizes the one recipe that results.
std::vector<double> play(const std::string& notes, const std::string& options = "") {
    return synthesize(parseRecipes({{"", "sound a.wav " + options}, {"", notes}}).front());
}

// Slides a window of a tenth of a second along in steps of 100 samples and gives the strongest
// mean power in decibels; a steady 1 gives 0, a steady 0.5 about -6. Windows cut short at the end
// are still divided by the full length, so a brief tail does not count as louder than it is.
double loudness(Samples samples) {
    double most = 0;
    for (std::size_t at = 0; at < samples.size(); at += 100) {
        const Samples stretch = samples.subspan(at, std::min(kTenth, samples.size() - at));
        most = std::max(most, std::inner_product(stretch.begin(), stretch.end(), stretch.begin(), 0.0));
    }
    return 10 * std::log10(most / kTenth);
}

/// Over the tenth of a second from `start`, by its rising zero crossings.
double pitchOf(Samples samples, double start) {
    // Each crossing in a tenth of a second stands for 10 Hz, so results come in steps of 10 and
    // the tolerances must be wider than that. The samples must reach one past the window, since
    // the loop reads samples[i + 1].
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    int crossings = 0;
    for (std::size_t i = first; i < first + kTenth; ++i) crossings += samples[i] < 0 && samples[i + 1] >= 0;
    return crossings * 10;
}

TEST_F(Sound, EveryVoiceIsEquallyLoudAndStartsAndEndsInSilence) {
    const double common = loudness(play("0 bell C5 0.4"));
    for (const std::string voice :
         {"bell", "glass", "marimba", "pluck", "flute", "horn", "pop", "wood", "thump", "whoosh", "noise"}) {
        SCOPED_TRACE(voice);
        // A chord-like spread of pitches, a glide and a gain of 9 must all leave the loudness
        // where the plain bell has it.
        const std::vector<double> samples = play("0 " + voice + " C4,G5>C6 0.4 gain=9");
        EXPECT_NEAR(loudness(samples), common, 1.5);
        // The ends must be exactly 0, since a jump from or to silence is heard as a click.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
    EXPECT_NEAR(loudness(play("0 bell C5 0.4", "level=-6")), common - 6, 0.1);
}

TEST_F(Sound, ASharpTickIsNotClipped) {
    EXPECT_THAT(play("0 noise 3000Hz 0.01", "level=6"), testing::Each(testing::DoubleNear(0, 0.9)));
}

TEST_F(Sound, RunsAndGlidesAreInTune) {
    // The notes start at 0, 0.5 and 1 second, and each is measured from 0.2 seconds in. The last
    // window is centred halfway through the glide, where an even change of pitch gives sqrt(500 *
    // 2000) = 1000 Hz; an even change of frequency would give 1250.
    const std::vector<double> samples = play("0 flute A4,E5,500Hz>2000Hz 0.5 step=0.5", "room=0");
    EXPECT_NEAR(pitchOf(samples, 0.2), 440, 11);
    EXPECT_NEAR(pitchOf(samples, 0.7), 659, 11);
    EXPECT_NEAR(pitchOf(samples, 1.2), 1000, 20);
}

TEST_F(Sound, HeadingsInARowShareTheirNotesAndBecomeWavFiles) {
    write("sounds/zirna/a.sound",
          "sound A/one.wav\nsound B/two.wav\n0 noise C5 0.1\nsound three.wav\n0 pop C5 0.1");
    bake();

    const std::string wav = readSource(asset("A/one.wav"));
    EXPECT_EQ(wav, readSource(asset("B/two.wav")));
    EXPECT_EQ(readSource(asset("three.wav")), encodeWav(play("0 pop C5 0.1")));

    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes, at which a plain C string would end. 0x28 is 36 bytes
    // of header plus 4 of data, and 0xAC44 is 44100 samples a second. Full scale is symmetrical: 1
    // becomes 0x7FFF and -1 becomes 0x8001, low byte first.
    EXPECT_EQ(encodeWav({1, -1}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
              "data\4\0\0\0\xFF\x7F\x01\x80"s);
}

TEST_F(Sound, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"0 kazoo C5 1", "no voice 'kazoo'"},
        {"0 bell F#5 1", "not a pitch"},
        {"0 bell C5", "a note is"},
        {"-1 bell C5 1", "not from 0"},
        {"0 bell C5 1 pan=1", "not an option"},
        {"0 bell C5 1 gain", "not a number"},
        {"sound b.ogg", "ends in .wav"},
        {"sound b.wav", "has no notes"},
    };
    for (const auto& [line, message] : cases) {
        write("sounds/zirna/bad.sound", "sound a.wav\n0 pop C5 0.1\n" + line);
        EXPECT_THAT([&] { bake(); }, FailsWith("bad.sound:3:", message));
    }
}

}  // namespace
}  // namespace tarvel::bake
