// tarvel-monkey: plays rounds of random events, each in a process of its own on a fresh installation. A round
// that crashes, hangs, leaks or misses an asset is printed as a script that tarvel-drive replays.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/app/Services.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"
#include "monkey/Monkey.h"
#include "shell/bridge/CallBackNativeAd.h"

namespace tarvel::drive {
namespace {

constexpr unsigned kSecondsBeforeHang = 60;  // for one event

struct Options {
    std::uint32_t seed = 1;
    int rounds = 1;
    int events = 20'000;
    bool printScript = false;
};

/// The numbers of nodes and listeners that are alive while the hub shows.
std::pair<int, int> census(Driver& app) {
    // These are made on first use, and stay.
    CallBackNativeAd_Tracel::getInstance();
    CallBackNativeAd_Pomzo::getInstance();
    CallBackNativeAd_Zirna::getInstance();
    CallBackNativeAd_Fusa::getInstance();
    CallBackNativeAd_Dubbla::getInstance();
    app.open("hub");
    return {Node::count(), input().listenerCount()};
}

/// Writes each command to the script before it is carried out. Throws when something is wrong.
void playRound(std::uint32_t seed, int events, std::ostream& script) {
    Driver app({.seed = seed});
    const auto before = census(app);
    Protocol protocol(app);
    Monkey monkey(app, seed);
    for (int event = 0; event < events; ++event) {
        alarm(kSecondsBeforeHang);
        const std::string command = monkey.next();
        script << command << '\n' << std::flush;
        protocol.execute(command);
        app.takeMessages();
        app.takeSounds();
        if (const auto missing = app.takeMissing(); !missing.empty())
            throw std::runtime_error("missing " + missing[0]);
    }
    if (census(app) != before) throw std::runtime_error("nodes or listeners are left behind");
}

bool survives(std::uint32_t seed, int events, const std::string& scriptPath) {
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            std::ofstream script(scriptPath);
            playRound(seed, events, script);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = EXIT_FAILURE;
        }
        std::exit(status);  // by way of the leak check, where there is one
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int run(const Options& options) {
    const TemporaryFolder folder;
    const std::string script = folder.path() + "/script";
    for (std::uint32_t seed = options.seed; seed < options.seed + options.rounds; ++seed) {
        const bool survived = survives(seed, options.events, script);
        if (!survived || options.printScript) std::cout << std::ifstream(script).rdbuf() << std::flush;
        if (!survived) {
            std::cerr << fmt::format("The script on standard output replays this: tarvel-drive --seed {}\n",
                                     seed);
            return EXIT_FAILURE;
        }
    }
    std::cerr << fmt::format("{} rounds of {} events, and no fault\n", options.rounds, options.events);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarvel::drive

int main(int argc, char** argv) {
    tarvel::drive::Options options;
    CLI::App command("Plays Tarvel at random, and prints a script that replays a failure.", "tarvel-monkey");
    command.option_defaults()->always_capture_default();
    command.add_option("--seed", options.seed, "Seed of the first round; each further round takes the next");
    command.add_option("--rounds", options.rounds, "Number of rounds")->check(CLI::PositiveNumber);
    command.add_option("--events", options.events, "Events in a round")->check(CLI::PositiveNumber);
    command.add_flag("--script", options.printScript, "Print the script even if nothing fails");
    CLI11_PARSE(command, argc, argv);
    return tarvel::drive::run(options);
}
