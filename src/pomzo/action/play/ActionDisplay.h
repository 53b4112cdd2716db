// The heads-up display along the top of an action puzzle: the birds rescued, the star bar and the level.
#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "pomzo/action/rules/ActionScore.h"

namespace tarvel::pomzo {

class ActionDisplay : public Node {
public:
    /// `number` is the level's, from 1.
    explicit ActionDisplay(int number);

    void showBirds(int rescued, int total);
    void showScore(const ActionScore& score);
    int starsShown() const;

private:
    void addScoreLabels();
    void initProgressTabStar();

    Label* birds_ = nullptr;
    Label* points_ = nullptr;
    ProgressBar* bar_ = nullptr;
    std::array<Node*, 3> stars_{};
};

}  // namespace tarvel::pomzo
