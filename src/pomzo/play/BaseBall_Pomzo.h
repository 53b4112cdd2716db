// A plain coloured ball with its break animation: the base of every ball that Pomzo draws.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvel::pomzo {

/// Hides a node that is not in use and moves it out of the way.
void park(Node& node);

/// Makes a node and sets it up with its `initEntity`.
template <class Entity>
Entity* makeEntity() {
    auto* entity = make<Entity>();
    entity->initEntity();
    return entity;
}

class BaseBall_Pomzo : public Sprite {
public:
    static constexpr float kScale = 0.54375f;
    /// How long a delayed change of picture waits.
    static constexpr float kPictureDelay = 0.2f;

    static BaseBall_Pomzo* createEntity() { return makeEntity<BaseBall_Pomzo>(); }
    virtual void initEntity();

    /// The colour that counts, which the picture may not show yet.
    int getIndexBallSprite() const { return colour_; }
    void setIndexBallSprite(int colour) { colour_ = colour; }

    /// Changes the colour now, and the picture now or after kPictureDelay.
    void setImageSpriteRender(int colour, bool delayed = false);
    int getImageSpriteRender() const { return pictureColour_; }

protected:
    Action* breakAnimation() const { return breakAnimation_; }
    void setBreakAnimation(Action* animation) { breakAnimation_ = animation; }

private:
    void setImageBall();
    void initAnimBallDieWithId(int colour);

    int colour_ = 0;
    int pictureColour_ = 0;
    Ref<Action> breakAnimation_;
};

}  // namespace tarvel::pomzo
