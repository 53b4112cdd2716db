// The backend of desktops and phones: an SDL window, its input, its sound and the frame loop.
#pragma once

#include <functional>

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlView.h"

namespace tarvel {

class Engine;

class SdlBackend : public Backend {
public:
    explicit SdlBackend(std::string iconPath = {});

    std::unique_ptr<View> createView(const ViewRequest& request, const SurfaceAttributes& surface) override;
    AudioDevice& audioDevice() override { return audio_; }

    /// Runs an engine that has been launched on this backend until the app is told to end. `eachFrame` is
    /// called on this thread before time moves on.
    void run(Engine& engine, const std::function<void()>& eachFrame = {});
    /// Makes run() return.
    void requestQuit() { quitting_ = true; }

private:
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindow(const SDL_WindowEvent& event, Engine& engine);
    void handleMouse(const SDL_Event& event);

    SdlUse video_;
    SdlAudio audio_;
    std::string iconPath_;
    SdlView* view_ = nullptr;  // the director's
    bool quitting_ = false;
};

}  // namespace tarvel
