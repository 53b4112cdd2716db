// Sound effects through SDL_mixer. The device is opened with the first sound; without one the game runs
// silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "backend/sdl/SdlHandles.h"
#include "engine/audio/Audio.h"

namespace tarvel {

class SdlAudio : public AudioDevice {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool load(const std::string& path) override;
    void unload(const std::string& path) override { sounds_.erase(path); }
    void play(const std::string& path, float volume) override;

private:
    bool ensureDevice();

    std::optional<SdlUse> audio_;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, DestroyWith<Mix_FreeChunk>>> sounds_;
};

}  // namespace tarvel
