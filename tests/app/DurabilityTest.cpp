// No progress is ever lost: not to a kill, a full disk or a read-only folder. The game is played in a child
// process. TARVEL_KILLS in the environment sets how often it is killed.

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"
#include "monkey/Monkey.h"
#include "support/AppTest.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

/// What the child has saved, kept where its parent can still read it after the kill.
struct Ledger {
    // Zero has a meaning in each field: a free entry for `name`, and no content for the two
    // hashes.
    struct Entry {
        std::size_t name;
        std::size_t completed;  // hashes of the content
        std::size_t underWay;
    };

    // Finds the entry by file name alone, so the full path given to a rename and the bare name
    // from `filesIn` lead to the same one. An unknown name takes the first free entry, which
    // limits the ledger to 64 names.
    Entry& entryOf(const fs::path& path) {
        const std::size_t name = std::hash<std::string>()(path.filename());
        Entry& entry =
            *std::ranges::find_if(entries, [&](const Entry& e) { return e.name == name || e.name == 0; });
        entry.name = name;
        return entry;
    }

    // Nothing is initialised here, because the ledger lives in an anonymous mapping, which starts
    // as zeros.
    std::array<Entry, 64> entries;
    int saves;
    bool loweredARecord;
};

// Null until the kill test maps it, and until then `__wrap_rename` only passes renames on.
Ledger* ledger = nullptr;

std::size_t hashOf(const std::optional<std::string>& content) {
    return content ? std::hash<std::string>()(*content) : 0;
}

// Matches parts of a key, so "ItemCountStarLevel7" counts through "ItemCountStar".
bool isRecord(std::string_view key) {
    return std::ranges::any_of(std::array{"HIGH_SCORE", "HEIGHT_SCORE", "HeightScore", "ItemCountStar",
                                          "ItemStage", "ItemMainLevelPack", "CurrentLevelPlay"},
                               [&](const char* part) { return key.find(part) != std::string_view::npos; });
}

/// Whether a best score, a star, a solved stage or an open pack is less in the newer file.
bool lowersARecord(const std::string& older, const std::string& newer) {
    // Unreadable or absent content counts as an empty map. With an empty older file there is
    // nothing to lower, so a first save passes.
    const ValueMap now = parsePropertyList(newer).value_or(ValueMap());
    return std::ranges::any_of(parsePropertyList(older).value_or(ValueMap()), [&](const auto& entry) {
        return isRecord(entry.first) && valueAt(now, entry.first).asInt() < entry.second.asInt();
    });
}

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& file : fs::directory_iterator(folder)) {
        // A `.new` file may be half written after a kill, so it is not compared.
        if (file.path().extension() != ".new") files[file.path().filename()] = readFile(file.path()).value();
    }
    return files;
}

