/*
 * Keeps an action's clock and turns elapsed seconds into progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/Timeline.h"

namespace tarvel {

void Action::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
}

void Action::stop() {
    target_ = nullptr;
}

double Action::advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ + kTimeSlack < duration_) {
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    update(1);
    if (isRunning()) stop();  // unless a callback has done so
    // With a duration of 0.5, reaching 0.55 returns 0.05. The slack can end an action slightly
    // early, hence the lower bound.
    return std::max(0.0, elapsed_ - duration_);
}

}  // namespace tarvel
