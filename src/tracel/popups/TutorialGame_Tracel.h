// The overlay that introduces a new kind of line: a hand draws it, over and over, until the player says OK.
#pragma once

#include <vector>

#include "engine/scene/ShapeNode.h"
#include "tracel/play/LineMarks.h"
#include "tracel/popups/Overlay.h"

namespace tarvel::tracel {

class TutorialGame_Tracel : public Overlay {
public:
    /// One-way lines.
    static TutorialGame_Tracel* createTutorialLine1Chieu();
    /// Draw-twice lines.
    static TutorialGame_Tracel* createTutorialLineNetDut();

    TutorialGame_Tracel() : Overlay(kNoTag) {}

private:
    void initTutorialLine1Chieu();
    void initTutorialLineNetDut();
    void addLesson(const char* title, float titleY, float stretch, float buttonY);
    void addTour(std::vector<Vec2> corners);
    ShapeNode* addShapes(int globalZ);
    void handleDrawLineNetDut(Vec2 first, Vec2 second, Color color, Node& parent);

    void handleTutorialLine1Chieu(float seconds);
    void handleTutorialLineNetDut(float seconds);
    bool keepsResting(float seconds);
    Vec2 cornerAfter(std::size_t side) const { return corners_[(side + 1) % corners_.size()]; }
    bool isAtCorner() const { return hand_->position() == cornerAfter(side_); }
    /// Says whether that was the end of the tour.
    bool turnCorner(float holdSeconds);
    void moveHand(float seconds);

    void clearStrokes();
    void setColorItemNetDut(Color color) { tint(marks_, color); }
    void callbackHandleLineNetDut();
    void callbackExitNow();

    std::vector<Vec2> corners_;        // that the hand visits in turn, and round again
    std::vector<ShapeNode*> strokes_;  // one for the side that leaves each corner
    DashGroup marks_;
    Sprite* hand_ = nullptr;
    std::size_t side_ = 0;
    float restLeft_ = 0;  // seconds
};

}  // namespace tarvel::tracel
