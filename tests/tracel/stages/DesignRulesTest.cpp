// The measures that the baked stages are held to must themselves be able to fail.
#include "levels/tracel/DesignRules.h"

#include <gmock/gmock.h>

#include "StageText.h"
#include "levels/tracel/Likeness.h"
#include "levels/tracel/RandomWalk.h"

namespace tarvel::tracel {
namespace {

using testing::HasSubstr;
using testing::Optional;

// A row pairs a figure that just keeps a rule with one that breaks it. In the sharp corner, the
// angle at B is atan(98 / 300) = 18.1 degrees against atan(97 / 300) = 17.9. In a path, A-B is an
// ordinary line and A>B a one-way one.
TEST(DesignRules, EachRuleHoldsUpToItsLimitAndNoFurther) {
    const struct {
        std::string kept, broken, path, fault;
    } cases[] = {
        {"A 40,200 B 440,700", "A 39,200 B 440,700", "A-B", "off the board"},
        {"A 40,200 B 440,700", "A 40,200 B 440,701", "A-B", "off the board"},
        {"A 100,300 B 148,300", "A 100,300 B 147,300", "A-B", "too near the dot"},
        {"A 100,300 B 400,300 C 340,328", "A 100,300 B 400,300 C 340,327", "A-B-C", "too near the line"},
        {"A 100,300 B 400,300 C 100,398", "A 100,300 B 400,300 C 100,397", "A-B-C", "too sharp"},
        {"A 100,300 B 200,300", "A 100,300 B 199,300", "A>B", "too short for an arrow"},
        {"A 100,400 B 400,400 C 194,500 D 194,300", "A 100,400 B 400,400 C 180,500 D 180,300", "A>B-C-D",
         "on another line"},
        {"A 100,300 B 300,300", "A 100,300 B 300,300 C 200,500", "A-B", "has no line"},
    };
    for (const auto& [kept, broken, path, fault] : cases) {
        EXPECT_EQ(findFault(figureOf(kept, path)), std::nullopt) << kept;
        EXPECT_THAT(findFault(figureOf(broken, path)), Optional(HasSubstr(fault))) << broken;
    }
    // The arrows leave A 23 degrees apart, atan(130 / 300), which is wide enough for a corner but
    // too near for two arrows.
    EXPECT_THAT(findFault(figureOf("A 100,300 B 400,300 C 400,430 D 100,500", "A>B-C-D-A>C")),
                Optional(HasSubstr("another arrow")));
}

TEST(DesignRules, TheHintsMustSpellAWholeSolution) {
    // A whole solution is {1, 2, 3}, {1, 0, 0}. The first case lacks the way back to 1, the second
    // ends with 2 to 1 against the arrow, and the third has a 0 before its last step.
    const std::pair<std::vector<HintStep>, std::string> cases[] = {
        {{{1, 2, 3}}, "stop short"},
        {{{1, 3, 2}, {1, 0, 0}}, "hint 4 cannot be followed"},
        {{{1, 2, 0}, {3, 1, 0}}, "three to a step"},
    };
    Figure figure = figureOf(kTriangle, "A>B-C-A");
    for (const auto& [steps, fault] : cases) {
        figure.hintSteps = steps;
        EXPECT_THAT(findFault(figure), Optional(HasSubstr(fault)));
    }
}

TEST(Likeness, SeesThroughMirrorsSizesAndTheKindsOfLines) {
    const Silhouette flag(figureOf("A 100,200 B 100,600 C 400,500 D 100,400", "A-D-B-C-D"));
    // Half the size, mirrored, with an arrow and with D-A drawn twice, yet still the same figure.
    // The next one only moves C up by 100, which makes it another, though a similar one.
    const Silhouette mirrored(figureOf("A 300,300 B 300,500 C 150,450 D 300,400", "D>C-B-D-A-D"));
    const Silhouette other(figureOf("A 100,200 B 100,600 C 400,600 D 100,400", "A-D-B-C-D"));

    EXPECT_TRUE(flag.isSameAs(mirrored));
    EXPECT_FALSE(flag.isSameAs(other));
    EXPECT_TRUE(flag.resembles(other, 0.5f));
}

// The difficulty is -log2 of the chance that a random walk solves the figure, so a chance of 1
// gives 0 and 1 / 2 gives 1. The open path A-B-C fails just when the walk starts at B, one dot of
// three.
TEST(Difficulty, AgreesWithChancesWorkedOutByHand) {
    const std::pair<Figure, double> cases[] = {
        {figureOf(kTriangle, "A-B-C-A"), 1},
        {figureOf(kTriangle, "A-B-C"), 2.0 / 3},
        // From A the walk has one line to choose wrongly, as it has from C; from B it has no choice.
        {figureOf(kTriangle, "A>B-C-A"), 2.0 / 3},
        // Only D and A can start; from A, the tail must be left for last.
        {figureOf(kSquare, "D-A-B-C-A"), (1 + 2.0 / 3) / 4},
    };
    Random random;
    for (const auto& [figure, chance] : cases) {
        // The chance is an estimate from 4000 random walkers, hence the margin of 0.02.
        EXPECT_NEAR(std::exp2(-measureDifficulty(figure, 4000, random)), chance, 0.02);
    }
}

}  // namespace
}  // namespace tarvel::tracel
