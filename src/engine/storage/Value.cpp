/*
 * Implements a variant whose readers give a result for whatever kind is held. Numeric reads go
 * through asDouble(), which parses text and removes NaN, and are then clamped to the target type.
 * Container reads return references, either to the held container or to a shared empty one, so
 * lookups can be chained without checks.
 */
#include "engine/storage/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvel {
namespace {

template <class T>
T clampTo(double number) {
    using Limits = std::numeric_limits<T>;
    // Converting an out-of-range double to an int is undefined, so the clamp comes first: 3e9
    // gives 2147483647. Fractions are cut towards zero, so -2.7 gives -2. NaN would pass through
    // the clamp and must be removed beforehand.
    return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

template <class T>
const T& heldOrEmpty(const Value::Variant& variant) {
    // Static, because the caller receives a reference that has to outlive this call.
    static const T empty;
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

}  // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(bool value) : variant_(value) {}
Value::Value(std::uint8_t value) : variant_(value) {}
Value::Value(int value) : variant_(value) {}
Value::Value(unsigned value) : variant_(value) {}
Value::Value(float value) : variant_(value) {}
Value::Value(double value) : variant_(value) {}
// Without this overload a string literal would convert to bool.
Value::Value(const char* value) : variant_(std::string(value)) {}
Value::Value(std::string value) : variant_(std::move(value)) {}
Value::Value(ValueList value) : variant_(std::move(value)) {}
Value::Value(ValueMap value) : variant_(std::move(value)) {}
Value::Value(ValueIntMap value) : variant_(std::move(value)) {}

int Value::asInt() const {
    return clampTo<int>(asDouble());
}

float Value::asFloat() const {
    return clampTo<float>(asDouble());
}

double Value::asDouble() const {
    const double number = std::visit(
        []<class T>(const T& held) {
            double result = 0;
            if constexpr (std::is_arithmetic_v<T>) result = held;
            if constexpr (std::same_as<T, std::string>) {
                // Reads the leading number and ignores the rest, so "12px" gives 12. When nothing
                // can be parsed the result stays 0.
                std::from_chars(held.data(), held.data() + held.size(), result);
            }
            return result;
        },
        variant_);
    return std::isnan(number) ? 0 : number;
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
                // A bool comes out as "true" or "false", which asDouble() would read as 0 if it
                // were turned back from text.
                return fmt::format("{}", held);
            } else {
                return std::string();
            }
        },
        variant_);
}

const ValueList& Value::asList() const {
    return heldOrEmpty<ValueList>(variant_);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(variant_);
}

const Value& Value::operator[](std::string_view key) const {
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const {
    // Both the kind and the content must match: an int 1 does not equal a double 1.
    return variant_ == other.variant_;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    // One shared value stands for all absent entries. A reference to a found entry lasts only as
    // long as that entry stays in its map.
    static const Value none;
    const auto entry = map.find(key);
    return entry == map.end() ? none : entry->second;
}

}  // namespace tarvel
