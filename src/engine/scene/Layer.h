// The node that a screen derives from: one that takes touches and keys through virtual handlers. It has no
// size and sits at the origin, so its space is the screen's.
#pragma once

#include "engine/scene/Node.h"

namespace tarvel {

class Layer : public Node {
protected:
    // Call these from onEnter; the listeners go when the layer leaves the stage.

    /// Sends touches to the four handlers, and swallows those that it claims.
    void listenToTouches(int priority);
    /// Sends key releases to onKeyReleased. Without a priority this is the layer's own key handling, which
    /// comes after the negative priorities.
    void listenToKeys(int priority = 0);

    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onKeyReleased(Key /*key*/) {}
};

}  // namespace tarvel
