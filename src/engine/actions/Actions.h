// The actions that the engine offers. Times are in seconds, angles in degrees clockwise, opacities 0 to 255.
//
//     banner->run(sequence(elasticOut(scaleTo(0.5f, 1.0f), 0.6f), delay(1.0f), fadeTo(0.5f, 0),
//                          call([this] { hideBanner(); })));
//
// Actions that are to play side by side are run one after the other on the same node.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace tarvel {

Action* moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Vec2 offset);
/// `jumps` parabolic arcs of `height` over the straight way.
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
/// A cubic curve whose points are relative to where the node starts.
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
/// By the shorter way.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);

/// Shows the named frames in turn on a sprite, and leaves the last one showing.
Action* animate(const std::vector<std::string>& frames, float secondsPerFrame);
/// The names "<prefix><first>.png" to "<prefix><last>.png".
std::vector<std::string> numberedFrames(const std::string& prefix, int first, int last);

Action* delay(float seconds);
Action* show();
Action* hide();
/// The callback may stop this very action or remove its node.
Action* call(std::function<void()> callback);

Action* sequence(const std::vector<Action*>& steps);
template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps) {
    return sequence(std::vector<Action*>{steps...});
}
/// Goes outermost: it has no duration that a sequence or an easing could work with.
Action* repeatForever(Action* action);

Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* elasticOut(Action* action, float period = 0.3f);
Action* bounceOut(Action* action);

}  // namespace tarvel
