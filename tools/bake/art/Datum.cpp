/*
 * Gives typed access to the values of expressions, writes them as SVG text, and looks variables up
 * through nested scopes. `Datum::text` picks the textOf for the kind held, and lists call back
 * into it for their items.
 */
#include "bake/art/Datum.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace tarvel::bake {
namespace {

// The message quotes the datum's text. A gradient or filter has none, so there the error of its
// textOf is thrown instead.
template <class T>
const T& expect(const Datum& datum, std::string_view kind) {
    if (const T* held = datum.as<T>()) return *held;
    throw ArtError(fmt::format("'{}' is not a {}", datum.text(), kind));
}

// Rounds to four decimals, so 1/3 becomes "0.3333" and 0.1 + 0.2 becomes "0.3". Equal drawings
// thus get equal text despite tiny differences.
std::string textOf(double number) {
    if (!std::isfinite(number)) throw ArtError("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{:.10g}", std::round(number * 1e4) / 1e4 + 0.0);
}

// Clamps first, as arithmetic may leave the range: 1.2 gives ff, and 0.5 gives 127.5, rounded to
// 128 or 80 in hex. An alpha of 1 or more takes the short form.
std::string textOf(const Rgba& color) {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    if (color.a >= 1) return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    return fmt::format("rgba({},{},{},{})", byte(color.r), byte(color.g), byte(color.b),
                       textOf(std::max(color.a, 0.0)));
}

std::string textOf(const std::string& text) {
    return text;
}

// Nested lists come out flat, and an empty one gives an empty text.
std::string textOf(const Datum::List& list) {
    std::vector<std::string> items;
    for (const Datum& item : list) items.push_back(item.text());
    return fmt::format("{}", fmt::join(items, " "));
}

std::string textOf(const Definition&) {
    throw ArtError("a gradient or a filter can only be the whole value of an attribute");
}

}  // namespace

double Datum::number() const {
    return expect<double>(*this, "number");
}

const Rgba& Datum::color() const {
    return expect<Rgba>(*this, "colour");
}

const Datum::List& Datum::list() const {
    return expect<List>(*this, "list");
}

// Compares kind and value together, so the text "0" is true, and so is any colour.
bool Datum::isTrue() const {
    return *this != Datum{0.0} && *this != Datum{std::string()} && *this != Datum{List()};
}

std::string Datum::text() const {
    return std::visit([](const auto& held) { return textOf(held); }, value);
}

// Searches from the inside out, so an inner variable hides an outer one. The outer scopes are held
// by pointer and must outlive this one.
const Datum& Scope::get(const std::string& name) const {
    if (const auto found = variables_.find(name); found != variables_.end()) return found->second;
    if (!outer_) throw ArtError(fmt::format("'{0}' has no value here (a text needs quotes)", name));
    return outer_->get(name);
}

}  // namespace tarvel::bake
