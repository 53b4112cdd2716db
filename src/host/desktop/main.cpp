// tarvel: the games in a desktop window.

#include <fcntl.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "backend/sdl/SdlBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "host/desktop/StandIn.h"
#include "shell/app/StartUp.h"

namespace tarvel {
namespace {

std::string takeText(char* text) {
    const std::unique_ptr<char, DestroyWith<SDL_free>> owner(text);
    return text ? text : "";
}

/// Beside the program's folder in a build tree, in the data folder once installed. Empty when it is in
/// neither.
std::string findAssets() {
    const std::filesystem::path programs = takeText(SDL_GetBasePath());
    for (const char* place : {"../assets", TARVEL_INSTALLED_ASSETS}) {
        const std::filesystem::path folder = (programs / place).lexically_normal();
        if (std::error_code error; exists(folder / "MainGame_Total.plist", error)) return folder;
    }
    return {};
}

/// SDL would otherwise settle for a window that nobody can see.
bool isHeadless() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

/// SDL names the platform's folder only if it can make it. Where it cannot, the game goes on without saving.
std::string userDataFolder() {
    const std::string folder = takeText(SDL_GetPrefPath(nullptr, "tarvel"));
    const char* home = SDL_getenv("HOME");
    return folder.empty() ? fmt::format("{}/.local/share/tarvel", home ? home : "") : folder;
}

/// Two games on one folder would write over each other's progress. The lock lasts as long as the process.
bool isInUse(const std::string& dataFolder) {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const int folder = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

int fail(std::string_view sentence) {
    logErrorLine(sentence);
    return EXIT_FAILURE;
}

int play(Engine::Options options) {
    options.assetFolder = findAssets();
    if (options.assetFolder.empty()) return fail("The game's assets are missing; build or install it again.");

    // With no Wayland socket to try, its library would add a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SdlBackend backend(options.assetFolder + "/icon.png");
    if (isHeadless()) return fail("There is no display to open the game's window on.");

    if (options.dataFolder.empty()) options.dataFolder = userDataFolder();
    if (isInUse(options.dataFolder)) return fail("The game is already running with these saves.");

    StandIn standIn([&] { backend.requestQuit(); });
    bridge().setTransport(&standIn);
    tarvel_start_up(nullptr);
    Engine engine(backend, options);
    if (!engine.launch())
        return fail(fmt::format("The game's window cannot be opened ({}).", SDL_GetError()));
    backend.run(engine);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarvel

int main(int argc, char** argv) try {
    tarvel::Engine::Options options{.seed = std::random_device()()};
    CLI::App command("Five puzzle games. The mouse is a finger and Escape is Back.", "tarvel");
    command.set_version_flag("--version", "Tarvel " TARVEL_VERSION);
    command.add_option("--data-dir", options.dataFolder,
                       "Folder of the saves (default: the user's data folder)");
    command.add_option("--seed", options.seed, "Seed of the random generator (default: a new one each time)");
    CLI11_PARSE(command, argc, argv);

    std::signal(SIGXFSZ, SIG_IGN);  // a save over the file size limit is a failed write like any other
    return tarvel::play(options);
} catch (const std::exception& error) {
    return tarvel::fail(error.what());
}
