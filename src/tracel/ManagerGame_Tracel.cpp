/*
 * Keeps the player's progress in two save files, one of open packs and one of solved stages, and
 * the hints and totals in the settings. Both files go through PackFile, whose load also fills in
 * what a short file lacks and writes it back. The lock file is filled in from the solved counts,
 * so those can restore it, but not the other way round. A solved stage is stored by
 * recordCurrentStageSolved, which takes pack and stage from the static fields, so these must be
 * set first.
 */
#include "tracel/ManagerGame_Tracel.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/app/Services.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {
namespace {

constexpr const char* kHintCountKey = "savecounthintgame";
constexpr const char* kSolvedTotalKey = "keyhighscorelevel";
constexpr const char* kHighestPackKey = "keysavehighlevelpack";

constexpr int kFirstHints = 25;
constexpr int kOpen = 1;
constexpr int kLocked = -1;

/// A setting that holds `done` once something has happened.
struct Milestone {
    const char* key;
    int done;

    /// True the first time only.
    bool pass() const {
        if (settings().getInt(key) == done) return false;
        settings().setInt(key, done);
        return true;
    }
};

constexpr Milestone kFirstHintsGiven{"isfirtplaygame", 9};
constexpr Milestone kSolvedTotalCounted{"ISHAVEUPDATE", 8};

/// A save file of one number for each pack.
struct PackFile {
    const char* name;
    const char* keyPrefix;

    std::string keyOf(int pack) const { return fmt::format("{}{}", keyPrefix, pack); }

    bool save(const std::vector<int>& values) const {
        ValueMap content;
        // The vector must hold at least kPackCount values, as those from load do.
        for (int pack = 0; pack < kPackCount; ++pack) content[keyOf(pack)] = values[pack];
        return saves().write(name, content);
    }

    /// `fresh` gives the value of a pack that the file stops short of.
    std::vector<int> load(int (*fresh)(int pack)) const {
        const ValueMap content = saves().read(name);
        const int stored = static_cast<int>(content.size());

        std::vector<int> values;
        for (int pack = 0; pack < std::max(stored, kPackCount); ++pack) {
            const Value& value = valueAt(content, keyOf(pack));
            // With 3 entries in the file, packs 0 to 2 take what is stored, while a pack from 3 on
            // whose key is missing gets the fresh value.
            values.push_back(pack >= stored && value.isNone() ? fresh(pack) : value.asInt());
        }
        if (stored < kPackCount) save(values);
        return values;
    }
};

constexpr PackFile kLockFile{"SaveInfoLevelPack.plist", "ItemMainLevelPack_"};
constexpr PackFile kSolvedFile{"SaveInfoStageInLevel.plist", "ItemStageCurrentPlay_"};

int plusOne(int count) {
    // Stays at the largest int, since adding 1 there would overflow.
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

std::vector<int> ManagerGame_Tracel::loadValueLevelPackLockAndUnlock() {
    // Should the file be lost, the packs that were earned open again.
    return kLockFile.load([](int pack) {
        // The first pack depends on no other, and testing for it first keeps pack - 1 from falling
        // below 0.
        return pack == 0 || loadStageCurrentPlayInLevelPack()[pack - 1] >= kStagesPerPack ? kOpen : kLocked;
    });
}

void ManagerGame_Tracel::saveInfoLevelPackUnlock(int pack) {
    if (pack >= kPackCount) return;
    std::vector<int> states = loadValueLevelPackLockAndUnlock();
    if (states[pack] >= kOpen) return;
    states[pack] = kOpen;
    kLockFile.save(states);
}

std::vector<int> ManagerGame_Tracel::loadStageCurrentPlayInLevelPack() {
    return kSolvedFile.load([](int) { return 0; });
}

bool ManagerGame_Tracel::saveStageCurrentPlayLevelPack(int pack, int stage) {
    std::vector<int> counts = loadStageCurrentPlayInLevelPack();
    // A count of 5 means that stages 0 to 4 are solved: solving 4 again changes nothing, solving 5
    // raises it to 6.
    if (counts[pack] > stage) return false;
    counts[pack] = stage + 1;
    return kSolvedFile.save(counts);
}

int ManagerGame_Tracel::plausibleCount(int stored) {
    return std::clamp(stored, 0, kStagesPerPack);
}

void ManagerGame_Tracel::recordCurrentStageSolved() {
    const int pack = mLevelPackCurrentPlay;
    // The lock goes first, so that being killed in between never leaves a finished pack before a locked one.
    if (isLastStageOfPack()) saveInfoLevelPackUnlock(pack + 1);
    // A replayed stage gives false here, and so is not added to the total twice.
    if (saveStageCurrentPlayLevelPack(pack, mStageCurrentPlay)) {
        settings().setInt(kSolvedTotalKey, plusOne(settings().getInt(kSolvedTotalKey)));
    }
    // The key counts packs from 1: a stage solved in pack 2 raises a stored 2 to 3, and a stored 3
    // stays.
    if (settings().getInt(kHighestPackKey) <= pack) settings().setInt(kHighestPackKey, pack + 1);
    settings().flush();
}

bool ManagerGame_Tracel::isLastStageOfPack() {
    return mStageCurrentPlay >= kStagesPerPack - 1;
}

void ManagerGame_Tracel::runFirstRunStep() {
    if (kFirstHintsGiven.pass()) settings().setInt(kHintCountKey, kFirstHints);
    if (kSolvedTotalCounted.pass()) {
        int total = 0;
        // A stored count of -4, say, adds 0 rather than lowering the total.
        for (const int count : loadStageCurrentPlayInLevelPack()) total += plausibleCount(count);
        settings().setInt(kSolvedTotalKey, total);
    }
    settings().flush();
}

int ManagerGame_Tracel::hintCount() {
    return settings().getInt(kHintCountKey);
}

void ManagerGame_Tracel::saveHintCount(int count) {
    settings().storeInt(kHintCountKey, count);
}

int ManagerGame_Tracel::grantHint() {
    saveHintCount(plusOne(hintCount()));
    return hintCount();
}

}  // namespace tarvel::tracel
