// The short flash where a shot sticks without making a match.
#pragma once

#include "pomzo/play/BaseBall_Pomzo.h"

namespace tarvel::pomzo {

class AnimationBall_Pomzo : public Sprite {
public:
    /// None when its picture is missing.
    static AnimationBall_Pomzo* createEntity();

    /// Cuts short a flash that is still showing.
    void animateBallCollission(Vec2 position);

private:
    void initEntity();
    void finishedAnimation();

    Ref<Action> flash_;
};

}  // namespace tarvel::pomzo
