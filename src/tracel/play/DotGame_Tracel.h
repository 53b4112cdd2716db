// All that moves on one dot of the board: its three pulses and the step numbers that hints give it. The dot's
// own picture is a sprite underneath.
#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/ShapeNode.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {

class DotGame_Tracel : public Node {
public:
    static DotGame_Tracel* createEntity(Vec2 position, int index, Color color);

    /// Pulses that are under way go on, in the new colour.
    void resetColorDot(Color color);

    bool isTouchDot(Vec2 point) const { return dot_.isUnder(point); }
    Vec2 getPosDot() const { return dot_.position; }
    int getIndexDot() const { return dot_.number; }
    Label* getLabelTextIndexTutorial() const { return label_; }

    /// The stroke has reached the dot.
    void handleActionConnectDot();
    /// The dot is the head of the stroke, until `finishedActionDotStartLine`.
    void handleActionDotStartLine();
    void finishedActionDotStartLine();
    void handleActionDotFinishLevel();

    /// Shows the number after `seconds`. A dot that has several shows them in turn.
    void addIndexDotTutorial(int number, float seconds);

private:
    void initEntity(Vec2 position, int index, Color color);
    ShapeNode* addCircle();

    void pulseConnectCircle();
    void handleActionTutorialIndex();
    void finishedActionConnectDot();
    void finishedActionDotFinishLevel();

    void callbackShowTextIndexTutorial(int number);
    void handleShowTextIndex();
    void setTextIndexTutorial(int number);

    Dot dot_;
    Label* label_ = nullptr;
    std::vector<int> hintNumbers_;
    std::size_t cursor_ = 0;  // the hint number to show next
    ShapeNode* connectCircle_ = nullptr;
    ShapeNode* headCircle_ = nullptr;
    ShapeNode* finishCircle_ = nullptr;
};

}  // namespace tarvel::tracel
