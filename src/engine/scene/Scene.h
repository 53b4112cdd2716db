// The root of a screen, which the director runs.
#pragma once

#include "engine/scene/Node.h"

namespace tarvel {

class Scene : public Node {
public:
    /// A new scene holding `layer`.
    static Scene* with(Node* layer);

    Scene() { setContentSize(kScreenSize); }

    /// Time stands still in a scene from the moment that another is asked to replace it.
    bool isFrozen() const { return frozen_; }

private:
    friend class Director;

    void open() { enter(*this); }
    void freeze() { frozen_ = true; }
    void close();

    bool frozen_ = false;
};

}  // namespace tarvel
