// The object through which the engine tells the app about its life cycle.
#pragma once

namespace tarvel {

class Application {
public:
    virtual ~Application() = default;

    /// Before the drawing surface is made.
    virtual void chooseSurfaceAttributes() = 0;
    /// The engine is ready. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace tarvel
