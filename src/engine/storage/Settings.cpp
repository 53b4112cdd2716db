/*
 * Holds the settings in memory, loaded once at construction, and writes the whole map back when a
 * value has changed.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/SaveFolder.h"

namespace tarvel {
namespace {

constexpr std::string_view kFileName = "settings.plist";

}  // namespace

Settings::Settings(SaveFolder& folder) : folder_(folder), values_(folder.read(kFileName)) {}

int Settings::getInt(std::string_view key, int fallback) const {
    const Value& value = valueAt(values_, key);
    // The fallback serves only for an absent key; a value of another kind is converted.
    return value.isNone() ? fallback : value.asInt();
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const Value& value = valueAt(values_, key);
    return value.isNone() ? fallback : value.asFloat();
}

void Settings::set(std::string_view key, Value value) {
    // Equality includes the kind. A float comes back from disk as a double, so setting the same
    // number again counts as a change.
    if (valueAt(values_, key) == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Settings::flush() {
    // A failed write leaves the flag set, so the next flush tries again.
    if (changed_) changed_ = !folder_.write(kFileName, values_);
}

void Settings::storeInt(std::string_view key, int value) {
    setInt(key, value);
    flush();
}

}  // namespace tarvel
