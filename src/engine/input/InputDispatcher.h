// Hands touches and keys to the listeners. Listeners may come and go while it does.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/Input.h"

namespace tarvel {

class InputDispatcher {
public:
    // Nodes register through their own members, which see to the removal.
    ListenerId add(TouchListener listener);
    ListenerId add(KeyListener listener);
    void remove(ListenerId id);
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    /// A finger that is down already is cancelled first.
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(int id);
    void cancelTouches();
    void keyReleased(Key key);

    /// Closing stops delivery at once, even in the middle of an event, and forgets the fingers that are down.
    void setOpen(bool open);

private:
    struct Entry {
        int priority;
        TouchListener touch;
        std::function<void(Key)> keyReleased;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    struct Finger {
        Vec2 position;
        Entries claimants;
    };

    ListenerId insert(Entry entry);
    Entries inOrder() const;
    void deliver(const Entries& claimants, TouchHandler handler, const Touch& touch) const;

    std::map<ListenerId, std::shared_ptr<Entry>> entries_;
    std::map<int, Finger> fingers_;
    std::uint64_t lastId_ = 0;
    bool open_ = true;
};

InputDispatcher& input();

}  // namespace tarvel
