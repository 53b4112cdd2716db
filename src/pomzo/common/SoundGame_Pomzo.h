// Pomzo's sound effects.
#pragma once

#include "engine/app/Services.h"

namespace tarvel::pomzo {

// Gives each sound effect a named call, so that the file paths stand in one place and scenes need
// not know them; all calls are static and the class cannot be constructed.
class SoundGame_Pomzo {
public:
    SoundGame_Pomzo() = delete;

    static void playSoundDestroyBall() { audio().playEffect("Pomzo/sounds_pomzo/destroyBall.wav"); }
    static void playSoundStickBall() { audio().playEffect("Pomzo/sounds_pomzo/stick.wav"); }
    static void playSoundLoseGame() { audio().playEffect("Pomzo/sounds_pomzo/lose.wav"); }
    static void playSoundWinGame() { audio().playEffect("Pomzo/sounds_pomzo/winGame.wav"); }
    static void playSoundClick() { audio().playEffect("Pomzo/sounds_pomzo/click_button.wav"); }
};

}  // namespace tarvel::pomzo
