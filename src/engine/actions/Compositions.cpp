// The actions that order, repeat and ease other actions, and the small steps that go between them.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace tarvel {
namespace {

/// An action inside another. Copying it clones it, so that copies of the outer action share no state.
class Inner {
public:
    explicit Inner(Action* action) : action_(action) {}
    Inner(const Inner& other) : action_(other.action_->clone()) {}
    Inner(Inner&&) = default;
    Inner& operator=(const Inner&) = delete;

    Action* operator->() const { return action_; }

    void stopIfRunning() const {
        if (action_->isRunning()) action_->stop();
    }

private:
    Ref<Action> action_;
};

class Delay : public IntervalAction<Delay> {
public:
    explicit Delay(float seconds) : IntervalAction(seconds) {}

    void update(float /*progress*/) override {}
};

// Its duration is 0, so its first advance goes straight to the end and applies the effect at once.
class Instant : public IntervalAction<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void update(float /*progress*/) override { effect_(*target()); }

private:
    std::function<void(Node&)> effect_;
};

// Turns overall progress into a time and works through the steps up to it, several in one update
// if need be. With delay 0.2, a callback and a fade of 0.3, progress 0.6 is time 0.3: the delay
// ends, the callback runs and the fade stands at a third.
class Sequence : public IntervalAction<Sequence> {
public:
    explicit Sequence(const std::vector<Action*>& steps) : steps_(steps.begin(), steps.end()) {
        double total = 0;
        for (const Action* step : steps) total += step->duration();
        setDuration(static_cast<float>(total));
    }

    void start(Node& node) override {
        Action::start(node);
        current_ = 0;
        currentStart_ = 0;
    }

    void update(float progress) override {
        const double time = static_cast<double>(progress) * duration();
        while (current_ < steps_.size()) {
            const Inner& step = steps_[current_];
            // Started only when its turn comes, so that it notes the node as the step before has
            // left it.
            if (!step->isRunning()) step->start(*target());

            const double length = step->duration();
            // The last step stays open, since an easing around the sequence may swing past the end and back.
            const bool staysOpen =
                current_ + 1 == steps_.size() || (progress < 1 && time + kTimeSlack < currentStart_ + length);
            if (length > 0 && staysOpen) {
                step->update(
                    progress == 1 ? 1 : static_cast<float>(std::max(0.0, time - currentStart_) / length));
                return;
            }
            step->update(1);
            // Stopping the sequence has already stopped this step and cleared the target, so
            // nothing more may be done here.
            if (!isRunning()) return;  // a callback has stopped the sequence
            step->stop();
            currentStart_ += length;
            ++current_;
        }
    }

    void stop() override {
        // The last step, if it takes time, is still open even at progress 1 and is ended here.
        if (current_ < steps_.size()) steps_[current_].stopIfRunning();
        Action::stop();
    }

private:
    std::vector<Inner> steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

// Ties an inner action to the outer one's life. The inner is stopped only if it still runs, and
// before the outer lets go of its target.
template <class Self>
class Wrapper : public IntervalAction<Self> {
public:
    explicit Wrapper(Action* inner) : IntervalAction<Self>(inner->duration()), inner_(inner) {}

    void start(Node& node) override {
        Action::start(node);
        inner_->start(node);
    }

    void stop() override {
        inner_.stopIfRunning();
        Action::stop();
    }

protected:
    Inner inner_;
};

class Forever : public Wrapper<Forever> {
public:
    using Wrapper::Wrapper;

    void update(float progress) override { inner_->update(progress); }

    double advance(double seconds) override {
        do {
            // Time left over goes into the next round, so no round drifts: an inner action of 0.5
            // advanced by 0.6 starts again and is 0.1 in.
            seconds = inner_->advance(seconds);
            if (isRunning() && !inner_->isRunning()) inner_->start(*target());
        } while (isRunning() && seconds > kTimeSlack && duration() > 0);
        return 0;
    }
};

class Eased : public Wrapper<Eased> {
public:
    Eased(Action* inner, std::function<float(float)> curve) : Wrapper(inner), curve_(std::move(curve)) {}

    void update(float progress) override {
        // The ends bypass the curve, because elasticOut with a period of 0.3 gives about 1.0005 at
        // 1, and Sequence compares progress with exactly 1.
        inner_->update(progress == 0 || progress == 1 ? progress : curve_(progress));
    }

private:
    std::function<float(float)> curve_;
};

/// A fall and three bounces, each a quarter as high as the one before.
float bounce(float t) {
    struct Arc {
        float until, apexAt, apex;
    };
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs) {
        // For t = 0.5, x is 1.375 and falls in the second arc: 0.125 squared plus 0.75 gives about
        // 0.766.
        if (x < arc.until) return (x - arc.apexAt) * (x - arc.apexAt) + arc.apex;
    }
    return 1;
}

}  // namespace

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node& /*node*/) { callback(); });
}

Action* sequence(const std::vector<Action*>& steps) {
    // The steps are held as they are, not cloned; cloning happens when the sequence itself is
    // copied.
    return make<Sequence>(steps);
}

Action* repeatForever(Action* action) {
    return make<Forever>(action);
}

Action* sineIn(Action* action) {
    return make<Eased>(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action* sineOut(Action* action) {
    return make<Eased>(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action* sineInOut(Action* action) {
    return make<Eased>(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action* elasticOut(Action* action, float period) {
    return make<Eased>(action,
                       [=](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); });
}

Action* bounceOut(Action* action) {
    return make<Eased>(action, bounce);
}

}  // namespace tarvel
