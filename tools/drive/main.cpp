// tarvel-drive: runs the real app with no display and no clock, from commands on standard input.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <optional>

#include "drive/Protocol.h"
#include "engine/core/Log.h"

#ifdef TARVEL_HAS_CAMERA
#include "backend/sdl/SdlCamera.h"
#endif

namespace {

using tarvel::drive::Driver;
using tarvel::drive::Protocol;

Protocol::Camera makeCamera() {
#ifdef TARVEL_HAS_CAMERA
    // The renderer is slow to start, so that waits for the first shot.
    return [camera = std::make_shared<std::optional<tarvel::SdlCamera>>()](const tarvel::Frame& frame,
                                                                           const std::string& path) {
        if (!*camera) camera->emplace();
        (*camera)->savePng(frame, path);
    };
#else
    return {};
#endif
}

int run(int argc, char** argv) {
    Driver::Options options;
    CLI::App command("Runs Tarvel with no display and no clock, from commands on standard input.",
                     "tarvel-drive");
    command.add_option("--data-dir", options.dataFolder,
                       "Folder of the saves (default: a fresh temporary one)");
    command.add_option("--assets", options.assetFolder, "Folder of the assets")
        ->check(CLI::ExistingDirectory);
    command.add_option("--seed", options.seed, "Seed of the random generator")->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    std::signal(SIGXFSZ, SIG_IGN);  // as in the game: a save over the file size limit just fails
    Driver driver(options);
    Protocol protocol(driver, makeCamera());
    for (std::string line; std::getline(std::cin, line);)
        std::cout << protocol.execute(line) << '\n' << std::flush;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        tarvel::logError("{}", error.what());
        return 1;
    }
}
