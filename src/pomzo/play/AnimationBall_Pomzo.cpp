/*
 * Keeps one flash sprite and one stored action that is run again for every hit; between hits the
 * sprite is parked.
 */
#include "pomzo/play/AnimationBall_Pomzo.h"

#include "engine/actions/Actions.h"

namespace tarvel::pomzo {

namespace {

constexpr const char* kRestFrame = "fixed_1.png";
constexpr float kWidth = 41.5f;

}  // namespace

AnimationBall_Pomzo* AnimationBall_Pomzo::createEntity() {
    auto* flash = make<AnimationBall_Pomzo>();
    // The picture must load before initEntity, which scales the sprite by its width.
    if (!flash->setFrame(kRestFrame)) return nullptr;
    flash->initEntity();
    return flash;
}

void AnimationBall_Pomzo::initEntity() {
    std::vector<std::string> frames = numberedFrames("fixed_", 1, 6);
    frames.emplace_back(kRestFrame);
    flash_ = sequence(animate(frames, 0.02f), call([this] { finishedAnimation(); }));
    setScale(scaleForWidth(kWidth));
    park(*this);
}

void AnimationBall_Pomzo::animateBallCollission(Vec2 position) {
    // Stops an earlier run first, or its closing call would park the sprite in the middle of the
    // new flash.
    stopAllActions();
    setPosition(position);
    setVisible(true);
    run(flash_);
}

void AnimationBall_Pomzo::finishedAnimation() {
    stopAllActions();
    setFrame(kRestFrame);
    park(*this);
}

}  // namespace tarvel::pomzo
