/*
 * Answers lookups on a figure by linear search through its lists. Dots and lines share one helper
 * that yields the index of the first match, so the earliest of several duplicates wins. The line
 * lookups ignore direction, while the arrow test depends on it.
 */
#include "tracel/rules/Figure.h"

#include <algorithm>
#include <iterator>

namespace tarvel::tracel {
namespace {

template <class T, class Predicate>
std::optional<std::size_t> findPlace(const std::vector<T>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

std::optional<std::size_t> findJoining(const std::vector<Line>& lines, Line wanted) {
    return findPlace(lines, [wanted](Line line) { return line.joinsSameDots(wanted); });
}

}  // namespace

std::optional<std::size_t> Figure::findDot(int number) const {
    return findPlace(dots, [number](const Dot& dot) { return dot.number == number; });
}

Vec2 Figure::positionOf(int number) const {
    const auto place = findDot(number);
    return place ? dots[*place].position : Vec2{};
}

std::optional<std::size_t> Figure::findLine(Line line) const {
    return findJoining(lines, line);
}

std::optional<std::size_t> Figure::checkArrLineNetDutContainIndex(Line line) const {
    return findJoining(drawTwiceLines, line);
}

// Looks for the reverse of the pass: with {3, 5} listed as one-way, the pass from 5 to 3 gives
// true and the one from 3 to 5 gives false.
bool Figure::runsAgainstArrow(Line pass) const {
    return std::ranges::find(oneWayLines, pass.reversed()) != oneWayLines.end();
}

std::vector<int> Figure::hintedPath() const {
    std::vector<int> path;
    for (const HintStep& step : hintSteps) {
        // Leaves out the filler, so the steps {1, 2, 3} and {4, 0, 0} give 1, 2, 3, 4.
        std::ranges::copy_if(step, std::back_inserter(path), [](int number) { return number > kNoDot; });
    }
    return path;
}

}  // namespace tarvel::tracel
