/*
 * Registers listeners that forward input to the layer's virtual handlers.
 */
#include "engine/scene/Layer.h"

namespace tarvel {

void Layer::listenToTouches(int priority) {
    // The callbacks hold a bare this, which relies on Node removing its listeners on exit and on
    // destruction. Each call adds another listener.
    addTouchListener({.priority = priority,
                      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

void Layer::listenToKeys(int priority) {
    addKeyListener({priority, [this](Key key) { onKeyReleased(key); }});
}

}  // namespace tarvel
