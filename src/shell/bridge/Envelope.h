// The JSON text in which a message or a call crosses the bridge.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/Value.h"

namespace tarvel {

struct Envelope {
    std::string name;
    Value parameters;

    /// Nothing when the text names no call. Text that is not JSON is reported on standard error.
    static std::optional<Envelope> parse(const char* text);

    /// Compact, and all ASCII. Values that JSON has no form for here are left out: no kind, bytes, unsigned
    /// integers, floats, integer-keyed maps, and text that is not UTF-8. Empty if the name is such a text.
    std::string format() const;
};

}  // namespace tarvel
