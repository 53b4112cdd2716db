// A sprite that shows only the left part of its frame.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvel {

class ProgressBar : public Sprite {
public:
    static ProgressBar* create(std::string_view frame);

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

    void draw(Canvas& canvas) const override;
    Rect drawnArea() const override;

private:
    float percentage_ = 0;
};

}  // namespace tarvel
