/*
 * Hosts the app in the calling process. start() connects the recorder to the bridge, runs the
 * start-up hook and launches an engine; stop() takes all that down, and restart() is one after the
 * other. Input goes straight to the dispatcher, and frames() moves the app on by stepping the
 * director. Messages and sounds gather in the recorder, missing files in the assets, until a take
 * function empties them. The director, the bridge and the assets are reached through global
 * accessors, which start() and stop() depend on.
 */
#include "drive/Driver.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "backend/null/NullBackend.h"
#include "drive/BuildAssets.h"
#include "engine/app/Engine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/app/StartUp.h"
#include "shell/bridge/Bridge.h"
#include "shell/bridge/Envelope.h"
#include "shell/hub/ManagerGameTotal.h"
#include "shell/hub/MenuSceneTotal.h"

namespace tarvel::drive {
namespace {

bool isAmong(int number, const Numbers& choices) {
    return std::ranges::count(choices, number) > 0;
}

void describe(Node& node, int parent, const Transform& parentToScreen, std::vector<NodeView>& tree) {
    // A hidden node leaves out its whole subtree.
    if (!node.isVisible()) return;
    // A node's position is given in its parent's space but its drawn area in its own, so the two
    // need different transforms below.
    const Transform toScreen = parentToScreen * node.toParentTransform();
    NodeView view{.node = &node,
                  .className = classNameOf(node),
                  .parent = parent,
                  .tag = node.tag(),
                  .position = parentToScreen.apply(node.position()),
                  .box = toScreen.apply(node.drawnArea()),
                  .opacity = node.opacity()};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        view.frame = sprite->frameName();
        view.file = sprite->fileName();
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        view.text = label->text();
        view.isLabel = true;
    }
    // Taken before the push, so it is this node's own index. A parent therefore stands before its
    // children, and the root's parent is -1.
    const auto index = static_cast<int>(tree.size());
    tree.push_back(std::move(view));
    for (Node* child : node.children()) describe(*child, index, toScreen, tree);
}

Node* runningLayer() {
    const auto& layers = director().runningScene()->children();
    return layers.empty() ? nullptr : layers.front().get();
}

/// The old screen is gone before the new one is built, so it cannot undo anything of the new one's.
void show(const std::function<Scene*()>& build) {
    director().runScene(nullptr);
    releaseFrameObjects();
    director().runScene(build());
    releaseFrameObjects();
}

}  // namespace

// Choices of 1 to 10 and 1 to 50 give {10, 50}. No list of choices may be empty.
Numbers Screen::lastChoice() const {
    Numbers numbers;
    for (const Numbers& allowed : choices) numbers.push_back(allowed.back());
    return numbers;
}

