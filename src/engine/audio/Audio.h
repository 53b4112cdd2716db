// Sound effects, played by asset path, and the two volumes.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

class Assets;

/// What a backend plays sound with. Paths are those of the files.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Does nothing for a sound that is loaded. False when the file cannot be used.
    virtual bool load(const std::string& path) = 0;
    virtual void unload(const std::string& path) = 0;
    /// Starts a loaded sound, which keeps this volume to its end.
    virtual void play(const std::string& path, float volume) = 0;
};

class Audio {
public:
    Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

    /// Once, at the effect volume in force. A sound that is not loaded is loaded first.
    void playEffect(std::string_view name);
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);

    // Volumes run from 0 to 1.
    float effectVolume() const { return effectVolume_; }
    float musicVolume() const { return musicVolume_; }
    void setEffectVolume(float volume);
    void setMusicVolume(float volume);

private:
    bool load(std::string_view name);

    AudioDevice& device_;
    Assets& assets_;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace tarvel
