// A rectangle of one colour, anchored at its bottom-left corner. The colour's alpha is the node's opacity.
#pragma once

#include "engine/scene/Node.h"

namespace tarvel {

class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color, Size size = kScreenSize);

    void draw(Canvas& canvas) const override;
};

}  // namespace tarvel
