// tarvel-bench: measures speed and memory, and prints each figure beside its budget. It needs a display.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "backend/sdl/SdlBackend.h"
#include "bench/Process.h"
#include "engine/app/Services.h"
#include "monkey/Monkey.h"

namespace tarvel::bench {
namespace {

using drive::Driver;
using Times = std::vector<double>;

/// A screen, and what a player does on it again and again.
struct Play {
    const char* screen;
    drive::Numbers numbers;
    enum { Draw, Shoot, Place, Swipe } gesture;

    // The screen and its numbers, parted by blanks: "tracel-stage 10 50".
    std::string name() const {
        return fmt::format("{}{}{}", screen, numbers.empty() ? "" : " ", fmt::join(numbers, " "));
    }
};

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and takes the element at size * percent / 100, rounded down: of 15 times the
// median is index 7, of 1500 the 99th percentile is index 1485. An empty list or a percent of 100
// makes at() throw.
double percentile(Times times, int percent) {
    std::ranges::sort(times);
    return times.at(times.size() * percent / 100);
}

void heading(std::string_view text) {
    fmt::print("\n{}\n", text);
}

// A value equal to its budget passes, so a budget of 0 accepts exactly 0. OVER is only printed; it
// does not change the exit status.
void report(std::string_view figure, double value, double budget, std::string_view unit) {
    fmt::print("  {:<44}{:>9.2f}  of {:>7.2f} {:<7}{}\n", figure, value, budget, unit,
               value <= budget ? "" : "OVER");
    std::fflush(stdout);
}

/// Makes one gesture every half second, and times `frame` after each sixtieth of a second's input.
template <class Frame>
Times timeFrames(Driver& app, const Play& play, int count, Frame frame) {
    // In each period of 30 frames, frame 0 presses, frames 1 to 8 each move an eighth of the way,
    // frame 9 releases, and frames 10 to 29 pass without input.
    constexpr int kPeriod = 30;
    constexpr int kMoves = 8;
    Random random;
    Vec2 from;
    Vec2 to;
    Times times;
    for (int index = 0; index < count; ++index) {
        const int phase = index % kPeriod;
        if (phase == 0) {
            // index / kPeriod numbers the gestures, so swipes take the five ways in turn and then
            // start over: frame 150 begins gesture 5, which uses ways[0] again.
            const Vec2 ways[] = {{-220, 0}, {0, 220}, {220, 0}, {0, -220}, {-220, 0}};
            from = play.gesture == Play::Place ? Vec2{240, 170} : Vec2{240, 380};
            to = play.gesture == Play::Swipe ? from + ways[index / kPeriod % std::size(ways)]
                                             : Vec2{static_cast<float>(60 + random.below(360)),
                                                    static_cast<float>(300 + random.below(300))};
        }
        // The time covers the input, one step of the app and `frame`. Choosing the target above
        // stays outside it.
        times.push_back(milliseconds([&] {
            if (phase == 0) app.down(from);
            if (phase > 0 && phase <= kMoves) app.move(mix(from, to, static_cast<float>(phase) / kMoves));
            if (phase == kMoves + 1) app.up(to);
            app.frames(1);
            frame();
        }));
    }
    return times;
}

// The timing loops drive the director directly, so SDL's events have to be pumped here. The
// picture is invalidated first so that a screen on which nothing moves is drawn as well.
void drawFrame() {
    SDL_PumpEvents();
    director().invalidate();
    director().draw();
}

// Takes the largest index_row in a level's type_row_1 as its depth and returns the deepest of
// levels 1 to 300; on a tie the lowest level wins. A file that cannot be read counts as an empty
// map. It reads through assets(), so a Driver has to be running.
int deepestActionLevel() {
    const auto depth = [](int level) {
        const auto path = fmt::format("Pomzo/levelAcionPuzzle/LevelActionPuzzle_{}.plist", level);
        const Value file = assets().readPropertyList(path).value_or(ValueMap());
        int rows = 0;
        for (const Value& cell : file["type_row_1"].asList())
            rows = std::max(rows, cell["index_row"].asInt());
        return rows;
    };
    return std::ranges::max(drive::upTo(300), {}, depth);
}

std::vector<Play> playScreens() {
    return {{"tracel-stage", {10, 50}, Play::Draw},
            {"pomzo-classic", {510}, Play::Shoot},
            {"pomzo-survival", {}, Play::Shoot},
            {"pomzo-action", {deepestActionLevel()}, Play::Shoot},
            {"zirna", {}, Play::Place},
            {"fusa", {}, Play::Place},
            {"dubbla", {8}, Play::Swipe}};
}

/// With every level won, which is when the level selects have the most to show.
void winEverything(Driver& app) {
    app.open("pomzo-menu");  // the first start, which makes the star files
    const auto fillWithStars = [](const char* file, const char* key, int levels) {
        ValueMap stars;
        // Levels count from 0 here, so 510 levels fill ItemCountStarLevel0 to
        // ItemCountStarLevel509.
        for (int level = 0; level < levels; ++level) stars[key + std::to_string(level)] = 3;
        saves().write(file, stars);
    };
    fillWithStars("SaveCountStarLevelGame.plist", "ItemCountStarLevel", 510);
    fillWithStars("SaveCountStarsActionPuzzle.plist", "ItemCountStarActionPuzzle", 300);
}

/// Runs in a process of its own, whose peak memory is the figure. Prints the size of the window.
void tourAllGames() {
    // Declared before the driver, which keeps a pointer to it, and so destroyed after it.
    SdlBackend backend;
    Driver app({.backend = &backend});
    winEverything(app);
    for (const drive::Game& game : app.games()) {
        for (const drive::Screen& screen : game.screens) {
            app.open(screen.name, screen.lastChoice());
            director().draw();
            // Repeated until loadAhead() returns false, so that what it loads counts towards the
            // peak.
            while (static_cast<SdlView*>(director().view())->renderer().loadAhead()) {
            }
            // Two gestures on every screen; the times are dropped, as only the memory matters
            // here.
            timeFrames(app, {"", {}, Play::Shoot}, 60, [] { director().draw(); });
        }
        app.open("hub");
        director().draw();
    }
    const Size pixels = director().view()->pixelSize();
    // measureAll() reads this process's output and splits it at the blank, so nothing else may be
    // printed to it.
    fmt::print("{} {}", pixels.width, pixels.height);
}

void measureFromOutside(const std::vector<std::string>& floor) {
    const drive::TemporaryFolder data;
    const std::vector<std::string> game{"tarvel", "--data-dir", data.path()};
    const auto timeToFirstFrame = [](const std::vector<std::string>& command) {
        // Kept outside the timed work, so that killing the program and waiting for it, which the
        // destructor does, is not part of the time.
        std::optional<Process> process;
        return milliseconds([&] { process.emplace(command).waitForFrame(); });
    };
    Times floorStarts;
    Times gameStarts;
    // Floor and game take turns, so that a slow spell of the machine falls on both.
    for (int run = 0; run < 15; ++run) {
        floorStarts.push_back(timeToFirstFrame(floor));
        gameStarts.push_back(timeToFirstFrame(game));
    }
    heading(fmt::format("Start (the floor's first frame takes {:.0f} ms)", percentile(floorStarts, 50)));
    // The budget follows the machine: a floor of 200 ms allows 250 ms.
    report("to the first frame of the hub", percentile(gameStarts, 50), 1.25 * percentile(floorStarts, 50),
           "ms");

    constexpr int kStillSeconds = 5;
    const Process hub(game);
    hub.waitForFrame();
    // The opening frames get a second to pass, and the call below discards them. The next
    // takeFrames() then counts the still seconds alone.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    hub.takeFrames();
    const double before = hub.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(kStillSeconds));
    heading("A still screen");
    report("frames drawn", hub.takeFrames(), 0, "");
    // Processor time over wall time: 0.05 s in 5 s is 1 %.
    report("share of a core", 100 * (hub.cpuSeconds() - before) / kStillSeconds, 2, "%");
}

void measureDrawing(Driver& app, double floorFrame) {
    heading(fmt::format("A drawn frame, median (the floor's takes {:.2f} ms)", floorFrame));
    for (const Play& play : playScreens()) {
        app.open(play.screen, play.numbers);
        app.wait(3);
        // 120 frames hold four gestures. With a floor of 0.50 ms the budget is 1.50 ms.
        report(play.name(), percentile(timeFrames(app, play, 120, drawFrame), 50), 3 * floorFrame, "ms");
    }
}

void measureLogic(Driver& app) {
    heading("Logic and draw list of one frame, input and saving included");
    const Play busiest[] = {
        {"pomzo-survival", {}, Play::Shoot}, {"pomzo-action", {deepestActionLevel()}, Play::Shoot},
        {"pomzo-levels", {}, Play::Swipe},   {"pomzo-map", {}, Play::Swipe},
        {"tracel-packs", {}, Play::Swipe},   {"dubbla", {8}, Play::Swipe}};
    const Size pixels = director().view()->pixelSize();
    for (const Play& play : busiest) {
        Times times;
        // Each round opens the screen afresh, and five rounds of 300 frames give 1500 times per
        // screen.
        for (int round = 0; round < 5; ++round) {
            app.open(play.screen, play.numbers);
            // `screen` is a plain char pointer; the string_view makes == compare the text and not
            // the addresses.
            app.wait(play.screen == std::string_view("pomzo-survival")
                         ? 40
                         : 6);  // until the board is full, or still
            // compose() makes the draw list without passing it on to be drawn, which keeps the
            // renderer's work out of the figure.
            std::ranges::copy(timeFrames(app, play, 300, [&] { director().compose(pixels); }),
                              std::back_inserter(times));
        }
        report(play.name() + ", median", percentile(times, 50), 0.3, "ms");
        report(play.name() + ", 99th percentile", percentile(times, 99), 2, "ms");
    }
}

void measureBuilding(Driver& app) {
    heading("Building a screen whose pictures are loaded, median");
    for (const drive::Game& game : app.games()) {
        for (const drive::Screen& screen : game.screens) {
            Times times;
            // A first run that still has to load pictures does not move the median, the fifth of
            // nine times in order.
            for (int run = 0; run < 9; ++run)
                times.push_back(milliseconds([&] { app.open(screen.name, screen.lastChoice()); }));
            report(screen.name, percentile(times, 50), 16, "ms");
        }
    }
}

/// Runs in a process of its own, so that nothing is warm that would not be for a player. Prints the
/// milliseconds.
void launchGame(const std::string& game) {
    SdlBackend backend;
    Driver app({.backend = &backend});
    // The hub is drawn once beforehand, so that its own first drawing is not counted.
    drawFrame();
    const auto tree = app.tree();
    // The button is found by its picture, such as button_game_Tracel.png, so `game` has to match a
    // hub button, capitals included.
    const Vec2 button =
        std::ranges::find(tree, "button_game_" + game + ".png", &drive::NodeView::frame)->position;
    fmt::print("{}", milliseconds([&] {
                   // tap() itself steps two frames, one after the press and one after the release;
                   // both are in the time.
                   app.tap(button);
                   drawFrame();
               }));
}

void measureLaunching() {
    heading("A hub button to the first frame of the fade, in a new process, median");
    for (const char* game : {"Tracel", "Pomzo", "Zirna", "Fusa", "Dubbla"}) {
        Times times;
        for (int run = 0; run < 7; ++run) {
            // The child prints nothing but its milliseconds. If it fails, waitForEnd() throws and
            // the whole run ends.
            times.push_back(std::stod(Process({"tarvel-bench", "--launch", game}).waitForEnd().output));
        }
        report(game, percentile(times, 50), 250, "ms");
    }
}

void measureAll() {
    // Set before any child or backend is made: the children inherit it, and no drawn frame is held
    // back for the display's refresh.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    // The tour comes first because it yields the window size that the floor program is started
    // with: "960 1600" becomes the arguments 960 and 1600.
    const Process::Result tour = Process({"tarvel-bench", "--tour"}).waitForEnd();
    const std::size_t gap = tour.output.find(' ');
    const std::vector<std::string> floor{"tarvel-floor", tour.output.substr(0, gap),
                                         tour.output.substr(gap + 1)};
    const Process::Result bare = Process(floor).waitForEnd();
    fmt::print("In a window of {} by {} pixels\n", floor[1], floor[2]);

    heading(fmt::format("Memory (the floor's peak is {:.0f} MiB)", bare.peakMebibytes));
    report("peak after visiting all five games", tour.peakMebibytes, bare.peakMebibytes + 128, "MiB");
    measureFromOutside(floor);
    measureLaunching();

    // This process opens its own window only after the programs measured from outside have ended,
    // so that it does not compete with them.
    SdlBackend backend;
    Driver app({.backend = &backend});
    winEverything(app);
    // The floor program's output is its frame time in milliseconds, from which the drawing budgets
    // are derived.
    measureDrawing(app, std::stod(bare.output));
    measureLogic(app);
    measureBuilding(app);
}

}  // namespace
}  // namespace tarvel::bench

int main(int argc, char** argv) try {
    const std::string_view part = argc > 1 ? argv[1] : "";
    if (part == "--tour") {
        tarvel::bench::tourAllGames();
    } else if (part == "--launch" && argc == 3) {
        // Without exactly one name after it, --launch falls through to the full measurement, as an
        // unknown option does.
        tarvel::bench::launchGame(argv[2]);
    } else {
        tarvel::bench::measureAll();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvel-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
