/*
 * Reads packs from text and writes them back in the same form. PackParser takes the lines in
 * order: a "stage" line opens a stage, "dots" lines fill it, and its "path" line closes it. The
 * path is the only source of the lines, their kinds and the hints, so formatPack needs only the
 * dots and the hinted path to write a stage.
 */
#include "levels/tracel/PackText.h"

#include <fmt/format.h>

#include <map>

namespace tarvel::tracel {
namespace {

constexpr std::string_view kDotLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kPlainPass = '-';
constexpr char kOneWayPass = '>';
constexpr std::size_t kDotsPerRow = 9;

class PackParser {
public:
    void read(const bake::SourceLine& line) {
        // The line is kept so that fail() can point to it from any method. A fault found in
        // finish() is reported at the last line read.
        line_ = line;
        const std::vector<std::string> words = line.words();
        if (words.at(0) == "stage") return beginStage(words);
        if (words[0] == "dots") return readDots(words);
        if (words[0] == "path") return readPath(textAfter(line, 1));
        fail("'{}' is not a keyword", words[0]);
    }

    Pack finish() {
        requireLastStageWhole();
        // The pack is moved out, so a parser serves for one text only.
        return std::move(pack_);
    }

private:
    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        line_.fail(fmt::format(format, std::forward<Args>(args)...));
    }

    // The path gives a stage its first line, so a stage without lines still waits for its path.
    // Dots or a second path after that are refused.
    bool isStageOpen() const { return !pack_.empty() && pack_.back().figure.lines.empty(); }

    void requireLastStageWhole() const {
        if (isStageOpen()) fail("stage {} has no path", pack_.size());
    }

    Figure& openFigure() {
        if (!isStageOpen()) fail("a stage must begin first");
        return pack_.back().figure;
    }

    void beginStage(const std::vector<std::string>& words) {
        requireLastStageWhole();
        // Stages must be numbered 1, 2, 3 and so on without gaps.
        const std::string expected = std::to_string(pack_.size() + 1);
        if (words.size() < 2 || words[1] != expected) fail("stage {} comes next", expected);
        pack_.push_back({.name = textAfter(line_, 2)});
        // Letters belong to one stage, so the next may use A again.
        numbers_.clear();
    }

    void readDots(const std::vector<std::string>& words) {
        std::vector<Dot>& dots = openFigure().dots;
        for (std::size_t i = 1; i < words.size(); i += 2) {
            if (words[i].size() != 1 || i + 1 == words.size()) fail("a dot is a letter and a point");
            // Counting on from the dots already there lets a stage spread its dots over several
            // lines.
            const int number = static_cast<int>(dots.size()) + 1;
            if (!numbers_.emplace(words[i][0], number).second) fail("there are two dots {}", words[i]);
            dots.push_back({number, parsePoint(line_, words[i + 1])});
        }
    }

    int numberOf(char letter) const {
        if (!numbers_.contains(letter)) fail("there is no dot {}", letter);
        return numbers_.at(letter);
    }

    void readPath(const std::string& text) {
        Figure& figure = openFigure();
        // Dots and passes alternate, so a path of n dots has 2n - 1 characters, which is always
        // odd. The shortest is like "A-B".
        if (text.size() < 3 || text.size() % 2 == 0) fail("a path runs from a dot to a dot");
        std::vector<int> path{numberOf(text[0])};
        for (std::size_t i = 1; i < text.size(); i += 2) {
            path.push_back(numberOf(text[i + 1]));
            // Neighbouring passes share a dot: "A-B>C" is cut into "A-B" and "B>C".
            addPass(figure, std::string_view(text).substr(i - 1, 3));
        }
        figure.hintSteps = hintStepsOf(path);
    }

