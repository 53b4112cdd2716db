// A change to a node over time. An action is a recipe: Node::run plays a private copy, so one action may be
// kept in a Ref and run again, on several nodes at once, or inside any number of sequences.
#pragma once

#include "engine/core/Ref.h"

namespace tarvel {

class Node;

class Action : public Counted {
public:
    /// In seconds; 0 for an action that happens at once.
    float duration() const { return duration_; }

    virtual Action* clone() const = 0;

    /// Overrides call this first, then note where the target starts from.
    virtual void start(Node& target);

    /// `progress` runs from 0 to 1, and an easing may take it past either end.
    virtual void update(float progress) = 0;

    /// Called once, when the action ends or is stopped. Overrides call this last.
    virtual void stop();

    /// Moves on by `seconds` and stops at the end. Returns the part of the time that was not needed.
    virtual double advance(double seconds);

    /// The node that it is running on, or none.
    Node* target() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }

protected:
    explicit Action(float duration = 0) { setDuration(duration); }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

private:
    Node* target_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
};

/// An action that is cloned by copying it: `class Spin : public IntervalAction<Spin>` needs only `update`.
template <class Self>
class IntervalAction : public Action {
public:
    Action* clone() const override { return make<Self>(static_cast<const Self&>(*this)); }

protected:
    using Action::Action;
};

}  // namespace tarvel
