// The running engine, as a host sees it: it owns the services and passes the life cycle on to the application
// object. One exists at a time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/app/Services.h"
#include "engine/render/Font.h"
#include "engine/render/PictureCache.h"

namespace tarvel {

class Engine {
public:
    struct Options {
        std::string assetFolder;
        std::string dataFolder;
        std::uint32_t seed = 1;
    };

    Engine(Backend& backend, const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Starts the application object that the start-up hook has made. False when there is none or no view.
    bool launch();
    void enterBackground();
    void enterForeground();
    /// The program is ending in good order.
    void quit();

private:
    /// Makes the services reachable for as long as any of them lives.
    struct Registration {
        explicit Registration(Engine* engine);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
    };

    friend Director& director();
    friend Settings& settings();
    friend SaveFolder& saves();
    friend Assets& assets();
    friend Audio& audio();
    friend PictureCache& pictures();
    friend FontCache& fonts();

    Registration registration_{this};
    Assets assets_;
    SaveFolder saves_;
    Settings settings_{saves_};
    Audio audio_;
    FontCache fonts_{assets_};
    PictureCache pictures_{assets_};
    Director director_;  // last, so that the scenes go while the other services are still there
};

}  // namespace tarvel
