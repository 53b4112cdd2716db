// The actions that change one property of their node.

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/app/Services.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Sprite.h"

namespace tarvel {
namespace {

/// An action made of two functions: `read(node)` notes where the node starts, and `apply(node, start,
/// progress)` takes it along, and may keep notes of its own in `start`.
template <class Read, class Apply>
class Tween : public IntervalAction<Tween<Read, Apply>> {
public:
    Tween(float seconds, Read read, Apply apply)
        : IntervalAction<Tween>(seconds), read_(read), apply_(std::move(apply)) {}

    // The start value is read here and not when the tween is made, so a tween built in advance
    // begins from wherever the node is by then.
    void start(Node& node) override {
        Action::start(node);
        start_ = std::invoke(read_, node);
    }

    void update(float progress) override { apply_(*this->target(), start_, progress); }

private:
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Apply>
Action* tween(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

/// Follows `offsetAt(progress)` from where the node starts, on top of what others do to its position.
template <class Path>
Action* followRelative(float seconds, Path offsetAt) {
    struct Track {
        Vec2 origin;
        Vec2 last;
    };
    const auto read = [](Node& node) { return Track{node.position(), node.position()}; };
    return tween(seconds, read, [offsetAt](Node& node, Track& track, float t) {
        // Whatever moved the node since the last update shifts the origin too. Take moveBy() with
        // 100 from x = 50: at t = 0.5 it sets 100, something else pushes the node to 110, the
        // origin becomes 60 and the node ends at 160.
        track.origin += node.position() - track.last;
        track.last = track.origin + offsetAt(t);
        node.setPosition(track.last);
    });
}

// The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 only the start
// counts, at t = 1 only the end.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace

// Each update sets the position outright from the noted start, so a shift made by anything else
// meanwhile is lost, unlike in moveBy().
Action* moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return followRelative(seconds, [=](float t) { return offset * t; });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        // The parabola is 0 at both ends of an arc and 1 in its middle. With 2 jumps, t = 0.25
        // gives inArc 0.5 and the full height; t = 0.5 and t = 1 give 0, back on the straight
        // path.
        const float inArc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        node.setPosition(mix(from, position, t) + Vec2{0, height * 4 * inArc * (1 - inArc)});
    });
}

// The control points and the end are offsets from the start, so the curve begins at zero;
// bezierTo() takes positions.
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return followRelative(seconds, [=](float t) { return cubic({}, control1, control2, end, t); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(cubic(from, control1, control2, end, t));
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto read = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return tween(seconds, read, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t));
    });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of 20.
        // That path leads to 370, so the last update sets 10 itself.
        const float turn = std::remainder(degrees - from, 360.0f);
        node.setRotation(t == 1 ? degrees : from + turn * t);
    });
}

// The turn is not shortened as in rotateTo(): 720 makes two full turns.
Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, int from, float t) {
        node.setOpacity(
            static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(opacity), t))));
    });
}

Action* animate(const std::vector<std::string>& frames, float secondsPerFrame) {
    // With no frames the clamp below would get an upper bound of -1, under its lower one.
    if (frames.empty()) return delay(0);

    // Shared, so that running the animation does not copy the list.
    const auto reel = std::make_shared<std::vector<std::shared_ptr<const Picture>>>();
    reel->reserve(frames.size());
    for (const std::string& name : frames) reel->push_back(pictures().frame(name));

    const auto count = static_cast<float>(frames.size());
    // Null for a node that is no Sprite; the action then lasts its time and changes nothing.
    const auto read = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return tween(count * secondsPerFrame, read, [reel, count](Node& /*node*/, Sprite* sprite, float t) {
        // The small addition makes up for a product that rounding leaves just short of a whole
        // number. With 4 frames, t = 0.25 gives 1.001 and frame 1; t = 1 gives 4.001, clamped to
        // 3.
        const float index = std::clamp(t * count + 1e-3f, 0.0f, count - 1);
        if (sprite) sprite->setPicture((*reel)[static_cast<std::size_t>(index)]);
    });
}

// Both ends are included and numbers are not padded: "run", 9 and 10 give run9.png and run10.png.
// If first is above last, the list is empty.
std::vector<std::string> numberedFrames(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(fmt::format("{}{}.png", prefix, number));
    return names;
}

}  // namespace tarvel