    /// `text` is one pass, such as "A>B".
    void addPass(Figure& figure, std::string_view text) const {
        const Line pass{numberOf(text[0]), numberOf(text[2])};
        const bool oneWay = text[1] == kOneWayPass;
        if ((!oneWay && text[1] != kPlainPass) || pass.from == pass.to) fail("{} is not a line", text);
        // A line in drawTwiceLines has had both its passes.
        if (figure.isDrawTwice(pass)) fail("{} is passed a third time", text);

        const auto earlier = figure.findLine(pass);
        // The first test catches "A>B" followed by "B-A". The second catches "A-B" followed by
        // "B>A", where the arrow comes only after the line was passed the other way.
        if (figure.runsAgainstArrow(pass) || (oneWay && earlier && figure.lines[*earlier] != pass)) {
            fail("the one-way line {} is passed both ways", text);
        }
        (earlier ? figure.drawTwiceLines : figure.lines).push_back(pass);
        // If the way back already runs against an arrow, this arrow is listed, so "A>B" passed
        // twice adds it once.
        if (oneWay && !figure.runsAgainstArrow(pass.reversed())) figure.oneWayLines.push_back(pass);
    }

    bake::SourceLine line_;
    Pack pack_;
    std::map<char, int> numbers_;  ///< Of the open stage's dots, by letter.
};

char letterOf(const Figure& figure, int dot) {
    // The letter comes from the dot's place in the list, not from its number. A dot beyond the 52
    // letters makes at() throw.
    return kDotLetters.at(figure.findDot(dot).value());
}

std::string formatDots(const Figure& figure) {
    std::string text;
    for (std::size_t i = 0; i < figure.dots.size(); ++i) {
        const Dot& dot = figure.dots[i];
        text += fmt::format("{}{} {},{}", i % kDotsPerRow == 0 ? "\n    dots " : "  ",
                            letterOf(figure, dot.number), dot.position.x, dot.position.y);
    }
    return text;
}

std::string formatPath(const Figure& figure) {
    const std::vector<int> path = figure.hintedPath();
    std::string text = "\n    path ";
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The way back is tested, from path[i] to path[i - 1]: if it runs against an arrow, this
        // pass follows one and is written as ">".
        if (i > 0) text += figure.runsAgainstArrow({path[i], path[i - 1]}) ? kOneWayPass : kPlainPass;
        text += letterOf(figure, path[i]);
    }
    return text;
}

}  // namespace

std::string packFileName(int pack) {
    return fmt::format("pack-{:02}.txt", pack);
}

Pack parsePack(const std::vector<bake::SourceLine>& lines) {
    PackParser parser;
    for (const bake::SourceLine& line : lines) parser.read(line);
    return parser.finish();
}

std::string formatPack(const Pack& pack) {
    std::string text;
    int number = 0;
    for (const auto& [name, figure] : pack) {
        text += fmt::format("\nstage {} {}{}{}\n", ++number, name, formatDots(figure), formatPath(figure));
    }
    return text;
}

Vec2 parsePoint(const bake::SourceLine& line, std::string_view word) {
    const std::size_t comma = word.find(',');
    // Without this test, npos + 1 would wrap round to 0 and the whole word would be read as y.
    if (comma == std::string_view::npos) line.fail(fmt::format("'{}' is not a point", word));
    return {static_cast<float>(line.number(word.substr(0, comma))),
            static_cast<float>(line.number(word.substr(comma + 1)))};
}

std::string textAfter(const bake::SourceLine& line, int skipped) {
    const std::vector<std::string> words = line.words();
    // The bounded next() stops at the end, so a line with too few words gives an empty text.
    return fmt::format("{}",
                       fmt::join(std::ranges::next(words.begin(), skipped, words.end()), words.end(), " "));
}

std::vector<HintStep> hintStepsOf(const std::vector<int>& path) {
    constexpr std::size_t kSlots = std::tuple_size_v<HintStep>;
    // The number of steps is rounded up, and unused slots stay kNoDot: seven dots make three
    // steps, the last with one dot. An empty path makes none.
    std::vector<HintStep> steps((path.size() + kSlots - 1) / kSlots, {kNoDot, kNoDot, kNoDot});
    for (std::size_t i = 0; i < path.size(); ++i) steps[i / kSlots][i % kSlots] = path[i];
    return steps;
}

}  // namespace tarvel::tracel
