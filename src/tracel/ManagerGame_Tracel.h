// Everything of Tracel that outlives a screen: the player's progress and hints, which are stored, and what
// the screens hand to one another, which is not. Packs and stages count from 0.
#pragma once

#include <vector>

#include "tracel/rules/AdCadence.h"

namespace tarvel::tracel {

class ManagerGame_Tracel {
public:
    ManagerGame_Tracel() = delete;

    static inline int mLevelPackCurrentPlay = 0;
    static inline int mStageCurrentPlay = 0;
    /// A play screen has been made since the level select or the title menu last was.
    static inline bool mIsPlayingGame = false;
    /// The next play screen is the restart after a video, and asks whether the video was watched.
    static inline bool mIsWatchRewardVideo = false;
    static inline AdCadence adCadence;

    /// At least one entry for each pack; above 0 means open. A file that is absent or short is completed from
    /// the solved stages.
    static std::vector<int> loadValueLevelPackLockAndUnlock();
    /// Does nothing for the pack after the last.
    static void saveInfoLevelPackUnlock(int pack);

    /// At least one entry for each pack: its solved stages, as stored. A file that is absent or short is
    /// completed.
    static std::vector<int> loadStageCurrentPlayInLevelPack();
    /// Says whether this raised the pack's count.
    static bool saveStageCurrentPlayLevelPack(int pack, int stage);

    /// A stored count of solved stages, brought within what a pack can hold.
    static int plausibleCount(int stored);

    /// Stores all that follows from solving the current stage.
    static void recordCurrentStageSolved();
    static bool isLastStageOfPack();

    /// Gives a new player the first hints, and counts what was solved before there was a total. Each happens
    /// once for an installation.
    static void runFirstRunStep();

    static int hintCount();
    static void saveHintCount(int count);
    /// Returns the new count.
    static int grantHint();
};

}  // namespace tarvel::tracel
