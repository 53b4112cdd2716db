/*
 * Turns one finger's touches and the passing of time into positions of the content node along one
 * axis. While drag_ is set the finger decides the offset; at its release a subclass can answer
 * onReleased with springTo or coast, and update then steps that motion until it rests. Past an
 * end, the pull of the finger and the offset shown differ: stretch leads from the first to the
 * second, and pullFor leads back.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace tarvel {
namespace {

constexpr float kFriction = 2.4f;    // the share of its speed that a coasting view loses in a second
constexpr float kStiffness = 18;     // of the critically damped spring, in radians a second
constexpr float kFastest = 5000;     // points a second
constexpr float kSlowest = 12;       // slower than this is at rest
constexpr float kRubberGive = 0.5f;  // how far the content follows the first point of a drag past an end

/// The band gives less and less, and never by more than `limit`.
float stretch(float pulled, float limit) {
    return pulled * kRubberGive * limit / (limit + std::abs(pulled) * kRubberGive);
}

// Solves stretch for `pulled`. With a limit of 400, a pull of 800 shows as 800 * 0.5 * 400 / (400
// + 400) = 200, and 200 gives 200 * 400 / (0.5 * 200) = 800 again. The floor of 1 keeps the
// divisor positive at the limit and beyond.
float pullFor(float stretched, float limit) {
    return stretched * limit / (kRubberGive * std::max(1.0f, limit - std::abs(stretched)));
}

}  // namespace

Scroller::Scroller(Size size, Vec2 axis) : axis_(axis), content_(addChild(Node::create())) {
    setContentSize(size);
    content_->setContentSize(size);
}

void Scroller::onEnter() {
    addTouchListener({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended = [this](const Touch&) { release(TouchPhase::Ended); },
                      .cancelled = [this](const Touch&) { release(TouchPhase::Cancelled); }});
    scheduleUpdate();
}

float Scroller::viewLength() const {
    return axis_.dot({contentSize().width, contentSize().height});
}

float Scroller::lowestOffset() const {
    const Size size = content_->contentSize();
    return std::min(0.0f, viewLength() - axis_.dot({size.width, size.height}));
}

float Scroller::clampOffset(float offset) const {
    return std::clamp(offset, lowestOffset(), 0.0f);
}

void Scroller::jumpTo(float goal) {
    motion_ = Motion::None;
    setOffset(goal);
    // Rebases the drag, so that drag() gets `goal` for the finger's present place and adds only
    // what it moves from now on.
    if (drag_) drag_->startOffset = goal - (drag_->recent.front() - drag_->start);
}

void Scroller::springTo(float goal, float velocity) {
    motion_ = Motion::Springing;
    goal_ = goal;
    velocity_ = velocity;
}

void Scroller::coast(float velocity) {
    motion_ = Motion::Coasting;
    velocity_ = velocity;
}

bool Scroller::grab(const Touch& touch) {
    if (drag_ || !isShown() || !drawnArea().contains(toLocal(touch.position))) return false;
    onGrabbed();
    motion_ = Motion::None;
    const float inRange = clampOffset(offset());
    // Undoing the stretch keeps a view that is grabbed past its end from jumping at the first
    // move.
    drag_ = Drag{along(touch), inRange + pullFor(offset() - inRange, viewLength())};
    // A quick release must find real places in the samples, not zeros, or its speed would be
    // wrong.
    drag_->recent.fill(drag_->start);
    notify(TouchPhase::Began);
    return true;
}

void Scroller::drag(const Touch& touch) {
    if (!isShown()) return;
    drag_->recent.front() = along(touch);
    const float pulled = drag_->startOffset + drag_->recent.front() - drag_->start;
    const float inRange = clampOffset(pulled);
    setOffset(inRange + stretch(pulled - inRange, viewLength()));
    notify(TouchPhase::Moved);
}

void Scroller::release(TouchPhase phase) {
    const Drag ended = *std::exchange(drag_, std::nullopt);
    if (phase == TouchPhase::Cancelled) {
        onReleased(0, 0);
    } else {
        const auto seconds = static_cast<float>(kStep * static_cast<double>(ended.recent.size() - 1));
        const float velocity = (ended.recent.front() - ended.recent.back()) / seconds;
        onReleased(ended.recent.front() - ended.start, std::clamp(velocity, -kFastest, kFastest));
    }
    notify(phase);
}

void Scroller::notify(TouchPhase phase) {
    if (touchHandler_) touchHandler_(phase);
}

void Scroller::update(float seconds) {
    if (drag_) {
        // The samples age by update, not by touch event: a finger that rests for five updates
        // fills them with one place and leaves with no speed.
        std::shift_right(drag_->recent.begin() + 1, drag_->recent.end(), 1);
        drag_->recent[1] = drag_->recent[0];
    } else if (motion_ == Motion::Coasting) {
        stepCoast(seconds);
    } else if (motion_ == Motion::Springing) {
        stepSpring(seconds);
    }
}

void Scroller::stepCoast(float seconds) {
    // Past an end the spring takes over within the same step and inherits the speed.
    if (const float inRange = clampOffset(offset()); inRange != offset()) {
        springTo(inRange, velocity_);
        stepSpring(seconds);
    } else if (std::abs(velocity_) < kSlowest) {
        motion_ = Motion::None;
    } else {
        setOffset(offset() + velocity_ * seconds);
        // After one second e^-2.4, about 9% of the speed, is left.
        velocity_ *= std::exp(-kFriction * seconds);
    }
}

// Uses the closed solution of a critically damped spring, (away + drift * t) * e^(-kStiffness *
// t), so the length of a step does not upset it. From 10 points away and at rest, 0.1 seconds
// leave (10 + 18) * e^-1.8, about 4.6.
void Scroller::stepSpring(float seconds) {
    const float away = offset() - goal_;
    const float drift = velocity_ + kStiffness * away;
    const float decay = std::exp(-kStiffness * seconds);
    setOffset(goal_ + (away + drift * seconds) * decay);
    velocity_ = (velocity_ - kStiffness * drift * seconds) * decay;
    if (std::abs(offset() - goal_) < 1 && std::abs(velocity_) < 2 * kSlowest) {
        // Motion ends before onRested runs, so a spring or coast begun there is kept.
        jumpTo(goal_);
        onRested();
    }
}

}  // namespace tarvel
