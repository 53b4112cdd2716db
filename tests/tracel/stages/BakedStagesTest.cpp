// Holds the 500 stages, as the game finds them among its assets, to the design rules.
#include <gmock/gmock.h>

#include "drive/BuildAssets.h"
#include "engine/storage/File.h"
#include "engine/storage/PropertyList.h"
#include "levels/tracel/DesignRules.h"
#include "levels/tracel/Likeness.h"
#include "levels/tracel/RandomWalk.h"
#include "tracel/rules/StageFile.h"

namespace tarvel::tracel {
namespace {

// Index i holds stage i + 1. A stage that cannot be read throws with its path, so callers never
// get a shortened pack.
std::vector<Figure> bakedPack(int pack) {
    std::vector<Figure> figures;
    for (int stage = 1; stage <= kStagesPerPack; ++stage) {
        const std::string path = drive::buildAssetFolder() + "/" + stageFilePath(pack, stage);
        const auto root = parsePropertyList(readFile(path).value_or(""));
        const auto figure = root ? readStageFile(*root) : std::nullopt;
        if (!figure) throw std::runtime_error("cannot read " + path);
        figures.push_back(*figure);
    }
    return figures;
}

/// The mean difficulty of each run of ten stages.
std::vector<double> difficultyByTens(int pack) {
    constexpr int kWalkers = 500;
    constexpr int kRun = 10;
    const std::vector<Figure> figures = bakedPack(pack);
    Random random;
    std::vector<double> means(kStagesPerPack / kRun);
    for (int i = 0; i < kStagesPerPack; ++i) {
        double difficulty = INFINITY;
        // The measure is infinite when no walker solves the stage, so the walkers are doubled
        // until one does: 500, 1000 and so on to 32000, after which the next doubling passes the
        // limit of 50000.
        for (int walkers = kWalkers; std::isinf(difficulty) && walkers < 100 * kWalkers; walkers *= 2) {
            difficulty = measureDifficulty(figures[i], walkers, random);
        }
        // Integer division picks the run: i = 23, which is stage 24, goes to means[2]. A tenth of
        // each difficulty adds up to the mean.
        means[i / kRun] += difficulty / kRun;
    }
    return means;
}

class BakedPack : public testing::TestWithParam<int> {};

TEST_P(BakedPack, EveryStageKeepsTheDesignRulesAndIsCentred) {
    int stage = 0;
    for (const Figure& figure : bakedPack(GetParam())) {
        SCOPED_TRACE(stageFilePath(GetParam(), ++stage));
        EXPECT_EQ(findFault(figure), std::nullopt);
        // The middle of the box round the dots must lie less than 10 from the middle of the board.
        EXPECT_LT(distance(boundsOf(figure.dots, &Dot::position).centre(), kBoardArea.centre()), 10);
    }
}

TEST_P(BakedPack, ClimbsAndIsHarderThanThePackBefore) {
    const std::vector<double> tens = difficultyByTens(GetParam());
    for (std::size_t i = 1; i < tens.size(); ++i) EXPECT_GT(tens[i], tens[i - 1]) << "run " << i + 1;
    if (GetParam() == 1) return;
    // Compares run by run, the first ten stages with the first ten of the pack before, so a pack
    // may begin easier than the last one ended.
    EXPECT_THAT(tens, testing::Pointwise(testing::Gt(), difficultyByTens(GetParam() - 1)));
}

// testing::Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(All, BakedPack, testing::Range(1, kPackCount + 1),
                         testing::PrintToStringParamName());

TEST(BakedStages, TheFirstPackBringsEachKindOfLineWithItsTutorial) {
    const std::vector<Figure> pack = bakedPack(1);
    // Takes the list to look at as a member pointer and gives the stage counted from 1. If no
    // stage has such a line, it gives one past the pack's size, which fails the checks.
    const auto firstStageWith = [&](std::vector<Line> Figure::*lines) {
        return std::ranges::find_if(pack, [&](const Figure& figure) { return !(figure.*lines).empty(); }) -
               pack.begin() + 1;
    };
    for (int i = 0; i < 3; ++i) EXPECT_THAT(pack[i].lines.size(), testing::AnyOf(3u, 4u, 5u));
    // Stages 10 and 20 are where PopupsTest.cpp expects the tutorials for these two kinds.
    EXPECT_EQ(firstStageWith(&Figure::oneWayLines), 10);
    EXPECT_EQ(firstStageWith(&Figure::drawTwiceLines), 20);
}

TEST(BakedStages, TheLastPackHasThirtyLinesOrMore) {
    for (const Figure& figure : bakedPack(kPackCount)) EXPECT_GE(figure.lines.size(), 30u);
}

TEST(BakedStages, NoTwoAreTheSameFigure) {
    std::vector<std::pair<std::string, Silhouette>> seen;
    for (int pack = 1; pack <= kPackCount; ++pack) {
        int stage = 0;
        for (const Figure& figure : bakedPack(pack)) {
            const std::string name = stageFilePath(pack, ++stage);
            const Silhouette silhouette(figure);
            // Only earlier stages are in the list, so no figure meets itself and each pair is
            // compared once, across packs too.
            for (const auto& [earlier, other] : seen) {
                EXPECT_FALSE(silhouette.isSameAs(other)) << name << " repeats " << earlier;
            }
            seen.emplace_back(name, silhouette);
        }
    }
}

}  // namespace
}  // namespace tarvel::tracel
