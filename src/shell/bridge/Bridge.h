// Named messages to the app's Java side and named calls from it, each one JSON text. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Value.h"

namespace tarvel {

class Node;

/// Carries envelopes to the other side.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(const std::string& envelope) = 0;
};

class Bridge {
public:
    using Handler = std::function<void(Node* target, const Value& parameters)>;

    /// Without a transport, messages go nowhere.
    void setTransport(Transport* transport) { transport_ = transport; }

    void send(std::string_view name, const Value& parameters = ValueMap());

    /// With a target the handler runs as an action of that node, so the call waits while the node is paused
    /// or off the stage; without one it runs at once. The group must be removed before the target goes away.
    void registerHandler(std::string group, std::string name, Handler handler, Node* target);
    void removeGroup(std::string_view group);

    /// The incoming entry point. The first handler registered under the call's name gets it.
    void receive(const char* envelope);

private:
    struct Registration {
        std::string group;
        std::string name;
        Handler handler;
        Node* target;
    };

    Transport* transport_ = nullptr;
    std::vector<Registration> registrations_;
};

Bridge& bridge();

}  // namespace tarvel
