// The writable folder and the property lists in it. A save is whole or absent.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace tarvel {

class SaveFolder {
public:
    /// Makes the folder if it is not there.
    explicit SaveFolder(std::string path);

    std::string pathOf(std::string_view name) const;

    /// Empty when the file is missing or unreadable. An unreadable one is kept as NAME.damaged.
    ValueMap read(std::string_view name);

    /// A failure leaves the previous file, is reported on standard error and returns false.
    bool write(std::string_view name, const ValueMap& content);

private:
    std::string path_;
    std::set<std::string, std::less<>> notKept_;  // unreadable files that could not be moved aside yet
};

}  // namespace tarvel
