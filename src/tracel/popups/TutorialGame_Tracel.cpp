/*
 * Plays an endless demonstration in which a hand draws a new kind of line. An init method lays out
 * the lesson, then the tour of corners, and then schedules a step function that rests, turns at a
 * corner or moves the hand. The steps share side_, the side being drawn, and restLeft_, the pause
 * still to run. The tour must be set up before the first step, which reads the corners, strokes
 * and hand.
 */
#include "tracel/popups/TutorialGame_Tracel.h"

#include "engine/actions/Actions.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/play/Theme.h"

namespace tarvel::tracel {
namespace {

constexpr Color kGreen{36, 175, 82};
constexpr float kHandSpeed = 360;  // points a second
constexpr float kWaitBeforeTour = 1.25f;
constexpr float kSignScale = 1.2f;

// These global z orders all lie above the overlay's own content at 80. Strokes cover the dots and
// guides, and the hand stays on top of everything.
constexpr int kGuideZ = 85;
constexpr int kDotZ = 90;
constexpr int kStrokeZ = 100;
constexpr int kSignZ = 101;
constexpr int kHandZ = 105;

}  // namespace

TutorialGame_Tracel* TutorialGame_Tracel::createTutorialLine1Chieu() {
    auto* tutorial = make<TutorialGame_Tracel>();
    tutorial->initTutorialLine1Chieu();
    return tutorial;
}

TutorialGame_Tracel* TutorialGame_Tracel::createTutorialLineNetDut() {
    auto* tutorial = make<TutorialGame_Tracel>();
    tutorial->initTutorialLineNetDut();
    return tutorial;
}

void TutorialGame_Tracel::initTutorialLine1Chieu() {
    addLesson("One Directional", 270, 1.3f, -240);
    addTour({{-150, 110}, {150, 110}, {150, -90}, {-150, -90}});

    constexpr Vec2 kArrowPlaces[] = {{0, 110}, {150, 0}, {0, -90}, {-150, 0}};
    ShapeNode* guides = addShapes(kGuideZ);
    for (std::size_t side = 0; side < corners_.size(); ++side) {
        guides->addSegment(corners_[side], cornerAfter(side), kLineRadius, kGuideGrey);
        // With an offset of 0 the arrow sits exactly at its listed place, and the next corner only
        // gives the direction. The place must therefore differ from that corner.
        panel()->addChild(makeArrow(kArrowPlaces[side], cornerAfter(side), 0))->setGlobalZ(kSignZ);
    }
    addPicture(*panel(), "item_1_tuorial_netdut.png", {-70, 160}, kSignZ, kSignScale);
    addPicture(*panel(), "item_2_tuorial_netdut.png", {70, 160}, kSignZ, kSignScale);
    schedule(&TutorialGame_Tracel::handleTutorialLine1Chieu, 0);
}

void TutorialGame_Tracel::initTutorialLineNetDut() {
    addLesson("Draw Twice", 210, 1.15f, -195);
    // Two corners make a tour of two sides: side 0 runs to the right, and side 1 wraps round to
    // the first corner. The same line is thus drawn twice.
    addTour({{-150, 25}, {150, 25}});

    handleDrawLineNetDut(corners_[0], corners_[1], kGuideGrey, *panel());
    addPicture(*panel(), "item_tutorial_line1chieu.png", {-50, 72}, kSignZ, kSignScale);
    addPicture(*panel(), "item_tutorial_line1chieu.png", {50, 72}, kSignZ, kSignScale)->setRotation(180);
    schedule(&TutorialGame_Tracel::handleTutorialLineNetDut, 0);
}

void TutorialGame_Tracel::addLesson(const char* title, float titleY, float stretch, float buttonY) {
    addFrame();
    addBoard(stretch);
    addTitle(title, titleY);
    addTextButton({"OK", 70, buttonY}, [this] { callbackExitNow(); });
    springOpen(0.5f, kArtScale);
}

void TutorialGame_Tracel::addTour(std::vector<Vec2> corners) {
    corners_ = std::move(corners);
    ShapeNode* dots = addShapes(kDotZ);
    for (const Vec2 corner : corners_) {
        dots->addCircle(corner, kDotRadius, kGreen);
        // Strokes are appended, one for each corner, so that strokes_ can be indexed by side_. A
        // second call would break that match.
        strokes_.push_back(addShapes(kStrokeZ));
    }
    hand_ = addPicture(*panel(), "hand_tutorial.png", corners_.front(), kHandZ);
    // Positions given to the hand now mean its fingertip, which lets moveHand use them as the end
    // of the stroke.
    hand_->setAnchor({0.1f, 0.95f});  // the fingertip
    restLeft_ = kWaitBeforeTour;
}

ShapeNode* TutorialGame_Tracel::addShapes(int globalZ) {
    ShapeNode* shapes = panel()->addChild(ShapeNode::create());
    shapes->setGlobalZ(globalZ);
    return shapes;
}

void TutorialGame_Tracel::handleDrawLineNetDut(Vec2 first, Vec2 second, Color color, Node& parent) {
    marks_ = makeDashMarks(first, second, color);
    for (Sprite* mark : marks_) parent.addChild(mark)->setGlobalZ(kGuideZ);
}

void TutorialGame_Tracel::handleTutorialLine1Chieu(float seconds) {
    if (keepsResting(seconds)) return;
    if (isAtCorner() && turnCorner(0.2f)) return;
    // The old strokes go only when the rest after a tour is over, so the finished figure stays in
    // view until then. Later frames of side 0 clear again, which does no harm because moveHand
    // redraws that side.
    if (side_ == 0) clearStrokes();
    moveHand(seconds);
}

void TutorialGame_Tracel::handleTutorialLineNetDut(float seconds) {
    if (keepsResting(seconds)) return;
    if (isAtCorner()) {
        if (turnCorner(0.3f)) {
            hand_->stopAllActions();
            // The hand vanishes after 0.35 seconds, the line is reset 0.3 seconds later and the
            // hand returns. That takes 0.65 seconds in all and fits within the 1.25 seconds of
            // rest before the next tour.
            hand_->run(sequence(delay(0.35f), scaleTo(0, 0), delay(0.3f),
                                call([this] { callbackHandleLineNetDut(); }), scaleTo(0, 1)));
            return;
        }
        // As on the board, the first pass leaves only coloured marks.
        clearStrokes();
        setColorItemNetDut(kGreen);
    }
    moveHand(seconds);
}

bool TutorialGame_Tracel::keepsResting(float seconds) {
    // The frame in which the rest runs out goes on to move the hand with its full time; the small
    // excess is not carried over.
    restLeft_ = std::max(restLeft_ - seconds, 0.0f);
    return restLeft_ > 0;
}

bool TutorialGame_Tracel::turnCorner(float holdSeconds) {
    side_ = (side_ + 1) % corners_.size();
    // With four corners, side 3 wraps to 0 and brings the long rest; the other turns only hold
    // briefly. If the caller moves on in the same frame, the hold begins with the next one.
    restLeft_ = side_ == 0 ? kWaitBeforeTour : holdSeconds;
    return side_ == 0;
}

void TutorialGame_Tracel::moveHand(float seconds) {
    const Vec2 goal = cornerAfter(side_);
    // The share is this frame's step over the distance left. A frame of 0.05 seconds steps 18
    // points: with 300 left that is 0.06, with 10 left it is 1.8 and is capped at 1, so the hand
    // lands on the corner that isAtCorner tests for. The hand must not be at the goal already, or
    // this divides by zero.
    const float share = kHandSpeed * seconds / distance(hand_->position(), goal);
    hand_->setPosition(mix(hand_->position(), goal, std::min(share, 1.0f)));
    // The stroke is redrawn whole from its corner in each step, so the previous segment has to go
    // first.
    strokes_[side_]->clear();
    strokes_[side_]->addSegment(corners_[side_], hand_->position(), kLineRadius, kGreen);
}

void TutorialGame_Tracel::clearStrokes() {
    for (ShapeNode* stroke : strokes_) stroke->clear();
}

void TutorialGame_Tracel::callbackHandleLineNetDut() {
    // Runs while the hand is scaled to nothing, and puts the line back to undrawn grey for the
    // next tour.
    clearStrokes();
    setColorItemNetDut(kGuideGrey);
}

void TutorialGame_Tracel::callbackExitNow() {
    SoundGame_Tracel::playSoundClickButton();
    removeFromParent();
}

}  // namespace tarvel::tracel
