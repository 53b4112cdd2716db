#include "levels/tracel/Motifs.h"

#include <stdexcept>

#include "levels/tracel/Sketch.h"
#include "levels/tracel/Statement.h"

namespace tarvel::tracel {
namespace {

void drawStrokes(Sketch& sketch, const std::vector<std::string>& words, const Symmetry& symmetry) {
    std::vector<std::vector<Vec2>> strokes(1);
    for (const std::string& word : words) {
        if (word == ";") {
            strokes.emplace_back();
        } else {
            strokes.back().push_back(parsePoint(word));
        }
    }
    for (const auto& stroke : strokes) sketch.draw(stroke, symmetry);
}

}  // namespace

std::vector<Stage> parseMotifs(std::string_view text) {
    std::vector<std::pair<std::string, Sketch>> sketches;
    forEachStatement(text, [&](const Statement& statement) {
        const std::string& keyword = statement.keyword;
        if (keyword == "motif") {
            sketches.emplace_back(statement.textFrom(0), Sketch{});
        } else if (!sketches.empty() && (keyword == "both" || keyword == "once")) {
            drawStrokes(sketches.back().second, statement.words, keyword == "both" ? mirrors(1) : turns(1));
        } else {
            throw std::runtime_error("'" + keyword + "' does not belong here");
        }
    });

    std::vector<Stage> motifs;
    for (const auto& [name, sketch] : sketches) motifs.push_back({name, sketch.figure()});
    return motifs;
}

}  // namespace tarvel::tracel
