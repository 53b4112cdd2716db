// Makes a game's play layer the one of its kind in the process, so that its popups and boards can reach it.
// The scene graph owns the layer; the pointer to it is forgotten when it goes.
#pragma once

#include "engine/core/Ref.h"

namespace tarvel {

template <class Self>
class SingleInstance {
public:
    static Self* createGameScene() { return make<Self>(); }

    static Self* getInstance() {
        if (!instance) instance = createGameScene();
        return static_cast<Self*>(instance);
    }

    /// Called before the next screen is built. A layer that has more to forget hides this with its own.
    static void clearInstance() { instance = nullptr; }

protected:
    ~SingleInstance() {
        if (isInstance()) Self::clearInstance();
    }

    bool isInstance() const { return instance == this; }

private:
    static inline SingleInstance* instance = nullptr;
};

}  // namespace tarvel
