/*
 * Runs the jobs whose ledger entries or output files are out of date and deletes what the given
 * games have stopped making. A bake checks the paths first, then works with two copies of the
 * ledger: `before` tells what can be relied on in the asset folder, `after` what will be there at
 * the end. The ledger is written ahead of the jobs with the due assets marked, and again after the
 * deletions, so an interrupted bake does that work again. Entries and files of games outside the
 * given list are left alone.
 */
#include "bake/Oven.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>

namespace tarvel::bake {
namespace {

// The comparison with the normal form refuses "a/../b", which shortens to "b". "../b" is normal
// already, so its first part is tested too. An empty path has no filename and fails before
// `begin()` is read.
bool staysInside(const fs::path& path) {
    return path.is_relative() && path.has_filename() && path == path.lexically_normal() &&
           *path.begin() != "..";
}

void checkPaths(const JobsByGame& games) {
    // Shared by all the games, since they bake into one asset root.
    std::map<std::string, std::string> makers;
    for (const auto& [game, jobs] : games) {
        for (const Job& job : jobs) {
            for (const std::string& path : job.paths) {
                if (!staysInside(path)) {
                    throw BakeError(job.place, fmt::format("'{}' is not a path below the asset root", path));
                }
                if (const auto [maker, isNew] = makers.emplace(path, job.place); !isNew) {
                    throw BakeError(job.place, fmt::format("'{}' is also made by {}", path, maker->second));
                }
            }
        }
    }
}

void runAll(const std::vector<const Job*>& jobs, const fs::path& assets, int threads) {
    // The workers share this counter. Each `next++` hands out another index, so no two workers run
    // the same job.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = *jobs[index];
            // `make` must return at least one content for each path, in the order of `paths`.
            const std::vector<std::string> contents = job.make();
            for (std::size_t i = 0; i < job.paths.size(); ++i)
                writeOutput(assets / job.paths[i], contents[i]);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    // `get` rethrows what a job threw. The remaining futures then wait in their destructors, so
    // the other workers finish before the error leaves this function.
    for (auto& worker : workers) worker.get();
}

// The ledger has a line "<asset path>\t<game>\t<fingerprint>" for each asset.
struct Entry {
    std::string game;
    std::string fingerprint;
    bool operator==(const Entry&) const = default;
};
using Ledger = std::map<std::string, Entry>;

// A missing file gives an empty ledger, which makes all jobs due.
Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream stream(file);
    std::string path;
    for (Entry entry; std::getline(stream, path, '\t') && std::getline(stream, entry.game, '\t') &&
                      std::getline(stream, entry.fingerprint);) {
        // The bake deletes files by these paths, so one that leads outside the asset folder is
        // dropped.
        if (staysInside(path)) ledger[path] = entry;
    }
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, entry] : ledger)
        text += fmt::format("{}\t{}\t{}\n", path, entry.game, entry.fingerprint);
    writeOutput(file, text);
}

}  // namespace

int Oven::bake(const JobsByGame& games) const {
    checkPaths(games);
    Ledger before = readLedger(ledger);
    Ledger after = before;
    // The loop below puts back what the games still make. What stays missing is deleted at the
    // end.
    std::erase_if(after, [&](const auto& item) { return games.contains(item.second.game); });

    std::vector<const Job*> due;
    for (const auto& [game, jobs] : games) {
        for (const Job& job : jobs) {
            const Entry entry{game, fmt::format("{:x}", std::hash<std::string>{}(version + job.ingredients))};
            const auto isFresh = [&](const auto& path) {
                // For an unknown path `before[path]` adds an empty entry, which equals no real
                // one. The file is looked for as well, so an asset deleted by hand is baked again.
                return before[path] == entry && fs::exists(assets / path);
            };
            for (const std::string& path : job.paths) after[path] = entry;
            if (std::ranges::all_of(job.paths, isFresh)) continue;
            due.push_back(&job);
            // A fingerprint is hexadecimal, so this word can't match one. All of the job's paths
            // are marked, even when just one was stale.
            for (const std::string& path : job.paths) before[path] = {game, "unfinished"};
        }
    }

    // Should a job fail, the ledger must not vouch for what the others have overwritten by then.
    if (!due.empty()) writeLedger(ledger, before);
    runAll(due, assets, threads);
    // Reached only when all due jobs have succeeded, so a failed bake deletes nothing.
    for (const auto& [path, entry] : before) {
        if (!after.contains(path)) fs::remove(assets / path);
    }
    if (after != before) writeLedger(ledger, after);
    return static_cast<int>(due.size());
}

}  // namespace tarvel::bake