class Durability : public testing::Test {
protected:
    /// A player who is some way into every game.
    Durability() {
        // This app ends with the constructor, so the parent has none running when it forks.
        drive::Driver app({.dataFolder = data.path()});
        drive::Monkey(app, 1).play(10'000);
        ValueMap stars;
        // Levels 0 to 39 have two stars and the rest none, which agrees with the current level of
        // 40.
        for (int level = 0; level < 510; ++level)
            stars[fmt::format("ItemCountStarLevel{}", level)] = level < 40 ? 2 : 0;
        saves().write("SaveCountStarLevelGame.plist", stars);
        settings().setInt("CurrentLevelPlay", 40);
    }

    /// Plays in a child process, after `prepare` has run there.
    pid_t playInChild(std::uint32_t seed, int events, const std::function<void()>& prepare = {}) {
        // The parent returns at once with the child's id, while the child never returns from here.
        // The inner block destroys its app before `_exit`, which skips the exit handlers and
        // buffered output copied from the test program.
        const pid_t child = fork();
        if (child != 0) return child;
        {
            drive::Driver app({.dataFolder = data.path(), .seed = seed});
            if (prepare) prepare();
            drive::Monkey(app, seed).play(events);
        }
        _exit(EXIT_SUCCESS);
    }

    // Waits for the child's end and gives the raw status: 0 after a successful exit, or the
    // signal's number after a kill, so it can be compared with SIGKILL directly.
    static int statusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    drive::TemporaryFolder data;
};

TEST_F(Durability, AKillLeavesTheLastCompletedSaveOrTheOneUnderWay) {
    // The mapping is shared, so what the child writes survives its death and is visible to the
    // parent.
    ledger = static_cast<Ledger*>(
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const char* asked = std::getenv("TARVEL_KILLS");
    const int kills = asked ? std::atoi(asked) : 100;
    Random random;
    int cutOff = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from what is really on disk, since the last kill may have come between
        // a rename and its entry in the ledger.
        for (const auto& [name, content] : filesIn(data.path()))
            ledger->entryOf(name).completed = hashOf(content);
        const int savesBefore = ledger->saves;
        const pid_t child = playInChild(round, 1'000'000);
        // Lets the child make a random number of saves first. A result of 0 from `waitpid` means
        // that it is still running.
        for (const int wanted = random.below(30); ledger->saves < savesBefore + wanted;) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(200);
        }
        // The extra wait, below three milliseconds, lets the kill fall at any point, also inside a
        // save.
        usleep(random.below(3000));
        kill(child, SIGKILL);
        ASSERT_EQ(statusOf(child), SIGKILL);

        for (const auto& [name, content] : filesIn(data.path())) {
            const Ledger::Entry entry = ledger->entryOf(name);
            ASSERT_TRUE(name.ends_with(".plist") && parsePropertyList(content)) << name;
            // A kill before the rename leaves the completed content. One just after it leaves the
            // content under way, which the child had no time to mark as completed.
            ASSERT_THAT(hashOf(content), testing::AnyOf(entry.completed, entry.underWay)) << name;
            // A leftover `.new` file shows that the kill interrupted a save, so each one removed
            // is counted.
            cutOff += fs::remove(fs::path(data.path()) / (name + ".new"));
        }
        ASSERT_FALSE(ledger->loweredARecord);
    }
    fmt::print("{} kills among {} saves, {} of them in the middle of one\n", kills, ledger->saves, cutOff);
}

TEST_F(Durability, AFullDiskLosesNothing) {
    const Files before = filesIn(data.path());
    // Writing past 40 bytes now fails as on a full disk. The signal has to be ignored, or its
    // default action would end the child. Both settings apply to the child alone.
    const auto allowOnlyAFewBytes = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40, 40};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_EQ(statusOf(playInChild(2, 10'000, allowOnlyAFewBytes)), 0);
    EXPECT_EQ(filesIn(data.path()), before);
}

TEST_F(Durability, AReadOnlyFolderLosesNothing) {
    const Files before = filesIn(data.path());
    fs::permissions(data.path(), fs::perms{0555});
    const auto obeyPermissions = [] {
        // Root would write anywhere.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Keeps only the right to read everything, and so drops the one that overrides write
        // permission. Version 3 of the call takes two structures, one for each 32-bit half of the
        // set.
        __user_cap_data_struct mayOnlyRead[2] = {{1 << CAP_DAC_READ_SEARCH, 1 << CAP_DAC_READ_SEARCH, 0}};
        if (geteuid() == 0) syscall(SYS_capset, &header, mayOnlyRead);
    };
    EXPECT_EQ(statusOf(playInChild(2, 10'000, obeyPermissions)), 0);
    // Deleting the files in the folder needs write permission again.
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_EQ(filesIn(data.path()), before);
}

}  // namespace
}  // namespace tarvel

// The linker sends the app's renames through here, and each of them completes a save.
extern "C" int __real_rename(const char* from, const char* to);
// Notes the new content before the real rename and marks it completed only after success, so a
// kill between any two steps leaves an entry that explains the file. Both files must be read
// first, because the rename replaces one and removes the other's name. A failed rename keeps
// `completed` but still counts in `saves`.
extern "C" int __wrap_rename(const char* from, const char* to) {
    using namespace tarvel;
    if (!ledger) return __real_rename(from, to);
    Ledger::Entry& entry = ledger->entryOf(to);
    const auto content = readFile(from);
    ledger->loweredARecord |= lowersARecord(readFile(to).value_or(""), content.value_or(""));
    entry.underWay = hashOf(content);
    const int result = __real_rename(from, to);
    if (result == 0) entry.completed = entry.underWay;
    ++ledger->saves;
    return result;
}
