// The one sound switch behind the hub's and the games' sound buttons. It sets the effect and the music volume
// together, and lasts as long as the process.
#pragma once

namespace tarvel {

class PushButton;

class SoundSwitch {
public:
    /// Whether the effect volume is not 0.
    static bool isOn();
    /// Both volumes to 1, or to 0.
    static void set(bool on);

    /// Makes the button a toggle that shows state 1 for on and state 2 for off, and brings the volumes in
    /// line.
    static void attach(PushButton& button);
    /// Switches over and shows it on the button.
    static void toggle(PushButton& button);
};

}  // namespace tarvel
