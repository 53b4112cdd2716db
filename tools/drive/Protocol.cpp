/*
 * Turns one line of text into one action on the driver and a JSON object in reply. execute() wraps
 * the line in Words, and perform() picks the command and takes its arguments from there. Whatever
 * throws on the way, a bad argument or the driver itself, becomes an error reply, so the caller
 * can go on with the next line. Commands read and check their words before they act, so a
 * malformed one changes nothing; only `call` passes its text on unchecked.
 */
#include "drive/Protocol.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/app/Services.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace tarvel::drive {
namespace {

constexpr float kFarthest = 1e6f;
constexpr int kMostFrames = 10'000'000;
// The carriage return is among them so that a line ending in CRLF does not spoil its last word.
constexpr std::string_view kBlanks = " \t\r";

/// As a JSON string, all in ASCII.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const std::uint32_t c : decodeUtf8(text)) {
        if (c >= ' ' && c <= '~') {
            if (c == '"' || c == '\\') json += '\\';
            json += static_cast<char>(c);
        } else if (c >= 0x10000 && c <= 0x10FFFF) {
            // JSON writes these as a surrogate pair. 0xD7C0 is 0xD800 less the 0x40 that c >> 10
            // has too much: 0x1F600 gives d83d and de00.
            json += fmt::format("\\u{:04x}\\u{:04x}", 0xD7C0 + (c >> 10), 0xDC00 + (c & 0x3FF));
        } else {
            json += fmt::format("\\u{:04x}", c > 0xFFFF || (c >= 0xD800 && c < 0xE000) ? 0xFFFD : c);
        }
    }
    return json + '"';
}

template <class Items, class Format>
std::string array(const Items& items, Format format) {
    std::string json;
    // An empty `json` marks the first item, so `format` must not return an empty text. No items
    // give [].
    for (const auto& item : items) json += (json.empty() ? "" : ",") + format(item);
    return "[" + json + "]";
}

std::string number(float value) {
    // Rounds to three places, 12.34567 to 12.346. Adding 0.0 turns -0 into 0, and JSON has no
    // infinity or NaN, so these become 0.
    return fmt::format("{}", std::isfinite(value) ? std::round(value * 1000.0) / 1000 + 0.0 : 0.0);
}

std::string describe(const NodeView& node) {
    const std::array box{node.box.left, node.box.bottom, node.box.right, node.box.top};
    std::string json = fmt::format(R"({{"class":{},"parent":{},"tag":{},"x":{},"y":{},"box":{},"opacity":{})",
                                   jsonString(node.className), node.parent, node.tag, number(node.position.x),
                                   number(node.position.y), array(box, number), node.opacity);
    if (!node.frame.empty()) json += ",\"frame\":" + jsonString(node.frame);
    if (!node.file.empty()) json += ",\"file\":" + jsonString(node.file);
    // Goes by isLabel and not by the text, so that an empty label still shows its "text".
    if (node.isLabel) json += ",\"text\":" + jsonString(node.text);
    return json + '}';
}

}  // namespace

