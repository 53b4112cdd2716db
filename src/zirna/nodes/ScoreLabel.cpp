/*
 * Writes the score first, then scales the label to that text, never above 1.
 */
#include "zirna/nodes/ScoreLabel.h"

#include <algorithm>

namespace tarvel::zirna {

void writeScore(Label& label, int score, float room) {
    label.setText(std::to_string(score));
    label.setScale(std::min(1.0f, label.scaleForWidth(room)));
}

}  // namespace tarvel::zirna
