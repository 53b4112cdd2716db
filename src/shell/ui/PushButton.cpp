/*
 * Gives a sprite a resting and a pressed look, and runs a callback when a touch that began on the
 * button also ends on it. Setup goes through initWithFrames or initWithSprite, which registers the
 * listener, adds the sprite and only then calls initWithCallback, since that measures the sprite.
 * From then on the listener passes touches to onTouchBegan and onTouchEnded, which change the look
 * and lead to activate.
 */
#include "shell/ui/PushButton.h"

namespace tarvel {
namespace {

constexpr int kPressedOpacity = 175;

}  // namespace

void PushButton::initWithFrames(std::string frameNormal, std::string frameTouch, Callback callback,
                                int priority, Vec2 scaleNormal, Vec2 scaleTouch) {
    frameNormal_ = std::move(frameNormal);
    frameTouch_ = std::move(frameTouch);
    scaleNormal_ = scaleNormal;
    scaleTouch_ = scaleTouch;
    initWithSprite(Sprite::fromFrame(frameNormal_), std::move(callback), priority);
}

void PushButton::initWithSprite(Sprite* sprite, Callback callback, int priority) {
    setPriority(priority);
    sprite_ = addChild(sprite);
    sprite_->setScale(scaleNormal_.x, scaleNormal_.y);
    sprite_->setGlobalZ(manner_.globalZ);
    initWithCallback(std::move(callback));
}

bool PushButton::initWithCallback(Callback callback) {
    setAnchor({0.5f, 0.5f});
    // The scale enters here because the touch area lies in the button's space, not the sprite's: a
    // 200 by 100 picture at 0.5 gives 100 by 50.
    buttonSize_ = {sprite_->contentSize().width * scaleNormal_.x,
                   sprite_->contentSize().height * scaleNormal_.y};
    callback_ = std::move(callback);
    selected_ = false;
    enabled_ = true;
    return true;
}

void PushButton::activate() {
    // On a copy, since the callback may replace itself.
    if (enabled_) Callback{callback_}(this);
}

// Makes the button swallow touches again, so setSwallowTouchesButton(false) belongs after it.
void PushButton::setPriority(int priority) {
    priority_ = priority;
    listen(true);
}

void PushButton::setSwallowTouchesButton(bool swallow) {
    listen(swallow);
}

void PushButton::listen(bool swallow) {
    removeListener(touchListener_);
    touchListener_ = addTouchListener({.priority = priority_,
                                       .swallows = swallow,
                                       .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                       .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void PushButton::onEnter() {
    if (manner_.relistens) setPriority(priority_);
}

Rect PushButton::rect() const {
    // With the anchor in the middle, a size of 100 by 50 starts at (-50, -25).
    return Rect::at({-buttonSize_.width * anchor().x, -buttonSize_.height * anchor().y}, buttonSize_);
}

void PushButton::setFileImageTouch(std::string frameNormal, std::string frameTouch) {
    frameNormal_ = std::move(frameNormal);
    frameTouch_ = std::move(frameTouch);
    setState1();
}

void PushButton::setEnableTouchOpacity(bool enable) {
    touchOpacity_ = enable;
    if (shade_) shade_->removeFromParent();
    shade_ = addChild(make<Sprite>());
    // A button made from a picture file has no frame name, so its shade is loaded from the same
    // file.
    frameNormal_.empty() ? shade_->setFile(sprite_->fileName()) : shade_->setFrame(frameNormal_);
    shade_->setScale(scaleNormal_.x, scaleNormal_.y);
    // A sprite at 100 gets its shade at 99, so a new global z has to be set before this.
    shade_->setGlobalZ(sprite_->globalZ() - 1);
    shade_->setColor(kBlack);
    shade_->setOpacity(0);  // at rest it would only darken the picture's soft edges
}

bool PushButton::onTouchBegan(const Touch& touch) {
    if (!isInside(touch)) return false;
    selected_ = true;
    showPressed(true);
    return true;
}

void PushButton::onTouchEnded(const Touch& touch) {
    showPressed(false);
    // A finger that slides off before it lifts does not run the callback.
    if (!isInside(touch)) return;
    selected_ = false;
    activate();
}

void PushButton::showPressed(bool pressed) {
    const std::string& frame = pressed ? frameTouch_ : frameNormal_;
    if (!isToggle_ && !frame.empty()) sprite_->setFrame(frame);
    const Vec2 scale = pressed ? scaleTouch_ : scaleNormal_;
    sprite_->setScale(scale.x, scale.y);
    if (!touchOpacity_) return;
    sprite_->setOpacity(pressed ? kPressedOpacity : 255);
    shade_->setOpacity(pressed ? 255 : 0);
}

}  // namespace tarvel
