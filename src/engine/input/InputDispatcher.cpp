/*
 * Keeps the listeners by id and, for each finger that is down, those that claimed it. A new touch
 * or a key goes to a sorted snapshot of the listeners, while later events of a touch go only to
 * its claimants. Entries are shared, so one that a handler removes stays alive until the running
 * delivery is over, and its flag keeps it from being called again.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

namespace tarvel {

InputDispatcher& input() {
    static auto* dispatcher = new InputDispatcher;  // outlives every node
    return *dispatcher;
}

ListenerId InputDispatcher::add(TouchListener listener) {
    const int priority = listener.priority;
    return insert({.priority = priority, .touch = std::move(listener)});
}

ListenerId InputDispatcher::add(KeyListener listener) {
    return insert({.priority = listener.priority, .keyReleased = std::move(listener.released)});
}

ListenerId InputDispatcher::insert(Entry entry) {
    const auto id = static_cast<ListenerId>(++lastId_);
    entries_.emplace(id, std::make_shared<Entry>(std::move(entry)));
    return id;
}

void InputDispatcher::remove(ListenerId id) {
    // The flag reaches the snapshots and claimant lists that still hold the entry. An unknown id
    // does nothing.
    if (const auto entry = entries_.extract(id)) entry.mapped()->removed = true;
}

// Ids rise with registration and the map iterates by id, so the stable sort keeps equal priorities
// in that order.
InputDispatcher::Entries InputDispatcher::inOrder() const {
    Entries ordered;
    ordered.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) ordered.push_back(entry);
    std::ranges::stable_sort(ordered, {}, &Entry::priority);
    return ordered;
}

void InputDispatcher::touchBegan(const Touch& touch) {
    touchCancelled(touch.id);
    Entries claimants;
    for (const auto& entry : inOrder()) {
        if (!open_) break;
        if (entry->removed || !entry->touch.began || !entry->touch.began(touch)) continue;
        claimants.push_back(entry);
        if (entry->touch.swallows) break;
    }
    // A finger that nobody claimed is recorded too, with an empty list.
    if (open_) fingers_[touch.id] = {touch.position, std::move(claimants)};
}

void InputDispatcher::touchMoved(const Touch& touch) {
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    finger->second.position = touch.position;
    // On a copy: a handler may close the dispatcher, which forgets the finger.
    deliver(Entries(finger->second.claimants), &TouchListener::moved, touch);
}

void InputDispatcher::touchEnded(const Touch& touch) {
    // Taken out before delivery, the finger is already forgotten when the handlers run, and the
    // extracted node keeps its claimants even if one of them closes the dispatcher.
    if (const auto finger = fingers_.extract(touch.id)) {
        deliver(finger.mapped().claimants, &TouchListener::ended, touch);
    }
}

void InputDispatcher::touchCancelled(int id) {
    if (const auto finger = fingers_.extract(id)) {
        deliver(finger.mapped().claimants, &TouchListener::cancelled, {id, finger.mapped().position});
    }
}

// Starts from the front each time, because a cancel handler may change the map.
void InputDispatcher::cancelTouches() {
    while (!fingers_.empty()) touchCancelled(fingers_.begin()->first);
}

void InputDispatcher::deliver(const Entries& claimants, TouchHandler handler, const Touch& touch) const {
    for (const auto& entry : claimants) {
        if (open_ && !entry->removed && entry->touch.*handler) (entry->touch.*handler)(touch);
    }
}

void InputDispatcher::keyReleased(Key key) {
    for (const auto& entry : inOrder()) {
        if (open_ && !entry->removed && entry->keyReleased) entry->keyReleased(key);
    }
}

void InputDispatcher::setOpen(bool open) {
    open_ = open;
    if (!open) fingers_.clear();
}

}  // namespace tarvel
