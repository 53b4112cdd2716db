// The text form of the driver: one command a line, and one line of JSON for each. docs/drive.md lists them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace tarvel {
struct Frame;
}

namespace tarvel::drive {

class Protocol {
public:
    /// Writes a frame to a PNG file, or throws.
    using Camera = std::function<void(const Frame& frame, const std::string& path)>;

    explicit Protocol(Driver& driver, Camera camera = {}) : driver_(driver), camera_(std::move(camera)) {}

    /// The reply, without a line feed. A bad command is an error and changes nothing.
    std::string execute(std::string_view line);

private:
    class Words;

    std::string perform(Words& words);
    void touch(std::string_view phase, Words& words);
    void open(Words& words);
    void shot(Words& words);
    std::string tree() const;
    std::string log();

    Driver& driver_;
    Camera camera_;
};

}  // namespace tarvel::drive
