// The application object: sets up the view and starts the hub. It keeps no state of its own.
#pragma once

#include "engine/app/Application.h"

namespace tarvel {

class GameApplication : public Application {
public:
    void chooseSurfaceAttributes() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace tarvel
