// A node that shows a frame of a sheet or a picture file, anchored at its centre. Its content size is the
// picture's size in points. A missing picture is reported and shows nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace tarvel {

struct Picture;

class Sprite : public Node {
public:
    static Sprite* fromFrame(std::string_view name);
    static Sprite* fromFile(std::string_view path);

    Sprite() { setAnchor({0.5f, 0.5f}); }

    /// False when there is no such frame or file.
    bool setFrame(std::string_view name);
    bool setFile(std::string_view path);
    void setPicture(std::shared_ptr<const Picture> picture);

    /// Empty unless it shows a frame, or a file.
    std::string_view frameName() const;
    std::string_view fileName() const;

    void draw(Canvas& canvas) const override;

protected:
    const Picture* picture() const { return picture_.get(); }

private:
    std::shared_ptr<const Picture> picture_;
};

}  // namespace tarvel
