// The object through which the engine tells the app about its life cycle.
#pragma once

namespace tarvel {

class Application {
public:
    /// The one that was made last, while it lives.
    static Application* current() { return current_; }

    Application() { current_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }

    /// Before the drawing surface is made.
    virtual void chooseSurfaceAttributes() = 0;
    /// The engine is ready. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace tarvel