/// The words of a command, taken one by one. What is not as asked throws.
class Protocol::Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    std::string_view word() {
        if (empty()) throw std::invalid_argument("the command is incomplete");
        // At the last word find_first_of gives npos, and substr takes all that is left. The view
        // points into the caller's line and is valid only as long as that is.
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(taken.size());
        skipBlanks();
        return taken;
    }

    template <class T>
    T number(T lowest = std::numeric_limits<T>::lowest(), T highest = std::numeric_limits<T>::max()) {
        const std::string_view text = word();
        T value{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The word has to be used up, so "12x" fails, as does "1.5" for an int. The range test is
        // a negated "and" because every comparison with NaN is false, which makes NaN throw too.
        if (error != std::errc() || stop != text.data() + text.size() ||
            !(value >= lowest && value <= highest)) {
            throw std::invalid_argument(fmt::format("'{}' is not a number that fits here", text));
        }
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 point() { return {number(-kFarthest, kFarthest), number(-kFarthest, kFarthest)}; }

    /// Checks that nothing follows.
    void end() const {
        if (!empty()) throw std::invalid_argument(fmt::format("'{}' is more than the command takes", rest_));
    }

    /// Passes on what has just been read, after the same check.
    template <class T>
    T last(T value) const {
        // The argument has been read from these words before the call begins, so only what follows
        // it is checked.
        end();
        return value;
    }

private:
    // With nothing but blanks left, find_first_not_of gives npos, and min() limits the cut to what
    // is there.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks))); }

    std::string_view rest_;
};

std::string Protocol::execute(std::string_view line) {
    try {
        Words words(line);
        return R"({"ok":true)" + perform(words) + '}';
    } catch (const std::exception& error) {
        return R"({"error":)" + jsonString(error.what()) + '}';
    }
}

/// Returns the members that the reply has besides "ok", each behind a comma.
std::string Protocol::perform(Words& words) {
    const std::string_view command = words.word();
    if (command == "down" || command == "move" || command == "up" || command == "cancel") {
        touch(command, words);
    } else if (command == "tap") {
        driver_.tap(words.last(words.point()));
    } else if (command == "key") {
        const std::string_view key = words.last(words.word());
        if (key != "back" && key != "other") throw std::invalid_argument("the keys are 'back' and 'other'");
        driver_.key(key == "back" ? Key::Back : Key::Other);
    } else if (command == "frames") {
        driver_.frames(words.last(words.number(0, kMostFrames)));
    } else if (command == "wait") {
        // The longest wait is kMostFrames steps in seconds, which keeps it to about the same limit
        // as `frames`.
        driver_.wait(words.last(words.number(0.0f, static_cast<float>(kMostFrames * kStep))));
    } else if (command == "background") {
        words.end();
        driver_.background();
    } else if (command == "foreground") {
        words.end();
        driver_.foreground();
    } else if (command == "call") {
        // Takes the rest of the line as it stands, blanks inside it included, so there is no check
        // for further words.
        driver_.call(std::string(words.rest()));
    } else if (command == "open") {
        open(words);
    } else if (command == "shot") {
        shot(words);
    } else if (command == "tree") {
        words.end();
        return tree();
    } else if (command == "log") {
        words.end();
        return log();
    } else if (command == "stats") {
        words.end();
        // Composes a frame at the plain screen size just to count its draw calls.
        return fmt::format(R"(,"nodes":{},"listeners":{},"draw_calls":{})", Node::count(),
                           input().listenerCount(), director().compose(kScreenSize).drawCalls());
    } else {
        throw std::invalid_argument(fmt::format("there is no command '{}'", command));
    }
    return {};
}

void Protocol::touch(std::string_view phase, Words& words) {
    const Vec2 position = phase == "cancel" ? Vec2() : words.point();
    // The finger may be left out: "down 100 200" is finger 0, "cancel 1" is finger 1.
    const int finger = words.last(words.empty() ? 0 : words.number<int>());
    if (phase == "down") driver_.down(position, finger);
    if (phase == "move") driver_.move(position, finger);
    if (phase == "up") driver_.up(position, finger);
    if (phase == "cancel") driver_.cancel(finger);
}

void Protocol::open(Words& words) {
    const std::string_view screen = words.word();
    // Handled before any screen is looked up; "open popup 3" asks for the popup of kind 3 on the
    // running screen.
    if (screen == "popup") {
        driver_.openPopup(words.last(words.number<int>()));
        return;
    }
    Numbers numbers;
    while (!words.empty()) numbers.push_back(words.number<int>());
    driver_.open(screen, numbers);
}

void Protocol::shot(Words& words) {
    const std::string path(words.word());
    // Without a scale the picture has the screen's own size; 2 doubles both sides. The path is a
    // single word and cannot contain a blank.
    const float scale = words.last(words.empty() ? 1 : words.number(0.05f, 8.0f));
    if (!camera_) throw std::invalid_argument("this build has no renderer");
    camera_(
        director().compose({std::round(kScreenSize.width * scale), std::round(kScreenSize.height * scale)}),
        path);
}

std::string Protocol::tree() const {
    return R"(,"nodes":)" + array(driver_.tree(), describe);
}

std::string Protocol::log() {
    // Envelopes go in unquoted, so each has to be JSON by itself, while sounds and missing files
    // are quoted here. The take calls empty their lists, so the next `log` holds only what is new.
    return fmt::format(R"(,"messages":{},"sounds":{},"missing":{})",
                       array(driver_.takeMessages(), [](const Message& message) { return message.envelope; }),
                       array(driver_.takeSounds(), jsonString), array(driver_.takeMissing(), jsonString));
}

}  // namespace tarvel::drive
