/*
 * Keeps the scene that runs and, during a change, the one that fades out, and composes frames from
 * them. With a scene on stage, replaceScene() only notes the new one; step() then opens it, runs
 * game time and counts the fade, and endFade() closes the old one. The input gate depends on both
 * the loop and the fade, so whatever changes either calls updateInputGate().
 */
#include "engine/app/Director.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace tarvel {

Director::Director(Backend& backend)
    : backend_(backend),
      designSize_(kScreenSize),
      frameInterval_(static_cast<float>(kStep)),
      painter_(std::make_unique<Painter>()),
      frame_(std::make_unique<Frame>()),
      presented_(std::make_unique<Frame>()) {
    updateInputGate();
}

Director::~Director() {
    runScene(nullptr);
    releaseFrameObjects();
}

void Director::runScene(Scene* scene) {
    input().setOpen(false);
    if (scene_) scene_->close();
    scene_ = scene;
    endFade();
    if (scene_) scene_->open();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene_) {
        runScene(scene);
        return;
    }
    if (scene_->isOnStage()) {
        // A fade still under way is cut short: its outgoing scene is closed, and the scene that
        // was coming in becomes the outgoing one.
        endFade();
        outgoing_ = scene_;
        outgoing_->freeze();
    } else {
        scene_->close();  // it was overtaken before it could enter
    }
    scene_ = scene;
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
    updateInputGate();
}

void Director::endFade() {
    if (outgoing_) std::exchange(outgoing_, nullptr)->close();
    updateInputGate();
}

void Director::updateInputGate() const {
    input().setOpen(loopRunning_ && !outgoing_);
}

void Director::openView(const ViewRequest& request) {
    view_ = backend_.createView(request, surface_);
}

void Director::stopLoop() {
    input().cancelTouches();
    loopRunning_ = false;
    updateInputGate();
}

void Director::startLoop() {
    loopRunning_ = true;
    updateInputGate();
    invalidate();
}

void Director::step() {
    if (!loopRunning_) return;
    if (scene_) scene_->open();
    Timeline::stepAll();
    // A scene that was asked for during this step has not entered yet, and its fade has not begun.
    if (outgoing_ && scene_->isOnStage()) {
        fadeElapsed_ += kStep;
        // The slack absorbs rounding in the sum, so a fade of 0.5 s ends on its 30th step.
        if (fadeElapsed_ + kTimeSlack >= fadeSeconds_) endFade();
    }
    releaseFrameObjects();
}

const Frame& Director::compose(Size pixels) {
    Frame& frame = *frame_;
    frame.pixels = pixels;
    frame.scene.clear();
    frame.incoming.clear();
    // Stays 0 until the first step of the fade. A fade of 0 seconds ends within that step, so it
    // never reaches the division.
    frame.incomingShare = outgoing_ && fadeElapsed_ > 0 ? static_cast<float>(fadeElapsed_ / fadeSeconds_) : 0;

    painter_->beginFrame();
    if (const Scene* below = outgoing_ ? outgoing_ : scene_)
        painter_->paint(*below, designSize_, pixels, frame.scene);
    if (frame.incomingShare > 0) painter_->paint(*scene_, designSize_, pixels, frame.incoming);
    return frame;
}

bool Director::draw() {
    if (!view_ || !loopRunning_ || compose(view_->pixelSize()) == *presented_) return false;
    view_->present(*frame_);
    // The frame just shown becomes the one to compare with, and the older one is refilled by the
    // next compose().
    std::swap(frame_, presented_);
    return true;
}

void Director::invalidate() {
    *presented_ = {};
}

}  // namespace tarvel
