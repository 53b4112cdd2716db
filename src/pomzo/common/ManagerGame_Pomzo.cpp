/*
 * Holds the mode switches and moves progress between memory and storage. Each StarFile maps one
 * mode's star list to a stored property map with one key per level, while the settings keep the
 * first-start mark and the classic level reached. Saving one result writes the whole list, so
 * callers load the list first and hand it back with the change. The level reached can be worked
 * out again from the stars.
 */
#include "pomzo/common/ManagerGame_Pomzo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/app/Services.h"
#include "shell/hub/SharedKeys.h"
#include "shell/play/Scores.h"

namespace tarvel::pomzo {

namespace {

constexpr const char* kFirstStartKey = "IsStartInitialGame";
constexpr int kFirstStartDone = 12;
constexpr const char* kCurrentLevelKey = "CurrentLevelPlay";
constexpr const char* kGoalTable = "Pomzo/DataGoalStarLevel.plist";

struct StarFile {
    const char* name;
    const char* keyPrefix;
    int levelCount;

    // Levels count from 0, so classic level 3 has the key "ItemCountStarLevel3".
    std::string key(int level) const { return fmt::format("{}{}", keyPrefix, level); }

    int load(int level) const { return valueAt(saves().read(name), key(level)).asInt(); }

    std::vector<int> loadAll() const {
        const ValueMap stored = saves().read(name);
        std::vector<int> stars(levelCount);
        for (int level = 0; level < levelCount; ++level) stars[level] = valueAt(stored, key(level)).asInt();
        return stars;
    }

    void saveAll(const std::vector<int>& stars) const {
        // Starts from an empty map, so the file afterwards holds just these keys. The list needs
        // an entry for each level, which save ensures by resizing.
        ValueMap stored;
        for (int level = 0; level < levelCount; ++level) stored[key(level)] = stars[level];
        saves().write(name, stored);
    }

    void save(std::vector<int> stars, int level, int count) const {
        stars.resize(levelCount);
        // A level outside the mode changes no entry, but the list is still written.
        if (level >= 0 && level < levelCount) stars[level] = count;
        saveAll(stars);
    }
};

constexpr StarFile kClassicStars{"SaveCountStarLevelGame.plist", "ItemCountStarLevel", kClassicLevelCount};
constexpr StarFile kActionStars{"SaveCountStarsActionPuzzle.plist", "ItemCountStarActionPuzzle",
                                kActionLevelCount};

}  // namespace

void ManagerGame_Pomzo::resetTypeGame() {
    isPuzzleGame = isArcadeGame = isActionPuzzle = false;
}

void ManagerGame_Pomzo::chooseMode(bool& flag) {
    // The reset must come first, because flag refers to one of the variables that it clears.
    resetTypeGame();
    flag = true;
}

void ManagerGame_Pomzo::forget() {
    resetTypeGame();
    isFinishedGame = isStartGamePuzzleFromLevel = false;
    countFinishedLevelPlay = mLevelGamePlay = 0;
    mLevelActionPuzzle = kNoActionLevel;
}

void ManagerGame_Pomzo::prepareFirstStart() {
    if (settings().getInt(kFirstStartKey) == kFirstStartDone) return;
    resetCountStarAllLevel();
    // The mark is stored last, so a start that breaks off halfway is repeated, which keeps the
    // stars already there.
    settings().storeInt(kFirstStartKey, kFirstStartDone);
}

void ManagerGame_Pomzo::resetCountStarAllLevel() {
    const std::vector<int> classic = kClassicStars.loadAll();
    // Writing back what was just read fills in the missing levels as 0.
    kClassicStars.saveAll(classic);
    kActionStars.saveAll(kActionStars.loadAll());
    settings().storeInt(kCurrentLevelKey, levelAfterLastWon(classic));
}

std::vector<int> ManagerGame_Pomzo::loadArrCountStarLevel() {
    return kClassicStars.loadAll();
}

int ManagerGame_Pomzo::loadCountStarWithLevel(int level) {
    return kClassicStars.load(level);
}

void ManagerGame_Pomzo::saveCountStarWithLevel(std::vector<int> stars, int level, int count) {
    kClassicStars.save(std::move(stars), level, count);
}

std::vector<int> ManagerGame_Pomzo::loadCountStarLevelActionPuzzle() {
    return kActionStars.loadAll();
}

int ManagerGame_Pomzo::loadCountStarWithLevelActionPuzzle(int level) {
    return kActionStars.load(level);
}

void ManagerGame_Pomzo::saveCountStarActionPuzzleWithLevel(std::vector<int> stars, int level, int count) {
    kActionStars.save(std::move(stars), level, count);
}

StarGoals ManagerGame_Pomzo::loadGoalStarWithLevel(int level) {
    // A table that cannot be read counts as an empty one. The keys use the level counted from 0,
    // as in "Level_4_GoalStar_3".
    const ValueMap table = assets().readPropertyList(kGoalTable).value_or(ValueMap());
    const auto goal = [&](int stars) {
        return valueAt(table, fmt::format("Level_{}_GoalStar_{}", level, stars)).asInt();
    };
    return {.threeStars = goal(3), .twoStars = goal(2)};
}

int ManagerGame_Pomzo::levelAfterLastWon(const std::vector<int>& stars) {
    // Searches from the back. For {3, 0, 1, 0} it stops at index 2 and the distance to rend is 3,
    // the level after it. With no stars the result is 0, and with the last level won it is the
    // size of the list.
    const auto last = std::find_if(stars.rbegin(), stars.rend(), [](int count) { return count > 0; });
    return static_cast<int>(stars.rend() - last);
}

int ManagerGame_Pomzo::currentLevelPlay() {
    return settings().getInt(kCurrentLevelKey);
}

void ManagerGame_Pomzo::openLevelAfter(int wonLevel) {
    // The key moves forward only: with 5 stored, winning level 2 changes nothing and winning level
    // 5 stores 6.
    if (wonLevel >= currentLevelPlay()) settings().storeInt(kCurrentLevelKey, wonLevel + 1);
}

int ManagerGame_Pomzo::bestSurvivalScore() {
    return settings().getInt(kPomzoBestScoreKey);
}

void ManagerGame_Pomzo::submitSurvivalScore(int score) {
    submitBestScore(kPomzoBestScoreKey, score);
}

}  // namespace tarvel::pomzo
