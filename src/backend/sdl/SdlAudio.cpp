/*
 * Keeps one decoded sound per path and plays it on a pool of voices, opening the device on the
 * first load.
 */
#include "backend/sdl/SdlAudio.h"

#include <filesystem>

namespace tarvel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;

}  // namespace

SdlAudio::~SdlAudio() {
    // Chunks must be freed while the mixer is still open.
    sounds_.clear();
    if (open_) Mix_CloseAudio();
}

bool SdlAudio::ensureDevice() {
    if (!audio_) {
        // audio_ is filled even on failure, so the device is tried only once.
        open_ = audio_.emplace(SDL_INIT_AUDIO).works() &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
        if (open_) Mix_AllocateChannels(kVoices);
    }
    return open_;
}

bool SdlAudio::load(const std::string& path) {
    // Without a device sounds_ stays empty, so play() returns before it reaches the mixer.
    if (std::error_code error; !ensureDevice()) return std::filesystem::is_regular_file(path, error);
    auto& sound = sounds_[path];
    if (!sound) sound.reset(Mix_LoadWAV(path.c_str()));
    return sound != nullptr;
}

void SdlAudio::play(const std::string& path, float volume) {
    const auto sound = sounds_.find(path);
    if (sound == sounds_.end()) return;
    const int free = Mix_GroupAvailable(-1);
    // With all voices busy, the one playing longest is cut off.
    const int voice = free >= 0 ? free : Mix_GroupOldest(-1);
    Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, sound->second.get(), 0);
}

}  // namespace tarvel
