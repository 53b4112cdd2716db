// Scores, as the games show and store them.
#pragma once

#include <string_view>

namespace tarvel {

class Label;

/// A score that would be wider than `room`, in points, is made smaller.
void showScore(Label& label, int score, float room);

/// Stores the score under the key if it beats the one that is there.
void submitBestScore(std::string_view key, int score);

}  // namespace tarvel
