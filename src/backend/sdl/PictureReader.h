// Decodes a PNG or JPEG file a few rows at a time, so that a whole sheet never lies in memory beside its
// texture.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Color.h"

namespace tarvel {

class PictureReader {
public:
    /// None when the file is missing or its header is damaged.
    static std::unique_ptr<PictureReader> open(const std::string& path);

    PictureReader() = default;
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;
    virtual ~PictureReader() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Fills `rows`, a whole number of them, with the next ones from the top. False when the file is damaged.
    virtual bool read(std::span<Color> rows) = 0;
};

}  // namespace tarvel
