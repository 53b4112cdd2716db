// XML property lists whose root is a dictionary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace tarvel {

/// Nothing when the text is not such a list, or is larger or deeper than any that the app writes.
std::optional<ValueMap> parsePropertyList(std::string_view text);

/// Values that the format cannot hold (no kind, integer-keyed maps) are left out.
std::string formatPropertyList(const ValueMap& root);

}  // namespace tarvel
