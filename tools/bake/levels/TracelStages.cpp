// Turns each of Tracel's packs into one file for each stage.
#include "bake/levels/LevelSet.h"
#include "levels/tracel/PackText.h"
#include "tracel/rules/StageFile.h"

namespace tarvel::bake {
namespace {

// Packs and stages are both numbered from 1, and a stage's number is its place in the pack.
// Reordering stages in a text therefore changes the files they are written to.
std::vector<LevelFile> convert(const fs::path& folder) {
    std::vector<LevelFile> files;
    for (int pack = 1; pack <= tracel::kPackCount; ++pack) {
        const fs::path source = folder / tracel::packFileName(pack);
        const tracel::Pack stages = tracel::parsePack(readLines(source));
        // Checked before the loop, so a pack that is short or too long adds no stages.
        if (stages.size() != tracel::kStagesPerPack) {
            throw BakeError(source.string(),
                            "a pack has " + std::to_string(tracel::kStagesPerPack) + " stages");
        }
        int number = 0;
        for (const tracel::Stage& stage : stages) {
            // The increment comes first, so the first stage is number 1.
            files.push_back({tracel::stageFilePath(pack, ++number), tracel::writeStageFile(stage.figure)});
        }
    }
    return files;
}

const LevelSet kStages("tracel", convert);

}  // namespace
}  // namespace tarvel::bake
