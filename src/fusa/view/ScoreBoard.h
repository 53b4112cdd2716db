// The top of a board screen: the score, the cup and the best score, and the points that float up as they are
// won. It counts on its own, because the rules settle a move's points long before they are shown.
#pragma once

#include "engine/scene/Label.h"

namespace tarvel::fusa {

class ScoreBoard {
public:
    struct Style {
        int cupZ;
        int numbersZ;
        int gainZ;
        /// From the middle of the screen to either number.
        float gap;
        float riseSeconds;
        float fadeSeconds;
        /// From a gain until the score shows it.
        float countDelay;
    };

    void addTo(Node& layer, const Style& style, int bestScore);

    /// At once.
    void setScore(int score);
    void setNumberAddScore(int points);

private:
    void callBackSetScoreGame();
    void callBackShowAddScore();

    Style style_{};
    int score_ = 0;
    Label* labelScoreGame = nullptr;
    Label* labelAddScore = nullptr;
};

}  // namespace tarvel::fusa
