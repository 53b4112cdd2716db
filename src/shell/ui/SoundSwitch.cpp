/*
 * Keeps no state of its own: the effect volume is read back as the switch, and switchTo sets both
 * volumes before it picks the button's picture.
 */
#include "shell/ui/SoundSwitch.h"

#include "engine/app/Services.h"
#include "shell/ui/PushButton.h"

namespace tarvel {
namespace {

void switchTo(bool on, PushButton& button) {
    SoundSwitch::set(on);
    on ? button.setState1() : button.setState2();
}

}  // namespace

bool SoundSwitch::isOn() {
    return audio().effectVolume() != 0;
}

void SoundSwitch::set(bool on) {
    audio().setEffectVolume(on ? 1 : 0);
    audio().setMusicVolume(on ? 1 : 0);
}

void SoundSwitch::attach(PushButton& button) {
    // From here on a press leaves the picture alone.
    button.enableToggleButton();
    switchTo(isOn(), button);
}

void SoundSwitch::toggle(PushButton& button) {
    switchTo(!isOn(), button);
}

}  // namespace tarvel
