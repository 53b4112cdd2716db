#include "backend/sdl/SdlBackend.h"

#include <chrono>
#include <thread>

#include "engine/actions/Timeline.h"
#include "engine/app/Engine.h"
#include "engine/input/InputDispatcher.h"

namespace tarvel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMouseFinger = 0;
/// After a longer stall the game goes on from where it was instead of jumping ahead.
constexpr int kMostStepsPerFrame = 4;
/// Spent on pictures that will be needed later, so that neither a fade nor the first explosion waits for
/// them.
constexpr auto kLoadingPerFrame = std::chrono::milliseconds(5);

Clock::duration span(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

Uint32 configuredVideo() {
    // The mouse and the touch screen are each heard directly, so neither should stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

/// From shares of the window's width and height, counted from its top-left corner.
Touch touchAt(int finger, float across, float down) {
    const Size design = director().designResolution();
    return {finger, {across * design.width, (1 - down) * design.height}};
}

void handleFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad has fingers too, but they are not on the window.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const Touch touch =
        touchAt(kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF), event.x, event.y);
    if (event.type == SDL_FINGERDOWN) input().touchBegan(touch);
    if (event.type == SDL_FINGERMOTION) input().touchMoved(touch);
    if (event.type == SDL_FINGERUP) input().touchEnded(touch);
}

}  // namespace

SdlBackend::SdlBackend(std::string iconPath) : video_(configuredVideo()), iconPath_(std::move(iconPath)) {
    SDL_StopTextInput();  // or an input method might take the keys
}

std::unique_ptr<View> SdlBackend::createView(const ViewRequest& request, const SurfaceAttributes& surface) {
    auto view = video_.works() ? SdlView::open(request, surface, iconPath_) : nullptr;
    view_ = view.get();
    return view;
}

void SdlBackend::run(Engine& engine, const std::function<void()>& eachFrame) {
    const Clock::duration step = span(kStep);
    Clock::time_point due = Clock::now();
    while (!quitting_) {
        if (!director().isLoopRunning()) {
            SDL_WaitEvent(nullptr);
            due = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, engine);
        if (eachFrame) eachFrame();

        // A second step is taken only when it is well overdue, so that a display of nearly 60 Hz does not
        // make frames of no step and of two take turns.
        const Clock::time_point now = Clock::now();
        int steps = 0;
        do {
            director().step();
            due += step;
        } while (now - due > step / 2 && ++steps < kMostStepsPerFrame);
        due = std::max(due, now - step / 2);

        director().draw();
        const Clock::time_point enough = Clock::now() + kLoadingPerFrame;
        while (Clock::now() < enough && view_->renderer().loadAhead()) {
        }
        std::this_thread::sleep_until(due + span(director().frameInterval()) - step);
    }
    engine.quit();
}

void SdlBackend::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: requestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: engine.enterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.enterForeground(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, engine); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: handleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            input().keyReleased(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            view_->renderer().forgetTextures();
            director().invalidate();
            break;
        default: break;
    }
}

void SdlBackend::handleWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.enterForeground(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouches(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: director().invalidate(); break;
        default: break;
    }
}

void SdlBackend::handleMouse(const SDL_Event& event) {
    const Size window = view_->windowSize();
    const auto at = [&](int x, int y) {
        return touchAt(kMouseFinger, (static_cast<float>(x) + 0.5f) / window.width,
                       (static_cast<float>(y) + 0.5f) / window.height);
    };
    if (event.type == SDL_MOUSEMOTION) {
        input().touchMoved(at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Touch touch = at(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input().touchBegan(touch) : input().touchEnded(touch);
    }
}

}  // namespace tarvel
