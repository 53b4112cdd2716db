/*
 * Turns outgoing messages into text for the transport and hands incoming calls to handlers by
 * name. All registrations share one list in order of arrival; the name serves to find a handler,
 * the group only to remove it.
 */
#include "shell/bridge/Bridge.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "shell/bridge/Envelope.h"

namespace tarvel {

Bridge& bridge() {
    static Bridge instance;
    return instance;
}

void Bridge::send(std::string_view name, const Value& parameters) {
    if (name.empty() || !transport_) return;
    const std::string text = Envelope{std::string(name), parameters}.format();
    // The text is empty when the name cannot be written as JSON, and then nothing is sent.
    if (!text.empty()) transport_->send(text);
}

void Bridge::registerHandler(std::string group, std::string name, Handler handler, Node* target) {
    registrations_.push_back({std::move(group), std::move(name), std::move(handler), target});
}

void Bridge::removeGroup(std::string_view group) {
    std::erase_if(registrations_, [&](const Registration& entry) { return entry.group == group; });
}

void Bridge::receive(const char* envelope) {
    auto incoming = envelope ? Envelope::parse(envelope) : std::nullopt;
    if (!incoming) return;
    // The search runs from the oldest entry, so a second handler under the same name is not
    // reached until the first one's group is removed.
    const auto match = std::ranges::find(registrations_, incoming->name, &Registration::name);
    if (match == registrations_.end()) return;

    // The call holds a copy of the handler, which is therefore free to remove its own group.
    Node* target = match->target;
    auto deliver = [target, handler = match->handler, parameters = std::move(incoming->parameters)] {
        handler(target, parameters);
    };
    if (target) {
        target->run(call(std::move(deliver)));
    } else {
        deliver();
    }
}

}  // namespace tarvel
