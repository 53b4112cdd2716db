// The small language of a picture's t: attributes. Everything here throws ArtError.
#pragma once

#include <functional>
#include <string_view>

#include "bake/art/Datum.h"

namespace tarvel::bake {

using Expression = std::function<Datum(const Scope&)>;

/// `name = value`, or `a, b = value` to take a list apart.
struct Binding {
    std::vector<std::string> names;
    Expression value;

    void assign(const Datum& datum, Scope& scope) const;
};

/// Bindings separated by semicolons, with `joint` ("=" or "in") between the names and the value.
std::vector<Binding> parseBindings(std::string_view text, std::string_view joint);

/// Adds `a = 1; b = a + 1` to the scope.
void define(std::string_view bindings, Scope& scope);

/// The text with each `{expression}` replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope);

/// Interpolates a text that has braces, and takes any other as one expression.
Datum evaluate(std::string_view text, const Scope& scope);

}  // namespace tarvel::bake
