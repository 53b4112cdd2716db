// The functions that an expression in a picture can call. docs/content.md lists them.
#pragma once

#include <string_view>

#include "bake/art/Datum.h"

namespace tarvel::bake {

Datum callFunction(std::string_view name, const Datum::List& arguments);

}  // namespace tarvel::bake
