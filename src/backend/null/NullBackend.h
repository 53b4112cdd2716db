// A backend with no display and no sound, for tests and tools.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/audio/Audio.h"

namespace tarvel {

/// Finds sound files, and only notes which were played.
class NullAudio : public AudioDevice {
public:
    bool load(const std::string& path) override;
    void unload(const std::string& /*path*/) override {}
    void play(const std::string& path, float /*volume*/) override { played.push_back(path); }

    std::vector<std::string> played;
};

class NullBackend : public Backend {
public:
    /// A view of the size asked for, whatever the zoom, which draws nothing.
    std::unique_ptr<View> createView(const ViewRequest& request, const SurfaceAttributes& surface) override;
    NullAudio& audioDevice() override { return audio_; }

private:
    NullAudio audio_;
};

}  // namespace tarvel
