// The variant that property lists and bridge messages are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvel {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueIntMap = std::map<int, Value>;

class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::uint8_t, int, unsigned, float, double,
                                 std::string, ValueList, ValueMap, ValueIntMap>;

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(bool value);
    Value(std::uint8_t value);
    Value(int value);
    Value(unsigned value);
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueList value);
    Value(ValueMap value);
    Value(ValueIntMap value);

    const Variant& variant() const { return variant_; }
    bool isNone() const { return variant_.index() == 0; }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(variant_);
    }

    // No conversion fails. Numbers and texts convert to one another, a number out of range is clamped, and
    // anything else reads as zero or as empty.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// The entry of a map; a value of no kind when this is no map or has no such entry.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

/// The entry under `key`, or a value of no kind.
const Value& valueAt(const ValueMap& map, std::string_view key);

}  // namespace tarvel
