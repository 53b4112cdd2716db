/*
 * Exercises the layers that keep data on disk, from the text of a property list up to the
 * settings. The first tests turn values into text and back in memory and feed the parser broken
 * input. The Saves tests then damage real files or cut a write short, and read the result back
 * from disk. The last test pins the random numbers to a fixed sequence, on which seeded tests
 * elsewhere depend.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"

namespace tarvel {
namespace {

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE plist>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(PropertyList, WhatIsWrittenReadsBack) {
    // Each entry is easily lost in XML: INT_MIN has to be written as a subtraction because
    // 2147483648 is no int, markup characters need escaping even in a key, a raw "\r\n" would be
    // read back as "\n", and a lone blank looks like layout.
    const ValueMap root{{"int", -2147483647 - 1},
                        {"real", 0.1},
                        {"flags", ValueList{true, false}},
                        {"<&>", "a < b && \"ü\"\r\n"},
                        {"blank", " "},
                        {"nested", ValueMap{{"list", ValueList{}}, {"map", ValueMap{}}, {"", ""}}}};
    EXPECT_EQ(parsePropertyList(formatPropertyList(root)), root);
}

TEST(PropertyList, NumbersOutOfRangeAreClampedAndTextsConvert) {
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1 instead of the largest int.
    const Value root = parsePropertyList(plist("<key>big</key><integer>4294967297</integer>"
                                               "<key>text</key><string>-12</string>"
                                               "<key>spaced</key><real> 2.5\n</real>"))
                           .value();
    EXPECT_EQ(root["big"].asInt(), 2147483647);
    EXPECT_EQ(root["text"].asInt(), -12);
    EXPECT_EQ(root["spaced"].asFloat(), 2.5f);
    // A missing key yields a value that can itself be indexed, so a lookup through several levels
    // needs no checks on the way.
    EXPECT_EQ(root["absent"]["deeper"].asInt(), 0);
}

TEST(PropertyList, WhatIsMalformedIsRefused) {
    // The explicit length keeps the bytes after the NUL in the second case. The cut at 80
    // characters falls just after the "<i" of the integer tag. The last two cases close all their
    // tags and are refused for their extreme nesting or their repeated key.
    const std::string cases[] = {
        "",
        std::string("\0\xff\xfe", 3),
        "<plist><array/></plist>",
        plist("<key>a</key><integer>1</integer>").substr(0, 80),
        plist("<key>a</key>"),
        plist("<integer>1</integer><integer>1</integer>"),
        plist("<key>a</key><integer>1x</integer>"),
        plist("<key>a</key><real>nan</real>"),
        plist("<key>a</key><thing/>"),
        plist("<key>a</key>" + repeated("<array>", 100'000) + repeated("</array>", 100'000)),
        plist(repeated("<key>a</key><true/>", 300'000)),
    };
    // The message is cut short because the largest inputs run to megabytes.
    for (const std::string& text : cases) EXPECT_FALSE(parsePropertyList(text)) << text.substr(0, 120);
}

using Saves = EngineTest;

TEST_F(Saves, ADamagedFileReadsAsEmptyAndIsKept) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(saves().pathOf("game.plist")) << "<plist><dict><key>sco";
    EXPECT_THAT(saves().read("game.plist"), testing::IsEmpty());
    EXPECT_TRUE(saves().write("game.plist", {{"score", 1}}));
    EXPECT_EQ(valueAt(saves().read("game.plist"), "score"), 1);
    EXPECT_EQ(readFile(saves().pathOf("game.plist.damaged")), "<plist><dict><key>sco");

    // With a second damaged file, the newest takes the plain ".damaged" name and the older one
    // moves on to ".damaged.1".
    std::ofstream(saves().pathOf("game.plist")) << "again";
    saves().read("game.plist");
    EXPECT_EQ(readFile(saves().pathOf("game.plist.damaged")), "again");
    EXPECT_EQ(readFile(saves().pathOf("game.plist.damaged.1")), "<plist><dict><key>sco");
}

TEST_F(Saves, AWriteThatIsCutOffLeavesThePreviousFileAndIsTriedAgain) {
    settings().setInt("best", 7);
    settings().flush();

    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to 1000 bytes. An unprivileged process could not raise a lowered
    // hard limit again.
    const rlimit tiny{1000, usual.rlim_max};
    settings().setInt("best", 8);
    // The key alone is 2000 characters long, so the file cannot fit within the limit.
    settings().setFloat(std::string(2000, 'k'), -900.25f);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tiny);
    settings().flush();
    // The limit covers all files the process writes, so it is lifted before any check reports.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*settings.plist[^\n]*\n"));
    // A fresh Settings reads from disk, where the 7 must have survived. The single directory entry
    // shows that no partial file stays behind.
    EXPECT_EQ(Settings(saves()).getInt("best"), 7);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);

    // Nothing is set again here, so the values that failed to be written must still be waiting.
    engine.enterBackground();
    EXPECT_EQ(Settings(saves()).getInt("best"), 8);
    EXPECT_EQ(Settings(saves()).getFloat(std::string(2000, 'k')), -900.25f);
}

TEST(Random, ADrawIsTheTwistersWordShiftedRightByOne) {
    // 5489 is the default seed of std::mt19937. The shift leaves 31 bits, which fit a non-negative
    // int: the second word gives 290934651, and below(1000) turns that into 651.
    Random random(5489);
    EXPECT_EQ(random.draw(), 3499211612u >> 1);
    EXPECT_EQ(random.below(1000), (581869302u >> 1) % 1000);
}

}  // namespace
}  // namespace tarvel
