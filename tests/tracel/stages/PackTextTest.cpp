/*
 * Checks the text form of a stage pack from both ends: text parsed into a figure, a parsed pack
 * written back as text, and faulty text refused. The texts go through sourceOf, which numbers them
 * from 1, and those numbers open the error messages. The cases share two sets of dots, whose
 * letters A to D become the numbers 1 to 4 in the parsed lines.
 */
#include <gmock/gmock.h>

#include "StageText.h"

namespace tarvel::tracel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PackText, ThePathGivesTheLinesTheirKindsAndTheHints) {
    const Figure figure = figureOf(kSquare, "A>B-C-D-C-A>B");

    EXPECT_EQ(figure.positionOf(3), (Vec2{400, 600}));
    // The walk is 1, 2, 3, 4, 3, 1, 2. D-C and the last A>B repeat lines already passed, so they
    // go to drawTwiceLines in the direction of the second pass.
    EXPECT_THAT(figure.lines, ElementsAre(Line{1, 2}, Line{2, 3}, Line{3, 4}, Line{3, 1}));
    EXPECT_THAT(figure.drawTwiceLines, ElementsAre(Line{4, 3}, Line{1, 2}));
    EXPECT_THAT(figure.oneWayLines, ElementsAre(Line{1, 2}));
    // The hint steps are the same walk cut into threes, with zeros filling up the last.
    EXPECT_THAT(figure.hintSteps, ElementsAre(HintStep{1, 2, 3}, HintStep{4, 3, 1}, HintStep{2, 0, 0}));
}

TEST(PackText, IsWrittenAsItIsRead) {
    const std::string dots = "    dots " + kSquare;
    const std::string path = "    path A>B-C-D-C-A";
    EXPECT_EQ(formatPack(parsePack(sourceOf({"stage 1 Tea tray", dots, path}))),
              "\nstage 1 Tea tray\n" + dots + "\n" + path + "\n");
}

TEST(PackText, AMistakeIsReportedWithItsLine) {
    const std::string dots = "dots " + kTriangle;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"stage 2"}, "1: error: stage 1 comes next"},
        {{dots}, "1: error: a stage must begin"},
        {{"stage 1", dots}, "2: error: stage 1 has no path"},
        {{"stage 1", "dots A 1,2 B"}, "2: error: a dot is a letter and a point"},
        {{"stage 1", "dots A 1;2"}, "2: error: '1;2' is not a point"},
        {{"stage 1", dots, "dots A 1,2"}, "3: error: there are two dots A"},
        {{"stage 1", dots, "path A-D"}, "3: error: there is no dot D"},
        {{"stage 1", dots, "path A-B-"}, "3: error: a path runs"},
        {{"stage 1", dots, "path A-A"}, "3: error: A-A is not a line"},
        {{"stage 1", dots, "path A-B-A-B"}, "3: error: A-B is passed a third time"},
        {{"stage 1", dots, "path A>B-A"}, "passed both ways"},
        {{"stage 1", dots, "path A-B>A"}, "passed both ways"},
    };
    for (const auto& mistake : cases) {
        // Only part of the message is compared.
        EXPECT_THAT([&] { parsePack(sourceOf(mistake.first)); },
                    testing::ThrowsMessage<bake::BakeError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace tarvel::tracel
