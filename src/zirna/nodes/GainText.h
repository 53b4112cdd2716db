// The "+N" that rises from a dropped shape.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "zirna/rules/Game.h"

namespace tarvel::zirna {

class GainText {
public:
    /// Adds the text to the layer, hidden.
    void addTo(Node& layer);

    /// Starts afresh, even if the text of the last drop is still rising.
    void show(const Drop& drop);

private:
    void callBackShowAddScore();

    Label* label_ = nullptr;
    Sprite* shade_ = nullptr;  // keeps white lettering legible on bright bricks
};

}  // namespace tarvel::zirna
