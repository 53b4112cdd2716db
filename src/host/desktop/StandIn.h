// Answers in the Java side's place on the desktop, so that no button is dead. Nothing here uses the network.
#pragma once

#include <functional>

#include "shell/bridge/Bridge.h"

namespace tarvel {

class StandIn : public Transport {
public:
    explicit StandIn(std::function<void()> leave) : leave_(std::move(leave)) {}

    void send(const std::string& envelope) override;

private:
    std::function<void()> leave_;
    bool videoWatched_ = false;
};

}  // namespace tarvel
