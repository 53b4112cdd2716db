// The settings keys that a game writes and the hub reads.
#pragma once

#include <string>

namespace tarvel {

inline constexpr const char* KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA = "KEY_HEIGHT_SCORE_GAME_PUZZLE1_ZIRNA";
inline constexpr const char* KEY_HIGH_SCORE_GAME_FUSA = "KEY_HIGH_SCORE_GAME_FUSA";
inline constexpr const char* kPomzoBestScoreKey = "SaveHeightScorePomzo";

/// Of the board with that many cells a side.
inline std::string dubblaBestScoreKey(int side) {
    return "HIGH_SCORE_TYPE_" + std::to_string(side);
}

/// Holds kRatedInTracel once the player has rated the app from Tracel's own popup.
inline constexpr const char* kRatedInTracelKey = "isrategame";
inline constexpr int kRatedInTracel = 68;

}  // namespace tarvel
