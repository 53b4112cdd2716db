// A fresh folder that is removed, with all that is in it, when this object goes.
#pragma once

#include <string>

namespace tarvel::drive {

class TemporaryFolder {
public:
    /// Throws std::system_error when none can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tarvel::drive
