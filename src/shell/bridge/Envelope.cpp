/*
 * Converts between Value trees and JSON text by way of jansson objects. Both directions walk the
 * tree recursively, and the root is a JSON object with one member for the name and one for the
 * parameters. Every jansson object made here is owned by a Json handle, while what the getters
 * return is borrowed from the root.
 */
#include "shell/bridge/Envelope.h"

#include <jansson.h>

#include <cstdio>
#include <memory>

namespace tarvel {
namespace {

constexpr const char* kNameMember = "calling_method_name";
constexpr const char* kParametersMember = "calling_method_params";

struct JsonRelease {
    void operator()(json_t* json) const { json_decref(json); }
};
using Json = std::unique_ptr<json_t, JsonRelease>;

// Returns null for a value that has no JSON form, and for text that jansson refuses because it is
// not UTF-8. The callers rely on that to leave such values out.
Json toJson(const Value& value) {
    if (value.is<bool>()) return Json(json_boolean(value.asInt()));
    if (value.is<int>()) return Json(json_integer(value.asInt()));
    if (value.is<double>()) return Json(json_real(std::get<double>(value.variant())));
    if (const auto* text = std::get_if<std::string>(&value.variant())) {
        return Json(json_stringn(text->data(), text->size()));
    }
    if (value.is<ValueList>()) {
        Json array(json_array());
        for (const Value& element : value.asList()) {
            // The array takes a reference of its own, so the handle can release its one. A skipped
            // element leaves no gap: if the second of three has no JSON form, the third becomes
            // the second.
            if (const Json json = toJson(element)) json_array_append(array.get(), json.get());
        }
        return array;
    }
    if (value.is<ValueMap>()) {
        Json object(json_object());
        for (const auto& [key, entry] : value.asMap()) {
            if (const Json json = toJson(entry)) json_object_set(object.get(), key.c_str(), json.get());
        }
        return object;
    }
    return nullptr;
}

/// The parser limits the nesting, and with it this recursion.
Value fromJson(json_t* json) {
    if (json_is_boolean(json)) return static_cast<bool>(json_is_true(json));
    if (json_is_integer(json)) return static_cast<int>(json_integer_value(json));
    if (json_is_real(json)) return json_real_value(json);
    if (json_is_string(json)) return std::string(json_string_value(json), json_string_length(json));
    if (json_is_array(json)) {
        ValueList list;
        for (std::size_t i = 0; i < json_array_size(json); ++i)
            list.push_back(fromJson(json_array_get(json, i)));
        return list;
    }
    if (json_is_object(json)) {
        ValueMap map;
        for (void* member = json_object_iter(json); member; member = json_object_iter_next(json, member)) {
            map.emplace(json_object_iter_key(member), fromJson(json_object_iter_value(member)));
        }
        return map;
    }
    // JSON null ends up here, and so does a missing member, because jansson's type checks are
    // false for a null pointer.
    return {};
}

}  // namespace

std::optional<Envelope> Envelope::parse(const char* text) {
    json_error_t error;
    const Json root(json_loads(text, 0, &error));
    if (!root) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return std::nullopt;
    }
    // Also null when the root is not an object or the name is not a string, so such text gives no
    // envelope and no error message.
    const char* name = json_string_value(json_object_get(root.get(), kNameMember));
    if (!name) return std::nullopt;
    // The name is copied and the parameters are converted before root releases the memory they
    // point into.
    return Envelope{name, fromJson(json_object_get(root.get(), kParametersMember))};
}

std::string Envelope::format() const {
    const Json root = toJson(ValueMap{{kNameMember, name}, {kParametersMember, parameters}});
    // toJson drops a name that is not UTF-8, and a call without a name would be useless to the
    // receiver.
    if (!json_object_get(root.get(), kNameMember)) return {};

    constexpr std::size_t kFlags = JSON_COMPACT | JSON_ENSURE_ASCII;
    // The first dump has no buffer and only returns the length; the second fills the string. Both
    // need the same flags, or the length would not fit the text.
    std::string text(json_dumpb(root.get(), nullptr, 0, kFlags), '\0');
    json_dumpb(root.get(), text.data(), text.size(), kFlags);
    return text;
}

}  // namespace tarvel
