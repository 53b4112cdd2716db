// The store of integers and floats under plain keys, kept in settings.plist. Changes reach the disk on
// flush(), and when the app goes to the background or ends.
#pragma once

#include <string_view>

#include "engine/storage/Value.h"

namespace tarvel {

class SaveFolder;

class Settings {
public:
    explicit Settings(SaveFolder& folder);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }

    /// Costs nothing when nothing has changed.
    void flush();
    /// Sets and flushes.
    void storeInt(std::string_view key, int value);

private:
    void set(std::string_view key, Value value);

    SaveFolder& folder_;
    ValueMap values_;
    bool changed_ = false;
};

}  // namespace tarvel
