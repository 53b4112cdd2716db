/*
 * Renders a recipe's notes into one mix and turns finished samples into a WAV file. Each note is
 * added at its own start, then the whole mix gets its echoes, its level and its trimmed end. That
 * order matters: the echoes count towards the measured loudness, and the silence threshold applies
 * to the final level. The random source is shared, so each note's noise carries on where the one
 * before left off.
 */
#include "bake/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace tarvel::bake {
namespace {

using Samples = std::vector<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kHighestPartial = 16000;  // Hertz.
constexpr double kVibratoRate = 6.5;       // Hertz.
constexpr double kDropTime = 0.014;        // Seconds.
constexpr double kRoomTail = 0.6;          // Seconds.
constexpr double kLoudness = 0.14;         // Root mean square of the loudest stretch.
constexpr double kLoudnessStretch = 0.1;   // Seconds.
constexpr double kHighestPeak = 0.8;
constexpr double kSilence = 0.0008;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// Rises smoothly from 0 to 1 as x does.
double fade(double x) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0));
}

/// White noise through a state-variable band-pass filter, about as loud as a sine at any pitch.
class NoiseBand {
public:
    double next(double pitch, double width, Random& random) {
        // Scales a draw so that 0 becomes -1 and 2^30 becomes 0.
        const double white = random.draw() * 0x1p-30 - 1;
        // The cap keeps the angle at about 1.14, below the quarter turn where the tangent has no
        // bound.
        const double g = std::tan(kPi * std::min(pitch, kHighestPartial) / kSampleRate);
        // The two members carry the filter's state from sample to sample, so one object must serve
        // a whole note. They are advanced by the trapezoidal rule, which lets the pitch move while
        // the filter runs.
        const double band = (band_ + g * (white - low_)) / (1 + g * (g + width));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The power of noise through the band grows roughly as g / width; this factor cancels
        // that.
        return band * std::sqrt(width / g);
    }

private:
    double band_ = 0;
    double low_ = 0;
};

// Glides by equal ratios in equal times: from 400 to 800 Hz, the halfway point is about 566. Drop
// and vibrato are added as octaves, hence the division by 12 semitones. A drop of 1.3 has shrunk
// to about 0.48 after 0.014 seconds, and a negative one starts below the pitch.
double pitchAt(const Note& note, double time) {
    const double octaves = note.voice->drop * std::exp(-time / kDropTime) +
                           note.vibrato / 12 * std::sin(2 * kPi * kVibratoRate * time);
    return note.pitch * std::pow(note.endPitch / note.pitch, time / note.length) * std::exp2(octaves);
}

void play(const Note& note, Random& random, Samples& mix) {
    const Voice& voice = *note.voice;
    const std::size_t first = samplesIn(note.start);
    const std::size_t count = samplesIn(note.length);
    // Grows the mix with zeros but never shortens it, since notes may come in any order and
    // overlap.
    mix.resize(std::max(mix.size(), first + count));

    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = pitchAt(note, time);
        // Stays 0 through the attack, so the note begins to die away once it has fully risen.
        const double age = voice.decay * std::max(time - note.attack, 0.0) / note.length;
        double sample = voice.noise * noise.next(pitch, voice.noiseWidth, random) * std::exp(-age);
        for (const Partial& partial : voice.partials) {
            // Partials near half the sample rate and above would fold back as false tones. At 4000
            // Hz the bell loses those at 4.2 and 5.43 times the pitch.
            if (pitch * partial.ratio > kHighestPartial) continue;
            sample += partial.gain * std::sin(phase * partial.ratio) * std::exp(-age * partial.damping);
        }
        // Full until the last quarter of the note, then down to 0: at 7/8 of the length it is 0.5.
        const double release = fade(4 * (1 - time / note.length));
        mix[first + i] += sample * note.gain * fade(time / note.attack) * release;
        // Adding up the phase keeps the wave unbroken while the pitch changes; pitch times time
        // would jump.
        phase += 2 * kPi * pitch / kSampleRate;
    }
}

/// A small room: damped echoes side by side, then two all-pass filters that smear them.
void addRoom(Samples& dry, double share) {
    // Delays in samples, from about 20 to 38 milliseconds.
    constexpr std::size_t kEchoes[] = {887, 1051, 1237, 1399, 1543, 1693};
    constexpr std::size_t kSmears[] = {347, 113};
    // Room for the echoes to ring on after the last note.
    dry.resize(dry.size() + samplesIn(kRoomTail));
    Samples wet(dry.size());
    for (const std::size_t delay : kEchoes) {
        Samples echo(dry.size());
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // Blending with the previous output dulls each repeat, so high tones die first. The
            // factor of 0.72 is below 1, which makes the echo fade.
            echo[i] = std::lerp(echo[i - 1], dry[i - delay] + 0.72 * echo[i - delay], 0.55);
            wet[i] += echo[i] / 3;
        }
    }
    for (const std::size_t delay : kSmears) {
        // The filter needs its unfiltered input from earlier samples, which wet has overwritten by
        // then.
        const Samples input = wet;
        for (std::size_t i = delay; i < wet.size(); ++i)
            wet[i] = input[i - delay] + 0.6 * (wet[i - delay] - input[i]);
    }
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += share * wet[i];
}

void setLevel(Samples& samples, double decibels) {
    const std::size_t stretch = samplesIn(kLoudnessStretch);
    double energy = 0, mostEnergy = 0, peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= stretch) energy -= samples[i - stretch] * samples[i - stretch];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(stretch));
    const double gain = std::min(kLoudness * std::pow(10, decibels / 20) / loudness, kHighestPeak / peak);
    for (double& sample : samples) sample *= gain;
}

void trimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
    // The cut end is faded over 0.01 seconds, or a quarter of a very short sound. Counting runs
    // from the end, so the last sample becomes 0.
    const std::size_t count = std::min(samples.size() / 4, samplesIn(0.01));
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= fade(static_cast<double>(i) / static_cast<double>(count));
}

// Low byte first: 44100 in four bytes is 44 AC 00 00 in hex. A negative sample wraps when
// converted to unsigned, and its low bytes are its two's complement form, so -1 is FF FF.
std::string littleEndian(std::size_t value, std::size_t size) {
    std::string bytes;
    for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

// Adds no padding byte, so the data must have an even length, as 16-bit samples do.
std::string chunk(const std::string& type, const std::string& data) {
    return type + littleEndian(data.size(), 4) + data;
}

}  // namespace

Samples synthesize(const Recipe& recipe) {
    Samples samples;
    Random random;
    for (const Note& note : recipe.notes) play(note, random, samples);
    addRoom(samples, recipe.room);
    setLevel(samples, recipe.level);
    trimTail(samples);
    return samples;
}

std::string encodeWav(const Samples& samples) {
    constexpr std::size_t kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * kSampleBytes, 4) +
                               littleEndian(kSampleBytes, 2) + littleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const double sample : samples)
        data += littleEndian(static_cast<std::size_t>(std::lround(sample * 32767)), kSampleBytes);
    // The outer size covers the "WAVE" tag and both inner chunks, so those are built first.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace tarvel::bake
