/*
 * Gathers strokes with their ends and makes a figure of numbered dots and lines from them. Strokes
 * must be drawn before pinCrossings() can find where they meet. figure() leaves the sketch as it
 * is: points cut the strokes into links, those amid a straight run go, and the rest are scaled and
 * numbered. Links name points by their place in the list, so its order must hold throughout.
 */
#include "levels/tracel/Sketch.h"

#include <map>
#include <set>

#include "levels/tracel/DesignRules.h"

namespace tarvel::tracel {
namespace {

/// In the sketch's own units, of which about ten span the board.
constexpr float kSnap = 0.07f;

/// Lines between places in a list of points, the lower place first.
using Links = std::set<std::pair<int, int>>;

// Links the points near each stroke in order from its start: places 4, 1, 7 along it give (1, 4)
// and (1, 7). Overlapping strokes yield equal pairs, which the set keeps once.
Links cutAtPoints(const std::vector<Segment>& strokes, const std::vector<Vec2>& points) {
    Links links;
    for (const Segment& stroke : strokes) {
        std::vector<int> along;
        for (int i = 0; i < std::ssize(points); ++i) {
            if (stroke.distanceTo(points[i]) < kSnap) along.push_back(i);
        }
        std::ranges::sort(along, {}, [&](int i) { return distance(stroke.from, points[i]); });
        for (std::size_t i = 1; i < along.size(); ++i) links.insert(std::minmax(along[i - 1], along[i]));
    }
    return links;
}

void dropIdlePoints(Links& links, const std::vector<Vec2>& points) {
    for (int i = 0; i < std::ssize(points); ++i) {
        std::vector<int> ends;
        for (const auto& [a, b] : links) {
            if (a == i || b == i) ends.push_back(a + b - i);
        }
        // Merging changes the links at once, so a straight run 0-1-2-3 becomes 0-2-3 and then 0-3.
        // A dot where three lines meet stays, even if two of them are in line.
        if (ends.size() != 2) continue;
        if (Segment{points[ends[0]], points[ends[1]]}.distanceTo(points[i]) >= kSnap) continue;
        for (const int end : ends) links.erase(std::minmax(i, end));
        links.insert(std::minmax(ends[0], ends[1]));
    }
}

/// On whole points.
std::vector<Vec2> fitToBoard(std::vector<Vec2> points) {
    const Rect bounds = boundsOf(points);
    const float scale = std::min(kBoardArea.width() / bounds.width(), kBoardArea.height() / bounds.height());
    for (Vec2& point : points) {
        // Rounding the offset from the centre keeps mirrored points mirrored: 2.5 becomes 3 and
        // -2.5 becomes -3.
        const Vec2 offset = (point - bounds.centre()) * scale;
        point = kBoardArea.centre() + Vec2{std::round(offset.x), std::round(offset.y)};
    }
    return points;
}

}  // namespace

void Sketch::draw(const std::vector<Vec2>& points, const Symmetry& symmetry) {
    for (const Transform& map : symmetry) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Segment stroke{map.apply(points[i - 1]), map.apply(points[i])};
            // A stroke without length would make distanceTo() divide by zero.
            if (stroke.length() < kSnap) continue;
            strokes_.push_back(stroke);
            addPoint(stroke.from);
            addPoint(stroke.to);
        }
    }
}

void Sketch::pinCrossings(const std::function<bool(Vec2)>& wanted) {
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const auto crossing = strokes_[i].crossing(strokes_[j]);
            if (crossing && wanted(*crossing)) addPoint(*crossing);
        }
    }
}

Figure Sketch::figure() const {
    if (points_.empty()) return {};
    Links links = cutAtPoints(strokes_, points_);
    dropIdlePoints(links, points_);

    const std::vector<Vec2> onBoard = fitToBoard(points_);
    const auto readsBefore = [](Vec2 a, Vec2 b) { return std::pair(-a.y, a.x) < std::pair(-b.y, b.x); };
    std::map<Vec2, int, decltype(readsBefore)> numbers;
    // Numbers wait until every linked point is in, because the map's order decides them: greater y
    // first, then smaller x.
    for (const auto& [a, b] : links) numbers.insert({{onBoard[a], kNoDot}, {onBoard[b], kNoDot}});

    Figure figure;
    for (auto& [position, number] : numbers) {
        number = static_cast<int>(figure.dots.size()) + 1;
        figure.dots.push_back({number, position});
    }
    for (const auto& [a, b] : links) figure.lines.push_back({numbers.at(onBoard[a]), numbers.at(onBoard[b])});
    return figure;
}

void Sketch::addPoint(Vec2 point) {
    const auto isThere = [point](Vec2 known) { return distance(known, point) < kSnap; };
    if (std::ranges::none_of(points_, isThere)) points_.push_back(point);
}

}  // namespace tarvel::tracel
