/*
 * Runs a dot's three pulses on three circles, so that they can overlap, and shows its hint numbers
 * on one label. A pulse is a grow and a fade running side by side on the same circle. The connect
 * and finish pulses end themselves, while the head pulse repeats until it is told to stop. Hint
 * numbers arrive after a delay and stay in hintNumbers_ for as long as the dot exists.
 */
#include "tracel/play/DotGame_Tracel.h"

#include "engine/actions/Actions.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/play/LineMarks.h"

namespace tarvel::tracel {
namespace {

constexpr float kNumberCycleSeconds = 0.5f;

void startPulse(Node& circle, const Action* grow, const Action* fade) {
    circle.setVisible(true);
    // A pulse that was cut short leaves its circle partly grown and faded, so size and opacity are
    // reset before the new actions run.
    circle.stopAllActions();
    circle.setScale(1);
    circle.setOpacity(255);
    circle.run(grow);
    circle.run(fade);
}

void endPulse(Node& circle) {
    circle.stopAllActions();
    circle.setVisible(false);
}

}  // namespace

DotGame_Tracel* DotGame_Tracel::createEntity(Vec2 position, int index, Color color) {
    auto* dot = make<DotGame_Tracel>();
    dot->initEntity(position, index, color);
    return dot;
}

void DotGame_Tracel::initEntity(Vec2 position, int index, Color color) {
    dot_ = {index, position};
    setPosition(position);

    label_ = addText(*this, "", {.size = 50.0f / 3, .font = kHintFont});
    label_->setVisible(false);
    connectCircle_ = addCircle();
    headCircle_ = addCircle();
    finishCircle_ = addCircle();
    // The circles have no shape until this call draws one in each.
    resetColorDot(color);
}

ShapeNode* DotGame_Tracel::addCircle() {
    ShapeNode* circle = addChild(ShapeNode::create());
    circle->setVisible(false);
    return circle;
}

void DotGame_Tracel::resetColorDot(Color color) {
    for (ShapeNode* circle : {connectCircle_, headCircle_, finishCircle_}) {
        // Only the drawn shape is replaced; scale, opacity and running actions belong to the node
        // and are left alone.
        circle->clear();
        circle->addCircle({}, kDotRadius, color);
    }
}

void DotGame_Tracel::handleActionConnectDot() {
    SoundGame_Tracel::playSoundDrawLine();
    pulseConnectCircle();
}

void DotGame_Tracel::handleActionTutorialIndex() {
    SoundGame_Tracel::playSoundHintTutorial();
    pulseConnectCircle();
}

void DotGame_Tracel::pulseConnectCircle() {
    // Growing takes 0.55 s and fading 0.7 s, so the call that hides the circle hangs on the fade,
    // the longer of the two.
    startPulse(*connectCircle_, scaleTo(0.55f, 3.5f),
               sequence(fadeTo(0.7f, 0), call([this] { finishedActionConnectDot(); })));
}

void DotGame_Tracel::finishedActionConnectDot() {
    endPulse(*connectCircle_);
}

void DotGame_Tracel::handleActionDotStartLine() {
    // Both loops last 0.7 s, 0.55 + 0.15 + 0 for the size and 0.7 + 0 for the fade, so they stay
    // in step. The steps of no length snap the circle back for the next round.
    startPulse(*headCircle_, repeatForever(sequence(scaleTo(0.55f, 2), delay(0.15f), scaleTo(0, 1))),
               repeatForever(sequence(fadeTo(0.7f, 0), fadeTo(0, 255))));
}

void DotGame_Tracel::finishedActionDotStartLine() {
    endPulse(*headCircle_);
}

void DotGame_Tracel::handleActionDotFinishLevel() {
    startPulse(*finishCircle_, scaleTo(0.6f, 5),
               sequence(fadeTo(0.75f, 0), call([this] { finishedActionDotFinishLevel(); })));
}

void DotGame_Tracel::finishedActionDotFinishLevel() {
    endPulse(*finishCircle_);
}

void DotGame_Tracel::addIndexDotTutorial(int number, float seconds) {
    // An action, not a timer: a step that goes there and back has two numbers on their way to one dot.
    run(sequence(delay(seconds), call([this, number] { callbackShowTextIndexTutorial(number); })));
}

void DotGame_Tracel::callbackShowTextIndexTutorial(int number) {
    hintNumbers_.push_back(number);
    handleActionTutorialIndex();
    // A single number just stays; turns begin with the second. If 3 is showing and 5 arrives, 5
    // appears at once, and then 3, 5, 3 follow at half-second steps, because the cursor is set
    // back to the first number.
    if (hintNumbers_.size() > 1) schedule(&DotGame_Tracel::handleShowTextIndex, kNumberCycleSeconds);
    cursor_ = 0;
    setTextIndexTutorial(number);
}

void DotGame_Tracel::handleShowTextIndex() {
    setTextIndexTutorial(hintNumbers_[cursor_]);
    cursor_ = (cursor_ + 1) % hintNumbers_.size();
}

void DotGame_Tracel::setTextIndexTutorial(int number) {
    label_->setVisible(true);
    label_->setText(std::to_string(number));
}

}  // namespace tarvel::tracel
