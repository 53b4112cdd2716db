#include "levels/tracel/PackText.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "levels/tracel/Statement.h"

namespace tarvel::tracel {
namespace {

constexpr std::string_view kDotLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kPlainPass = '-';
constexpr char kOneWayPass = '>';
constexpr std::size_t kDotsPerRow = 9;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

class PackParser {
public:
    void read(const Statement& statement) {
        if (statement.keyword == "stage") return beginStage(statement);
        if (statement.keyword == "dots") return readDots(statement.words);
        if (statement.keyword == "path") return readPath(statement.textFrom(0));
        fail("'{}' is not a keyword", statement.keyword);
    }

    Pack finish() {
        requireLastStageWhole();
        return std::move(pack_);
    }

private:
    bool isStageOpen() const { return !pack_.empty() && pack_.back().figure.lines.empty(); }

    void requireLastStageWhole() const {
        if (isStageOpen()) fail("stage {} has no path", pack_.size());
    }

    Figure& openFigure() {
        if (!isStageOpen()) fail("a stage must begin first");
        return pack_.back().figure;
    }

    void beginStage(const Statement& statement) {
        requireLastStageWhole();
        const std::string expected = std::to_string(pack_.size() + 1);
        if (statement.words.empty() || statement.words[0] != expected) fail("stage {} comes next", expected);
        pack_.push_back({.name = statement.textFrom(1)});
        numbers_.clear();
    }

    void readDots(const std::vector<std::string>& words) {
        std::vector<Dot>& dots = openFigure().dots;
        for (std::size_t i = 0; i < words.size(); i += 2) {
            if (words[i].size() != 1 || i + 1 == words.size()) fail("a dot is a letter and a point");
            const int number = static_cast<int>(dots.size()) + 1;
            if (!numbers_.emplace(words[i][0], number).second) fail("there are two dots {}", words[i]);
            dots.push_back({number, parsePoint(words[i + 1])});
        }
    }

    int numberOf(char letter) const {
        if (!numbers_.contains(letter)) fail("there is no dot {}", letter);
        return numbers_.at(letter);
    }

    void readPath(const std::string& text) {
        Figure& figure = openFigure();
        if (text.size() < 3 || text.size() % 2 == 0) fail("a path runs from a dot to a dot");
        std::vector<int> path{numberOf(text[0])};
        for (std::size_t i = 1; i < text.size(); i += 2) {
            path.push_back(numberOf(text[i + 1]));
            addPass(figure, std::string_view(text).substr(i - 1, 3));
        }
        figure.hintSteps = hintStepsOf(path);
    }

    /// `text` is one pass, such as "A>B".
    void addPass(Figure& figure, std::string_view text) const {
        const Line pass{numberOf(text[0]), numberOf(text[2])};
        const bool oneWay = text[1] == kOneWayPass;
        if ((!oneWay && text[1] != kPlainPass) || pass.from == pass.to) fail("{} is not a line", text);
        if (figure.findDrawTwiceLine(pass)) fail("{} is passed a third time", text);

        const auto earlier = figure.findLine(pass);
        if (figure.runsAgainstArrow(pass) || (oneWay && earlier && figure.lines[*earlier] != pass)) {
            fail("the one-way line {} is passed both ways", text);
        }
        (earlier ? figure.drawTwiceLines : figure.lines).push_back(pass);
        if (oneWay && !figure.runsAgainstArrow(pass.reversed())) figure.oneWayLines.push_back(pass);
    }

    Pack pack_;
    std::map<char, int> numbers_;  ///< Of the open stage's dots, by letter.
};

char letterOf(const Figure& figure, int dot) {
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
        if (i > 0) text += figure.runsAgainstArrow({path[i], path[i - 1]}) ? kOneWayPass : kPlainPass;
        text += letterOf(figure, path[i]);
    }
    return text;
}

}  // namespace

std::string packFileName(int pack) {
    return fmt::format("pack-{:02}.txt", pack);
}

Pack parsePack(std::string_view text) {
    PackParser parser;
    forEachStatement(text, [&](const Statement& statement) { parser.read(statement); });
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

std::vector<HintStep> hintStepsOf(const std::vector<int>& path) {
    constexpr std::size_t kSlots = std::tuple_size_v<HintStep>;
    std::vector<HintStep> steps((path.size() + kSlots - 1) / kSlots, {kNoDot, kNoDot, kNoDot});
    for (std::size_t i = 0; i < path.size(); ++i) steps[i / kSlots][i % kSlots] = path[i];
    return steps;
}

}  // namespace tarvel::tracel