Numbers upTo(int last) {
    Numbers numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

const std::string& classNameOf(const Node& node) {
    static std::unordered_map<const std::type_info*, std::string> names;
    // References into an unordered_map survive later insertions, so the returned name stays valid
    // while others are added.
    std::string& known = names[&typeid(node)];
    if (known.empty()) {
        // __cxa_demangle allocates with malloc, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        std::string_view name = demangled ? demangled.get() : typeid(node).name();
        // Template arguments are cut off first, as they may hold colons of their own:
        // "a::List<b::Item>" becomes "List". Without a colon, rfind gives npos, and npos + 1 is 0,
        // which keeps the whole name.
        name = name.substr(0, name.find('<'));
        known = name.substr(name.rfind(':') + 1);
    }
    return known;
}

/// Stands where the platform and the Java side would, and notes what reaches them.
class Driver::Recorder : public Transport {
public:
    void send(const std::string& envelope) override {
        // A text that does not parse is noted too, under a default Envelope's name and parameters
        // but with its full text.
        Envelope parsed = Envelope::parse(envelope.c_str()).value_or(Envelope());
        messages.push_back({std::move(parsed.name), std::move(parsed.parameters), envelope});
    }

    NullBackend backend;
    std::vector<Message> messages;
};

Driver::Driver(Options options)
    : options_(std::move(options)),
      games_{tracelGame(), pomzoGame(), zirnaGame(), fusaGame(), dubblaGame()},
      recorder_(std::make_unique<Recorder>()) {
    // The path is stored in options_, so that restart() comes back to the same folder.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().path();
    if (options_.assetFolder.empty()) options_.assetFolder = buildAssetFolder();
    start();
}

Driver::~Driver() {
    // Called here and not in stop(), so that restart() ends the app without it.
    engine_->quit();
    stop();
}

void Driver::start() {
    // Set before the start-up hook, so that messages sent during the start are noted as well.
    bridge().setTransport(recorder_.get());
    tarvel_start_up(nullptr);
    engine_ =
        std::make_unique<Engine>(options_.backend ? *options_.backend : recorder_->backend,
                                 Engine::Options{options_.assetFolder, options_.dataFolder, options_.seed});
    if (!engine_->launch()) throw std::runtime_error("the app did not start");
}

// The order matters: missing files are collected while the assets are still in use, then the scene
// goes before the games' state and the engine that its nodes may rely on. The new bridge drops the
// pointer to the recorder.
void Driver::stop() {
    collectMissing();
    director().runScene(nullptr);
    for (const Game& game : games_) {
        if (game.forget) game.forget();
    }
    engine_.reset();
    bridge() = Bridge();
}

void Driver::restart(const std::function<void()>& whileDown) {
    stop();
    if (whileDown) whileDown();
    start();
}

void Driver::setAssetFolder(std::string folder) {
    // The assignment below replaces the Assets object and its list of missing files, so the list
    // is saved first.
    collectMissing();
    options_.assetFolder = std::move(folder);
    assets() = Assets(options_.assetFolder);
}

void Driver::down(Vec2 position, int finger) {
    input().touchBegan({finger, position});
}

void Driver::move(Vec2 position, int finger) {
    input().touchMoved({finger, position});
}

void Driver::up(Vec2 position, int finger) {
    input().touchEnded({finger, position});
}

void Driver::cancel(int finger) {
    input().touchCancelled(finger);
}

void Driver::key(Key key) {
    input().keyReleased(key);
}

void Driver::call(const std::string& envelope) {
    bridge().receive(envelope.c_str());
}

void Driver::background() {
    engine_->enterBackground();
}

void Driver::foreground() {
    engine_->enterForeground();
}

void Driver::tap(Vec2 position) {
    drag(position, position, 0);
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
    // With 0 steps, as from tap(), the loop and its division are skipped. With 6 steps from x = 0
    // to 60 the moves go to 10, 20 and so on, the last one exactly to `to`.
    down(from);
    for (int step = 1; step <= steps; ++step) {
        frames(1);
        move(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    frames(1);
    up(to);
    frames(1);
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) director().step();
}

void Driver::wait(float seconds) {
    // Rounds up to whole steps. The slack comes off first, so that a rounding error just above a
    // whole number does not cost another step.
    frames(static_cast<int>(std::ceil((seconds - kTimeSlack) / kStep)));
}

// Also ends when the loop has stopped, as the change of scene might then never finish.
void Driver::finishFade() {
    while (director().isChangingScene() && director().isLoopRunning()) frames(1);
}

void Driver::open(std::string_view name, const Numbers& numbers) {
    if (name == "hub" && numbers.empty()) {
        show(MenuSceneTotal::scene);
        return;
    }
    for (const Game& game : games_) {
        const auto screen = std::ranges::find(game.screens, name, &Screen::name);
        // ranges::equal compares the lengths too, so too few or too many numbers do not match;
        // each number is then checked against the choices at its own place.
        if (screen == game.screens.end() || !std::ranges::equal(numbers, screen->choices, isAmong)) continue;
        // currentGame() goes by the running layer, so this has to come before show(). Within one
        // game the unloading is skipped.
        if (currentGame() != &game) ManagerGameTotal::unLoadImageSoundTotalGame();
        game.loadAssets();
        show([&] { return screen->build(numbers); });
        return;
    }
    throw std::invalid_argument(fmt::format("there is no screen '{}' that takes these numbers", name));
}

void Driver::openPopup(int kind) {
    const Game* game = currentGame();
    if (!game || !isAmong(kind, game->popupKinds)) {
        throw std::invalid_argument(fmt::format("this screen has no popup of kind {}", kind));
    }
    game->addPopup(*runningLayer(), kind);
}

const Game* Driver::currentGame() const {
    const Node* layer = runningLayer();
    // A game is recognised by how its layer's class name ends; the first game whose suffix fits is
    // taken.
    const std::string name = layer ? classNameOf(*layer) : "";
    const auto game =
        std::ranges::find_if(games_, [&](const Game& each) { return name.ends_with(each.suffix); });
    return game == games_.end() ? nullptr : &*game;
}

std::vector<NodeView> Driver::tree() const {
    std::vector<NodeView> nodes;
    describe(*director().runningScene(), -1, {}, nodes);
    return nodes;
}

std::vector<Message> Driver::takeMessages() {
    return std::exchange(recorder_->messages, {});
}

std::vector<std::string> Driver::takeSounds() {
    std::vector<std::string> sounds = std::exchange(recorder_->backend.audioDevice().played, {});
    const std::string folder = assets().pathOf("");
    for (std::string& path : sounds) {
        // With "/a/" as the folder, "/a/snd/x.ogg" becomes "snd/x.ogg"; a path from elsewhere
        // stays whole.
        if (path.starts_with(folder)) path.erase(0, folder.size());
    }
    return sounds;
}

std::vector<std::string> Driver::takeMissing() {
    collectMissing();
    return std::exchange(missing_, {});
}

void Driver::collectMissing() {
    std::ranges::move(assets().takeMissing(), std::back_inserter(missing_));
}

}  // namespace tarvel::drive
