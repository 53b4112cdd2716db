/*
 * Writes scores to labels and raises stored bests, leaving an equal one alone.
 */
#include "shell/play/Scores.h"

#include "engine/app/Services.h"
#include "engine/scene/Label.h"

namespace tarvel {

void showScore(Label& label, int score, float room) {
    label.setText(std::to_string(score));
    // The cap of 1 keeps a short score from being enlarged.
    label.setScale(std::min(1.0f, label.scaleForWidth(room)));
}

void submitBestScore(std::string_view key, int score) {
    if (score > settings().getInt(key)) settings().storeInt(key, score);
}

}  // namespace tarvel
