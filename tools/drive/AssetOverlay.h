// A copy of an asset folder that is made of links, in which single files can be replaced cheaply.
#pragma once

#include <string_view>

#include "drive/TemporaryFolder.h"

namespace tarvel::drive {

class AssetOverlay {
public:
    explicit AssetOverlay(const std::string& assetFolder);

    const std::string& path() const { return folder_.path(); }

    /// An empty content makes the file missing.
    void replace(std::string_view name, std::string_view content);

private:
    TemporaryFolder folder_;
};

}  // namespace tarvel::drive
