#include "levels/tracel/RandomWalk.h"

#include <limits>

#include "levels/tracel/Draws.h"
#include "tracel/rules/Stroke.h"

namespace tarvel::tracel {
namespace {

class Guide {
public:
    Guide(const Figure& figure, Random& random)
        : figure_(figure), random_(random), neighbours_(neighboursOf(figure)), starts_(oddDots(figure)) {
        if (!starts_.empty()) return;
        for (const Dot& dot : figure.dots) starts_.push_back(dot.number);
    }

    /// The share of dots that `start` chooses among; a walk from any other is lost before it begins.
    double shareOfStarts() const {
        return static_cast<double>(starts_.size()) / static_cast<double>(figure_.dots.size());
    }

    Stroke start() {
        Stroke stroke(figure_);
        stroke.startAt(pickFrom(starts_, random_));
        return stroke;
    }

    /// False when the stroke can go nowhere.
    bool step(Stroke& stroke) {
        const int head = *stroke.head();
        choices_.clear();
        for (const int dot : neighbours_[head]) {
            if (stroke.isLineCanDrawing(head, dot)) choices_.push_back(dot);
        }
        return !choices_.empty() && stroke.moveTo(pickFrom(choices_, random_));
    }

private:
    const Figure& figure_;
    Random& random_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<int> starts_;
    std::vector<int> choices_;
};

}  // namespace

std::vector<int> oddDots(const Figure& figure) {
    std::vector<int> odd;
    for (const Dot& dot : figure.dots) {
        int passes = 0;
        for (const Line line : figure.lines) {
            if (line.from == dot.number || line.to == dot.number) passes += figure.passesNeeded(line);
        }
        if (passes % 2 == 1) odd.push_back(dot.number);
    }
    return odd;
}

std::vector<std::vector<int>> neighboursOf(const Figure& figure) {
    std::vector<std::vector<int>> neighbours(std::ranges::max(figure.dots, {}, &Dot::number).number + 1);
    for (const auto [from, to] : figure.lines) {
        neighbours.at(from).push_back(to);
        neighbours.at(to).push_back(from);
    }
    return neighbours;
}

std::optional<std::vector<int>> findSolution(const Figure& figure, int attempts, Random& random) {
    Guide guide(figure, random);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Stroke stroke = guide.start();
        std::vector<int> path{*stroke.head()};
        while (guide.step(stroke)) path.push_back(*stroke.head());
        if (stroke.isSolved()) return path;
    }
    return std::nullopt;
}

// Counting whole walks would take millions of them on a hard stage. So a crowd walks in step, whoever is
// stuck carries on as a copy of someone who is not, and the shares that survive each step are multiplied.
double measureDifficulty(const Figure& figure, int walkers, Random& random) {
    Guide guide(figure, random);
    std::vector<Stroke> crowd;
    for (int i = 0; i < walkers; ++i) crowd.push_back(guide.start());

    double chance = guide.shareOfStarts();
    while (!crowd.front().isSolved()) {
        std::vector<Stroke*> moving;
        std::vector<Stroke*> stuck;
        for (Stroke& stroke : crowd) (guide.step(stroke) ? moving : stuck).push_back(&stroke);
        if (moving.empty()) return std::numeric_limits<double>::infinity();
        chance *= static_cast<double>(moving.size()) / walkers;
        for (Stroke* stroke : stuck) *stroke = *pickFrom(moving, random);
    }
    return std::log2(1 / chance);
}

}  // namespace tarvel::tracel
