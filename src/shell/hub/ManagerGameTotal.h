// Loads the sheets and sounds of the game that is about to open, and sends the leaderboard message. No game
// loads a sheet itself.
#pragma once

namespace tarvel {

class ManagerGameTotal {
public:
    static void loadImageSound_Tracel();
    static void loadImageSound_Pomzo();
    static void loadImageSound_Zirna();
    static void loadImageSound_Fusa();
    static void loadImageSound_Dubbla();

    /// Undoes all five loaders. The hub's own sheet stays.
    static void unLoadImageSoundTotalGame();

    static void submitShowHighScoreTotalGame();
};

}  // namespace tarvel
