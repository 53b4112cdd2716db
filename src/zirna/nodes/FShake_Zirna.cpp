/*
 * Shakes a node by giving it a new random offset at each update, whatever the progress, and takes
 * the last offset off again when the action stops.
 */
#include "zirna/nodes/FShake_Zirna.h"

#include <cstdlib>

#include "engine/scene/Node.h"

namespace tarvel::zirna {

float fgRangeRand(float min, float max) {
    const float fraction = static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
    return min + (max - min) * fraction;
}

FShake_Zirna* FShake_Zirna::actionWithDuration(float duration, float strengthX, float strengthY) {
    return make<FShake_Zirna>(duration, Vec2{strengthX, strengthY});
}

FShake_Zirna* FShake_Zirna::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

void FShake_Zirna::update(float /*progress*/) {
    shiftTo({fgRangeRand(-strength_.x, strength_.x), fgRangeRand(-strength_.y, strength_.y)});
}

void FShake_Zirna::stop() {
    shiftTo({});
    Action::stop();
}

// Replaces the last offset instead of adding to it, so movement from elsewhere is kept: at x 100
// with a last offset of 3, a new offset of -2 gives 95.
void FShake_Zirna::shiftTo(Vec2 offset) {
    if (!target()) return;
    target()->setPosition(target()->position() - lastOffset_ + offset);
    lastOffset_ = offset;
}

}  // namespace tarvel::zirna
