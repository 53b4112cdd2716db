/*
 * Runs the oven on small contents and checks what it bakes again, deletes, or refuses. The tests
 * bake several times over one folder and change the sources, the assets or the version in between,
 * so the order of their steps is what they test. Pictures come from one-pixel drawings, levels
 * from a small converter defined here, and the failure test hands its jobs to the oven directly.
 */
#include "BakeTest.h"
#include "bake/levels/LevelSet.h"
#include "engine/storage/PropertyList.h"

namespace tarvel::bake {
namespace {

// The first word of a line names the file and the last is its count: "Dubbla/one 12" becomes
// Dubbla/one.plist with count 12.
std::vector<LevelFile> convertCounts(const fs::path& folder) {
    std::vector<LevelFile> levels;
    for (const SourceLine& line : readLines(folder / "counts.txt")) {
        levels.push_back({line.words().front() + ".plist", {{"count", line.integer(line.words().back())}}});
    }
    return levels;
}

// Nothing refers to this object again: constructing it is enough for bake({"dubbla"}) to use the
// converter.
const LevelSet kCounts("dubbla", convertCounts);

class Baking : public BakeTest {
protected:
    // The fill is an expression, so it may be a colour or the name of a variable such as `ink`.
    void writePicture(const std::string& game, const std::string& name, const std::string& fill = "#f00") {
        writeArt(game + "/" + name + ".svg", "<svg t:file='" + name +
                                                 ".png' width='1' height='1'>"
                                                 "<rect width='1' height='1' t:fill='" +
                                                 fill + "'/></svg>");
    }
};

TEST_F(Baking, BakesAgainOnlyWhatHasChanged) {
    // The palette yields no asset of its own, so the first bake counts the two pictures alone.
    writeArt("kit/palette.svg", "", "ink = #f00");
    writePicture("zirna", "plain");
    writePicture("zirna", "inked", "ink");
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(bake(), 0);

    // Only "inked" uses the variable, so an edit to the shared file must rebuild that picture and
    // leave "plain" as it is.
    writeArt("kit/palette.svg", "", "ink = #00f");
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(decode("inked.png").at(0, 0).b, 255);

    // A missing asset is baked again though its source is unchanged, and a new version bakes
    // everything again.
    fs::remove(asset("plain.png"));
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(bake({"zirna"}, "another baker"), 2);
}

TEST_F(Baking, RemovesStaleAssetsOfTheGamesThatItBakes) {
    writePicture("zirna", "gem");
    writePicture("zirna", "moved");
    writePicture("fusa", "die");
    bake({"zirna", "fusa"});

    fs::remove(root / "content/art/zirna/gem.svg");
    // The picture changes games but keeps its asset name. After "fusa" has baked moved.png, the
    // bake of "zirna" must delete gem.png but not moved.png, although it made that one earlier.
    fs::rename(root / "content/art/zirna/moved.svg", root / "content/art/fusa/moved.svg");
    bake({"fusa"});
    bake({"zirna"});
    EXPECT_FALSE(fs::exists(asset("gem.png")));
    EXPECT_TRUE(fs::exists(asset("moved.png")));
    EXPECT_TRUE(fs::exists(asset("die.png")));
}

TEST_F(Baking, AnEditThatIsTakenBackAfterAFailedBakeDoesNotSurvive) {
    const Oven oven{asset(""), root / "ledger"};
    const Job broken{
        "source", {"b"}, "", []() -> std::vector<std::string> { throw BakeError("source", "broken"); }};
    oven.bake({{"zirna", {readyJob("source", "a", "old")}}});
    // The job for "a" may write "new" before the other job throws. If the ledger then still
    // vouched for "old", the third bake would find nothing to do and leave "new" in place.
    EXPECT_THROW(oven.bake({{"zirna", {readyJob("source", "a", "new"), broken}}}), BakeError);
    oven.bake({{"zirna", {readyJob("source", "a", "old")}}});
    EXPECT_EQ(readSource(asset("a")), "old");
}

TEST_F(Baking, ALevelSetBecomesPropertyListsOrNamesTheFaultyLine) {
    // Windows line ends, blank lines and comments, even after the data, must not disturb the
    // conversion.
    write("levels/dubbla/counts.txt", "// name, count\r\n\r\nDubbla/one 12  // the first\r\n");
    bake({"dubbla"});
    EXPECT_EQ(parsePropertyList(readSource(asset("Dubbla/one.plist"))), (ValueMap{{"count", 12}}));

    write("levels/dubbla/counts.txt", "// name, count\n\none 12x\n");
    EXPECT_THAT([&] { bake({"dubbla"}); }, FailsWith("counts.txt:3:", "'12x'"));
}

}  // namespace
}  // namespace tarvel::bake
