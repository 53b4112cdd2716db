// Tracel's sound effects.
#pragma once

#include "engine/app/Services.h"

namespace tarvel::tracel {

// Gives each of Tracel's sound effects a call of its own with a fixed file path. The calls hold no
// state and go through the same audio service whose effect volume SoundSwitch sets.
class SoundGame_Tracel {
public:
    static void playSoundDrawLine() { audio().playEffect("Tracel/sounds/draw_line.wav"); }
    static void playSoundHintTutorial() { audio().playEffect("Tracel/sounds/hint_tutorial.wav"); }
    static void playSoundClickButton() { audio().playEffect("Tracel/sounds/click_button.wav"); }
    static void playSoundWinGame() { audio().playEffect("Tracel/sounds/win_game.wav"); }
    static void playSoundDailyBonus() { audio().playEffect("Tracel/sounds/daily_bonus.wav"); }
    static void playSoundUnlockLevel() { audio().playEffect("Tracel/sounds/unlock_level.wav"); }
};

}  // namespace tarvel::tracel
