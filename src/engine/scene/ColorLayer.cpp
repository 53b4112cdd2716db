/*
 * Draws a node's area as one flat rectangle in its tint and opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Canvas.h"

namespace tarvel {

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setContentSize(size);
    layer->setColor(color);
    // Needed separately, because setColor keeps the alpha the node already has.
    layer->setOpacity(color.a);
    return layer;
}

void ColorLayer::draw(Canvas& canvas) const {
    canvas.fillRect(drawnArea(), paint());
}

}  // namespace tarvel
