/*
 * Turns the text of motifs into plain figures. A "motif" line opens a sketch, and the stroke lines
 * after it add to the newest one. The figures are made only after the last line, when each sketch
 * has all its strokes.
 */
#include "levels/tracel/Motifs.h"

#include "levels/tracel/Sketch.h"

namespace tarvel::tracel {
namespace {

void drawStrokes(Sketch& sketch, const bake::SourceLine& line, const Symmetry& symmetry) {
    const std::vector<std::string> words = line.words();
    // One empty stroke is there from the start, to take the points before the first ";".
    std::vector<std::vector<Vec2>> strokes(1);
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == ";") {
            strokes.emplace_back();
        } else {
            strokes.back().push_back(parsePoint(line, words[i]));
        }
    }
    for (const auto& stroke : strokes) sketch.draw(stroke, symmetry);
}

}  // namespace

std::vector<Stage> parseMotifs(const std::vector<bake::SourceLine>& lines) {
    std::vector<std::pair<std::string, Sketch>> sketches;
    for (const bake::SourceLine& line : lines) {
        const std::string keyword = line.words().at(0);
        if (keyword == "motif") {
            sketches.emplace_back(textAfter(line, 1), Sketch{});
        } else if (!sketches.empty() && (keyword == "both" || keyword == "once")) {
            drawStrokes(sketches.back().second, line, keyword == "both" ? mirrors(1) : turns(1));
        } else {
            // This also refuses strokes that come before the first motif.
            line.fail("'" + keyword + "' does not belong here");
        }
    }

    std::vector<Stage> motifs;
    for (const auto& [name, sketch] : sketches) motifs.push_back({name, sketch.figure()});
    return motifs;
}

}  // namespace tarvel::tracel
