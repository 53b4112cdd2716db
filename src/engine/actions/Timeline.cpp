/*
 * Drives the actions, updates and timers of all nodes from one shared list of busy timelines.
 * Whatever gives a timeline work enlists it, and stepAll() runs each phase over the whole list
 * before the next, then drops idle entries. Callbacks may start, stop or destroy things in
 * mid-step, so ended work is only marked and a destroyed timeline leaves a null until the final
 * sweep.
 */
#include "engine/actions/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tarvel {
namespace {

// Stamped on new actions and timers; work whose stamp equals the current step is skipped, so it
// first runs in the next one.
std::uint64_t currentStep = 0;

/// The timelines that have something to do, oldest first, with gaps where one was destroyed.
std::vector<Timeline*>& busyTimelines() {
    static auto* timelines = new std::vector<Timeline*>;  // outlives every node
    return *timelines;
}

}  // namespace

Timeline::~Timeline() {
    if (slot_ >= 0) busyTimelines()[slot_] = nullptr;
}

void Timeline::run(const Action& action) {
    Action* copy = action.clone();
    actions_.push_back({copy, currentStep});
    copy->start(node_);
    enlist();
}

void Timeline::stopActions() {
    for (const Running& running : actions_) {
        if (running.action->isRunning()) running.action->stop();
    }
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(actions_, [](const Running& running) { return running.action->isRunning(); });
}

void Timeline::schedule(Timer timer) {
    // The old timer stays in the list with no calls left, since stepTimers() may be in the middle
    // of it.
    unschedule(timer.key);
    timers_.push_back({std::move(timer), currentStep});
    enlist();
}

void Timeline::unschedule(TimerKey key) {
    for (Pending& pending : timers_) {
        if (pending.timer.key == key) pending.timer.calls = 0;
    }
}

void Timeline::unscheduleAll() {
    for (Pending& pending : timers_) pending.timer.calls = 0;
    updating_ = false;
}

bool Timeline::isScheduled(TimerKey key) const {
    return std::ranges::any_of(timers_, [&](const Pending& pending) {
        return pending.timer.key == key && pending.timer.calls != 0;
    });
}

void Timeline::setUpdating(bool updating) {
    updating_ = updating;
    if (updating) enlist();
}

void Timeline::enlist() {
    if (slot_ >= 0) return;
    slot_ = static_cast<int>(busyTimelines().size());
    busyTimelines().push_back(this);
}

// The loops below go by index because callbacks add to the lists.

void Timeline::stepActions() {
    for (std::size_t i = 0; i < actions_.size() && node_.isTimeRunning(); ++i) {
        Action* action = actions_[i].action;
        if (action->isRunning() && actions_[i].startStep != currentStep) action->advance(kStep);
    }
}

void Timeline::stepUpdate() {
    if (updating_ && node_.isTimeRunning()) node_.update(static_cast<float>(kStep));
}

void Timeline::stepTimers() {
    for (std::size_t i = 0; i < timers_.size() && node_.isTimeRunning(); ++i) {
        Pending& pending = timers_[i];
        Timer& timer = pending.timer;
        if (timer.calls == 0 || pending.startStep == currentStep) continue;
        pending.sinceLastCall += kStep;
        timer.wait -= kStep;
        if (timer.wait > kTimeSlack) continue;

        // Lateness carries over, by one step at most: with a first wait and an interval of 0.025
        // s, or 1.5 steps, calls fall on steps 2, 3, 5 and 6. An interval of 0 gives one call a
        // step and builds up no debt.
        timer.wait = std::max(timer.wait, -kStep) + timer.interval;
        if (timer.calls != Timer::kForever) --timer.calls;
        // Copied, and the entry is not touched once the call begins, because the callback may
        // schedule a timer and so move the list's elements.
        const auto callback = timer.callback;
        callback(static_cast<float>(std::exchange(pending.sinceLastCall, 0)));
    }
}

/// Drops what has ended, and says whether anything is left.
bool Timeline::tidy() {
    std::erase_if(actions_, [](const Running& running) { return !running.action->isRunning(); });
    std::erase_if(timers_, [](const Pending& pending) { return pending.timer.calls == 0; });
    return updating_ || !actions_.empty() || !timers_.empty();
}

void Timeline::stepAll() {
    ++currentStep;
    auto& busy = busyTimelines();
    for (const auto phase : {&Timeline::stepActions, &Timeline::stepUpdate, &Timeline::stepTimers}) {
        for (std::size_t i = 0; i < busy.size(); ++i) {
            if (!busy[i]) continue;
            // Holds the node, in case a callback drops the last other reference to it.
            const Ref<Node> alive = &busy[i]->node_;
            (busy[i]->*phase)();
        }
    }

    int kept = 0;
    // Closes the gaps in order: if A is idle in [A, null, B, C], B moves to slot 0, C to slot 1,
    // and the list shrinks to two.
    for (Timeline*& entry : busy) {
        if (!entry) continue;
        const Ref<Node> alive = &entry->node_;
        Timeline* timeline = std::exchange(entry, nullptr);
        timeline->slot_ = timeline->tidy() ? kept++ : -1;
        if (timeline->slot_ >= 0) busy[timeline->slot_] = timeline;
    }
    busy.resize(kept);
}

}  // namespace tarvel
