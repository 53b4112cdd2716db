/*
 * Lays a popup over the whole screen and claims each touch that reaches its listener. A derived
 * popup puts its content on the panel from addPanel or openPanel; entering the stage registers the
 * listener, and close takes the popup off again. While the view button is held, the panel and the
 * dimming are put away until the same finger lifts or is cancelled.
 */
#include "shell/ui/Popup.h"

#include "engine/actions/Actions.h"

namespace tarvel {
namespace {

/// Hidden buttons still take touches, so a hidden panel is moved out of reach as well.
constexpr Vec2 kOutOfReach{-2000, -2000};

}  // namespace

Popup::Popup(int tag) {
    setTag(tag);
    setContentSize(kScreenSize);
}

void Popup::onEnter() {
    listen();
}

void Popup::setPriority(int priority) {
    priority_ = priority;
    if (isOnStage()) listen();
}

// Drops the old listener first, so that a second call does not leave two that answer the same
// touch. At the default priority of -2000 the popup listens at -1999.
void Popup::listen() {
    const auto began = [this](const Touch& touch) {
        pressViewButton(touch);
        onTouchBegan(touch);
        return true;
    };
    const auto ended = [this](const Touch& touch) {
        releaseViewButton(touch);
        onTouchEnded(touch);
    };
    removeListener(listener_);
    listener_ = addTouchListener(
        {.priority = priority_ + 1, .began = began, .ended = ended, .cancelled = [this](const Touch& touch) {
             // Without this a cancelled touch would leave the panel out of reach.
             releaseViewButton(touch);
         }});
}

ColorLayer* Popup::addDimLayer(int globalZ, Color color) {
    dimLayer_ = addChild(ColorLayer::create(color));
    dimLayer_->setGlobalZ(globalZ);
    return dimLayer_;
}

Node* Popup::addPanel(int localZ) {
    if (panel_) panel_->removeFromParent();
    panel_ = addChildAt(Node::create(), kScreenCentre, localZ);
    panel_->setAnchor({0.5f, 0.5f});
    return panel_;
}

void Popup::springOpen(float seconds, float scale) {
    panel_->setScale(0.01f);
    panel_->run(elasticOut(scaleTo(seconds, scale), 0.6f));
}

void Popup::openPanel() {
    addDimLayer();
    addPanel();
    springOpen();
}

void Popup::close() {
    if (!panel_) {
        hideShowLayer();
        return;
    }
    panel_->run(sequence(scaleTo(0.08f, 0.1f), call([this] { hideShowLayer(); })));
}

Sprite* Popup::addViewButton(std::string_view frame, Vec2 position) {
    viewButton_ = addChildAt(Sprite::fromFrame(frame), position);
    viewButton_->setGlobalZ(100);
    return viewButton_;
}

void Popup::pressViewButton(const Touch& touch) {
    if (!viewButton_ || !viewButton_->boundingBox().contains(toLocal(touch.position))) return;
    viewingFinger_ = touch.id;
    showBoard(true);
}

void Popup::releaseViewButton(const Touch& touch) {
    // An empty viewingFinger_ equals no id, so touches that did not press the view button end
    // here.
    if (viewingFinger_ != touch.id) return;
    viewingFinger_.reset();
    showBoard(false);
}

// Needs a panel, whereas the dimming layer may be absent.
void Popup::showBoard(bool show) {
    viewButton_->setScale(show ? 0.95f : 1);
    if (dimLayer_) dimLayer_->setVisible(!show);
    panel_->setVisible(!show);
    panel_->setPosition(show ? kOutOfReach : kScreenCentre);
}

}  // namespace tarvel
