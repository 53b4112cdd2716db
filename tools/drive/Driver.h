// Runs the real app with no display and no clock, and acts on it as a player would. The tarvel-drive program,
// the tests and the benchmarks all go through this class. One driver exists at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Screens.h"
#include "drive/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/storage/Value.h"

namespace tarvel {
class Backend;
class Engine;
}  // namespace tarvel

namespace tarvel::drive {

/// A visible node as it stands on the screen.
struct NodeView {
    Node* node = nullptr;
    std::string className;
    int parent = -1;  // index in the tree
    int tag = -1;
    Vec2 position;
    Rect box;
    int opacity = 255;
    std::string frame;
    std::string file;
    std::string text;
    bool isLabel = false;
};

struct Message {
    std::string name;
    Value parameters;
    std::string envelope;
};

class Driver {
public:
    struct Options {
        std::string dataFolder;   // empty for a fresh temporary one, which goes with the driver
        std::string assetFolder;  // empty for the assets of this build
        std::uint32_t seed = 1;
        Backend* backend = nullptr;  // the null backend unless one is given
    };

    /// Starts the app through its start-up hook. It is then on the hub.
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Ends the app as a kill would, so that settings which were not flushed are lost, and starts it again on
    /// the same saves with the same seed. `whileDown` runs in between.
    void restart(const std::function<void()>& whileDown = {});
    const std::string& dataFolder() const { return options_.dataFolder; }
    const std::string& assetFolder() const { return options_.assetFolder; }
    /// Takes what is not loaded yet from another folder.
    void setAssetFolder(std::string folder);

    // Input is delivered at once; no frame passes.
    void down(Vec2 position, int finger = 0);
    void move(Vec2 position, int finger = 0);
    void up(Vec2 position, int finger = 0);
    void cancel(int finger = 0);
    void key(Key key = Key::Back);
    /// Hands a text to the bridge's incoming entry point.
    void call(const std::string& envelope);
    void background();
    void foreground();

    /// Down, a frame, up, a frame.
    void tap(Vec2 position);
    /// Down, `steps` moves along the straight way with a frame before each, a frame, up, a frame.
    void drag(Vec2 from, Vec2 to, int steps = 6);

    void frames(int count);
    void wait(float seconds);
    /// Steps until no change of scene is under way.
    void finishFade();

    /// Goes to a screen without a fade. Throws std::invalid_argument, and changes nothing, if there is no
    /// such screen or the numbers do not suit it.
    void open(std::string_view screen, const Numbers& numbers = {});
    /// Adds the current game's popup of that kind to the running screen. Throws like open().
    void openPopup(int kind);
    const std::vector<Game>& games() const { return games_; }
    /// The game whose screen is running; none on the hub.
    const Game* currentGame() const;

    /// The running scene's visible nodes, parents first.
    std::vector<NodeView> tree() const;

    // What has happened since the last call of each.
    std::vector<Message> takeMessages();
    /// Sounds that could be heard: one played at volume 0 is not among them.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeMissing();

private:
    class Recorder;

    void start();
    void stop();
    void collectMissing();

    Options options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::vector<std::string> missing_;
    std::vector<Game> games_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Engine> engine_;
};

/// The class of a node, without its namespace.
const std::string& classNameOf(const Node& node);

}  // namespace tarvel::drive
