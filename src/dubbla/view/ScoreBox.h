// A plate with a caption and a score, whose figures get smaller as it grows. It hangs by its top right
// corner.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvel::dubbla {

class ScoreBox : public Sprite {
public:
    explicit ScoreBox(std::string caption);

    void show(int score);

private:
    Label* number_ = nullptr;
};

}  // namespace tarvel::dubbla
