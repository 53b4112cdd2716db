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
    int freshFirstPack;
    int freshOtherPacks;

    std::string keyOf(int pack) const { return fmt::format("{}{}", keyPrefix, pack); }

    bool save(const std::vector<int>& values) const {
        ValueMap content;
        for (int pack = 0; pack < kPackCount; ++pack) content[keyOf(pack)] = values[pack];
        return saves().write(name, content);
    }

    std::vector<int> load() const {
        const ValueMap content = saves().read(name);
        const int stored = static_cast<int>(content.size());

        std::vector<int> values;
        for (int pack = 0; pack < std::max(stored, kPackCount); ++pack) {
            const Value& value = valueAt(content, keyOf(pack));
            const bool isFresh = pack >= stored && value.isNone();
            values.push_back(isFresh ? (pack == 0 ? freshFirstPack : freshOtherPacks) : value.asInt());
        }
        if (stored < kPackCount) save(values);
        return values;
    }
};

constexpr PackFile kLockFile{"SaveInfoLevelPack.plist", "ItemMainLevelPack_", kOpen, kLocked};
constexpr PackFile kSolvedFile{"SaveInfoStageInLevel.plist", "ItemStageCurrentPlay_", 0, 0};

int plusOne(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

std::vector<int> ManagerGame_Tracel::loadValueLevelPackLockAndUnlock() {
    return kLockFile.load();
}

void ManagerGame_Tracel::saveInfoLevelPackUnlock(int pack) {
    if (pack >= kPackCount) return;
    std::vector<int> states = kLockFile.load();
    if (states[pack] >= kOpen) return;
    states[pack] = kOpen;
    kLockFile.save(states);
}

std::vector<int> ManagerGame_Tracel::loadStageCurrentPlayInLevelPack() {
    return kSolvedFile.load();
}

bool ManagerGame_Tracel::saveStageCurrentPlayLevelPack(int pack, int stage) {
    std::vector<int> counts = kSolvedFile.load();
    if (counts[pack] > stage) return false;
    counts[pack] = stage + 1;
    return kSolvedFile.save(counts);
}

int ManagerGame_Tracel::plausibleCount(int stored) {
    return std::clamp(stored, 0, kStagesPerPack);
}

void ManagerGame_Tracel::recordCurrentStageSolved() {
    const int pack = mLevelPackCurrentPlay;
    if (saveStageCurrentPlayLevelPack(pack, mStageCurrentPlay)) {
        settings().setInt(kSolvedTotalKey, plusOne(settings().getInt(kSolvedTotalKey)));
    }
    if (isLastStageOfPack()) saveInfoLevelPackUnlock(pack + 1);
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
        for (const int count : kSolvedFile.load()) total += plausibleCount(count);
        settings().setInt(kSolvedTotalKey, total);
    }
    settings().flush();
}

int ManagerGame_Tracel::hintCount() {
    return settings().getInt(kHintCountKey);
}

void ManagerGame_Tracel::saveHintCount(int count) {
    settings().setInt(kHintCountKey, count);
    settings().flush();
}

int ManagerGame_Tracel::grantHint() {
    saveHintCount(plusOne(hintCount()));
    return hintCount();
}

}  // namespace tarvel::tracel
