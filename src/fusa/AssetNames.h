// The names of the assets that several of Fusa's classes use.
#pragma once

namespace tarvel::fusa {

// Holds only constants, declared inline so that the sources including them share one array for
// each name. The font goes to labels, the pictures to backgrounds and sprites, and the sounds to
// the audio service's playEffect.
inline constexpr char kFont[] = "fonts/IMPACT.ttf";
inline constexpr char kTableBackground[] = "Fusa/bgGame.jpg";
inline constexpr char kSquareFrame[] = "square_item.png";

inline constexpr char kSoundClick[] = "Fusa/click_button.wav";
inline constexpr char kSoundCombine[] = "Fusa/combine.wav";
inline constexpr char kSoundExplode[] = "Fusa/explode_bomb.wav";
inline constexpr char kSoundGameOver[] = "Fusa/gameover.wav";
inline constexpr char kSoundPlace[] = "Fusa/block_show.wav";
inline constexpr char kSoundReturn[] = "Fusa/block_return.wav";
inline constexpr char kSoundRotate[] = "Fusa/rotate_item.wav";

}  // namespace tarvel::fusa
