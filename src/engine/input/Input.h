// Touches and keys, and the listeners that receive them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"

namespace tarvel {

struct Touch {
    int id = 0;     // of the finger
    Vec2 position;  // on the screen
};

enum class Key { Other = 0, Back = 6 };

/// A new touch is offered to the listeners by rising priority, then in the order of registration. Those that
/// claim it get the rest of it, in the same order. Handlers other than `began` may be left empty.
struct TouchListener {
    int priority = 0;
    bool swallows = true;                     // a touch that it claims is offered to nobody after it
    std::function<bool(const Touch&)> began;  // true claims the touch
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

struct KeyListener {
    int priority = 0;
    std::function<void(Key)> released;
};

enum class ListenerId : std::uint64_t { None = 0 };

}  // namespace tarvel
