// The state that Pomzo's screens share while the app runs, and the progress that it keeps between runs.
// Levels are counted from 0.
#pragma once

#include <vector>

#include "pomzo/action/rules/ActionLevel.h"
#include "pomzo/rules/ClassicBoard.h"

namespace tarvel::pomzo {

inline constexpr int kClassicLevelCount = 510;

class ManagerGame_Pomzo {
public:
    ManagerGame_Pomzo() = delete;

    // The mode: classic, survival or action puzzle. At most one is set.
    static inline bool isPuzzleGame = false;
    static inline bool isArcadeGame = false;
    static inline bool isActionPuzzle = false;

    /// While it is set a play scene takes no input and moves no shot.
    static inline bool isFinishedGame = false;
    /// The first level played after a level select was opened brings an advertisement.
    static inline bool isStartGamePuzzleFromLevel = false;
    /// Wins towards the next advertisement.
    static inline int countFinishedLevelPlay = 0;

    static constexpr int kNoActionLevel = kActionLevelCount + 1;
    static inline int mLevelGamePlay = 0;
    static inline int mLevelActionPuzzle = kNoActionLevel;

    static void resetTypeGame();
    /// Sets one of the three mode flags and clears the others.
    static void chooseMode(bool& flag);
    /// Puts all of the above back to what a new process starts with.
    static void forget();

    /// Runs resetCountStarAllLevel once for each installation.
    static void prepareFirstStart();
    /// Writes both star files in full and sets the level reached. Lost settings look like a first start too,
    /// so stars that are there are kept, and the level follows from them.
    static void resetCountStarAllLevel();

    // Stars. The lists hold one entry for each level of the mode; what is missing reads as 0.
    static std::vector<int> loadArrCountStarLevel();
    static int loadCountStarWithLevel(int level);
    static void saveCountStarWithLevel(std::vector<int> stars, int level, int count);
    static std::vector<int> loadCountStarLevelActionPuzzle();
    static int loadCountStarWithLevelActionPuzzle(int level);
    static void saveCountStarActionPuzzleWithLevel(std::vector<int> stars, int level, int count);

    static StarGoals loadGoalStarWithLevel(int level);

    /// The classic level after the highest one won, as stored.
    static int currentLevelPlay();
    /// The same, as the stars tell it.
    static int levelAfterLastWon(const std::vector<int>& stars);
    static void openLevelAfter(int wonLevel);

    static int bestSurvivalScore();
    /// Stores the score if it is the best so far.
    static void submitSurvivalScore(int score);
};

}  // namespace tarvel::pomzo
