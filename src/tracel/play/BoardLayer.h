// The part of the play screen that shows a figure and a stroke over it. It decides nothing.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "tracel/play/DotGame_Tracel.h"
#include "tracel/play/LineMarks.h"
#include "tracel/play/Theme.h"
#include "tracel/rules/Stroke.h"

namespace tarvel::tracel {

class BoardLayer : public Layer {
public:
    const Figure& figure() const { return figure_; }

    /// The first dot with that number, or none.
    DotGame_Tracel* getDotWithIndex(int number) const;
    Vec2 getPosWithIndexDot(int number) const { return figure_.positionOf(number); }

protected:
    /// Reads the stage's file and builds its board; both numbers count from 1. A file that cannot be used is
    /// reported, and nothing is built.
    bool handleLoadLevel(int pack, int stage);

    /// Themes count from 1; any other number changes nothing.
    void randomColorLineDot(int theme);
    void pickTheme();

    /// Brings the drawn lines, the dash marks and the head's pulse in line with the stroke.
    void showStroke(const Stroke& stroke);
    void showRubberBand(int head, Vec2 finger);
    void hideRubberBand() { rubberBand_->clear(); }
    void showSolved();

    /// Takes `seconds` each way.
    void fadeBoardOutAndIn(float seconds);

private:
    void addDot(const Dot& dot);
    void addGuide(Line line);
    void handleDrawLineNetDut(Vec2 first, Vec2 second, Color color);
    void initAngleArrowWithIndex(Vec2 from, Vec2 to);
    /// Adds a node that fades with the board.
    template <class T>
    T* addToBoard(T* node, int localZ);

    void addSegment(ShapeNode& layer, Line line, Color color) const;
    void setColorLineNetDut(std::size_t group, Color color) { tint(dashGroups_[group], color); }
    void movePulseTo(DotGame_Tracel* head);

    Figure figure_;
    Theme theme_ = kThemes.front();

    std::vector<DotGame_Tracel*> dots_;  // these two in the order of the figure's dots
    std::vector<Sprite*> dotSprites_;
    std::vector<DashGroup> dashGroups_;  // one for each draw-twice line
    ShapeNode* guides_ = nullptr;
    ShapeNode* drawnLines_ = nullptr;
    ShapeNode* rubberBand_ = nullptr;
    std::vector<Node*> fadingNodes_;
    DotGame_Tracel* pulsingDot_ = nullptr;
};

}  // namespace tarvel::tracel
