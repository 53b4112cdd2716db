/*
 * Turns asset names into file paths for the audio device, reports sounds that will not load, and
 * keeps both volumes within 0 to 1.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/storage/Assets.h"

namespace tarvel {

void Audio::playEffect(std::string_view name) {
    // Loads even at volume 0, so a missing sound is still reported.
    if (load(name) && effectVolume_ > 0) device_.play(assets_.pathOf(name), effectVolume_);
}

void Audio::preloadEffect(std::string_view name) {
    load(name);
}

void Audio::unloadEffect(std::string_view name) {
    device_.unload(assets_.pathOf(name));
}

void Audio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::load(std::string_view name) {
    const bool loaded = device_.load(assets_.pathOf(name));
    if (!loaded) assets_.reportMissing("sound", name);
    return loaded;
}

}  // namespace tarvel
