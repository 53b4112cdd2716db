// What one node does over time: its running actions, its timers and its per-frame update.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"

namespace tarvel {

/// The fixed step of game time, in seconds.
inline constexpr double kStep = 1.0 / 60;

/// Times come as floats: without this slack 0.1f seconds would take seven steps and not six.
inline constexpr double kTimeSlack = 1e-5;

/// Tells a node's timers apart: the bytes of the pointer to the member that the timer calls.
struct TimerKey {
    template <class Method>
    explicit TimerKey(Method method) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }
    bool operator==(const TimerKey&) const = default;

    std::array<char, 2 * sizeof(void*)> bytes{};
};

struct Timer {
    static constexpr int kForever = -1;

    TimerKey key;
    std::function<void(float)> callback;
    double wait = 0;  // until the next call
    double interval = 0;
    int calls = 1;  // still to come, or kForever
};

class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline();

    void run(const Action& action);
    void stopActions();
    bool hasActions() const;

    /// Replaces a pending timer of the same key.
    void schedule(Timer timer);
    void unschedule(TimerKey key);
    void unscheduleAll();
    bool isScheduled(TimerKey key) const;

    void setUpdating(bool updating);

    /// One step of game time: every action, then every update, then every timer. Actions and timers that are
    /// started during a step begin with the next one.
    static void stepAll();

private:
    struct Running {
        Ref<Action> action;
        std::uint64_t startStep;
    };
    struct Pending {
        Timer timer;
        std::uint64_t startStep;
        double sinceLastCall = 0;
    };

    void enlist();
    void stepActions();
    void stepUpdate();
    void stepTimers();
    bool tidy();

    Node& node_;
    std::vector<Running> actions_;  // ended ones stay until tidy(), as do timers with no calls left
    std::vector<Pending> timers_;
    bool updating_ = false;
    int slot_ = -1;  // in the list of timelines that have something to do
};

}  // namespace tarvel
