// From a drawn motif to a finished puzzle.
#include <gmock/gmock.h>

#include "StageText.h"
#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Doubling.h"
#include "levels/tracel/Motifs.h"
#include "levels/tracel/Tuning.h"

namespace tarvel::tracel {
namespace {

Figure motifOf(const std::string& strokes) {
    return parseMotifs(sourceOf({"motif Test", strokes})).at(0).figure;
}

TEST(Workshop, AMotifIsMirroredCutAtItsDotsAndFittedToTheBoard) {
    // The strokes are mirrored about x = 0, so the drawing is 8 by 8 units and each unit becomes
    // 50: the roof point 0,8 lands at y = 250 + 8 * 50 = 650. The two halves of the base join into
    // one line, so 0,0 is no dot, while the cross stroke is cut at 0,5.
    const Figure house = motifOf("both 0,0 4,0 4,5 0,8 ; 0,5 4,5 ; 0,5 0,8");

    std::vector<Vec2> positions;
    for (const Dot& dot : house.dots) positions.push_back(dot.position);
    EXPECT_EQ(positions,
              (std::vector<Vec2>{{240, 650}, {40, 500}, {240, 500}, {440, 500}, {40, 250}, {440, 250}}));
    EXPECT_EQ(house.lines.size(), 8u);
}

TEST(Workshop, ADrawingWithNoSolutionBecomesAPuzzleOfTheDifficultyAskedFor) {
    const Figure window = motifOf("both 0,0 4,0 4,8 0,8 0,0 ; 0,4 4,4");
    Random random;
    const Puzzle puzzle = tune(window, 4, random);

    EXPECT_EQ(findFault(puzzle.figure), std::nullopt);
    EXPECT_EQ(puzzle.figure.lines, window.lines);
    EXPECT_NEAR(puzzle.difficulty, 4, 0.3);
}

TEST(Workshop, ADrawingInPiecesHasNoSolvableVersion) {
    Random random;
    // The triangle starts at x = 1, so its mirror image never touches it and no single path can
    // cover both.
    EXPECT_THAT(solvableVersions(motifOf("both 1,0 4,0 4,8 1,0"), random), testing::IsEmpty());
}

}  // namespace
}  // namespace tarvel::tracel
