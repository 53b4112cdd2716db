// The font, sounds, drawing order and touch priorities that Zirna's screens share.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tarvel::zirna {

inline constexpr const char* kFont = "fonts/blockfont.ttf";
/// The board's darkest blue.
inline constexpr Color kMidnight{11, 15, 53};

/// Where a node is put to take it out of play; a button reacts even when it is hidden.
inline constexpr Vec2 kOffScreen{-1000, -1000};

namespace sound {
inline constexpr const char* kButton = "Zirna/click_button.wav";
inline constexpr const char* kPickUp = "Zirna/click_brick.wav";
inline constexpr const char* kReturn = "Zirna/block_return.wav";
inline constexpr const char* kLand = "Zirna/block_show.wav";
inline constexpr const char* kOneLine = "Zirna/eat_one_line.wav";
inline constexpr const char* kLines = "Zirna/eat_lines.wav";
inline constexpr const char* kExplosion = "Zirna/explode.wav";
inline constexpr const char* kGameOver = "Zirna/gameover.wav";
}  // namespace sound

/// Local z among the children of a screen's layer.
namespace z {
inline constexpr int kBackground = -10;
inline constexpr int kUnderCells = 1;
inline constexpr int kCells = 2;
inline constexpr int kOverCells = 3;
inline constexpr int kBricks = 9;
inline constexpr int kBombs = 10;
inline constexpr int kHeldShape = 10;
inline constexpr int kScores = 10;
inline constexpr int kGain = 11;
inline constexpr int kTrayShapes = 12;
inline constexpr int kMasks = 14;
inline constexpr int kTargetFrame = 18;
inline constexpr int kHintCircle = 19;
inline constexpr int kHintHand = 20;
inline constexpr int kNewBest = 100;
inline constexpr int kEndText = 101;
inline constexpr int kPopup = 2000;
}  // namespace z

/// The lowest number is asked first.
namespace priority {
inline constexpr int kPauseButton = -1000;
inline constexpr int kMenuButtons = -100;
inline constexpr int kKeys = -20;
inline constexpr int kDrag = -10;
}  // namespace priority

}  // namespace tarvel::zirna
