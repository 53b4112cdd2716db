// Plays the whole app at random: several fingers, cancelled touches, double taps, keys, trips to the
// background and calls from the Java side. It looks at the screen, so that most of what it does has an
// effect, and it acts only through the driver's commands, so that tarvel-drive can replay it.
#pragma once

#include <deque>
#include <string>

#include "drive/Protocol.h"
#include "engine/core/Random.h"

namespace tarvel::drive {

class Monkey {
public:
    Monkey(Driver& app, std::uint32_t seed) : app_(app), random_(seed) {}

    /// The next command, which the caller is to execute before it asks for another.
    std::string next();
    /// Executes that many commands itself.
    void play(int events);

private:
    void planVisit();
    void planGesture();
    void planPlay();
    void planMischief();
    void planTap(Vec2 point);
    void planDrag(const std::vector<Vec2>& path, int pace);
    void planCall();
    void planFrames(int most);
    void planTouch(std::string_view phase, Vec2 point, int finger);

    bool oneIn(int count) { return random_.below(count) == 0; }
    Vec2 anywhere(const Rect& area);
    std::vector<Vec2> placesOf(std::string_view classPrefix) const;
    Vec2 oneOf(const std::vector<Vec2>& places);

    Driver& app_;
    Random random_;
    std::deque<std::string> plan_;
    int gesturesLeft_ = 10;  // of this visit
    int wildness_ = 2;       // one gesture in this many is mischief
    std::vector<const Screen*> unvisited_;
};

}  // namespace tarvel::drive
