/*
 * Converts a figure to and from the property list of its stage. Reading turns each list of entries
 * into values through one small reader per type, then refuses a figure that cannot be played;
 * writing goes back through the `entryOf` overloads. Both directions rely on the same keys and the
 * same unit conversion, so a change to one has to be matched in the other.
 */
#include "tracel/rules/StageFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarvel::tracel {
namespace {

constexpr const char* kDotsKey = "indexPosDot";
constexpr const char* kLinesKey = "lineDrawInit";
constexpr const char* kHintStepsKey = "tutorialLevel";
constexpr const char* kDrawTwiceKey = "arrLineNetDut";
constexpr const char* kOneWayKey = "line1Chieu";

constexpr const char* kXKey = "pos_x";
constexpr const char* kYKey = "pos_y";
constexpr const char* kNumberKey = "index_dot";
constexpr const char* kFirstKey = "index_dot_1";
constexpr const char* kSecondKey = "index_dot_2";
constexpr const char* kThirdKey = "index_dot_3";

constexpr float kUnitsPerPoint = 1.5f;
constexpr Vec2 kOriginInUnits{0, 290};
/// From the middle of the screen. A dashed line to a dot much farther off would need dashes without end.
constexpr float kFarthestDot = 5000;

// Shifts first and scales afterwards: 150 and 160 in the file become the point (100, 300).
Dot readDot(const Value& entry) {
    const Vec2 units{entry[kXKey].asFloat(), entry[kYKey].asFloat()};
    return {entry[kNumberKey].asInt(), (units + kOriginInUnits) / kUnitsPerPoint};
}

Line readLine(const Value& entry) {
    return {entry[kFirstKey].asInt(), entry[kSecondKey].asInt()};
}

HintStep readHintStep(const Value& entry) {
    return {entry[kFirstKey].asInt(), entry[kSecondKey].asInt(), entry[kThirdKey].asInt()};
}

template <class T>
std::vector<T> readList(const ValueMap& root, const char* key, T (*readEntry)(const Value&)) {
    std::vector<T> list;
    for (const Value& entry : valueAt(root, key).asList()) list.push_back(readEntry(entry));
    return list;
}

// The inverse of `readDot`, so it scales first and then shifts: (100, 300) is written as 150 and
// 160.
ValueMap entryOf(const Dot& dot) {
    const Vec2 units = dot.position * kUnitsPerPoint - kOriginInUnits;
    return {{kXKey, double{units.x}}, {kYKey, double{units.y}}, {kNumberKey, dot.number}};
}

ValueMap entryOf(Line line) {
    return {{kFirstKey, line.from}, {kSecondKey, line.to}};
}

ValueMap entryOf(const HintStep& step) {
    return {{kFirstKey, step[0]}, {kSecondKey, step[1]}, {kThirdKey, step[2]}};
}

// The element type picks the `entryOf` overload, so a new kind of list needs an overload of its
// own.
template <class T>
ValueList entriesOf(const std::vector<T>& list) {
    ValueList entries;
    for (const T& item : list) entries.emplace_back(entryOf(item));
    return entries;
}

}  // namespace

// The pack goes in twice: pack 2, stage 7 gives "Tracel/Levels_2/Level_2_7.plist".
std::string stageFilePath(int pack, int stage) {
    return fmt::format("Tracel/Levels_{0}/Level_{0}_{1}.plist", pack, stage);
}

std::optional<Figure> readStageFile(const ValueMap& root) {
    if (!root.contains(kDotsKey) || !root.contains(kHintStepsKey)) return std::nullopt;

    Figure figure{.dots = readList(root, kDotsKey, readDot),
                  .drawTwiceLines = readList(root, kDrawTwiceKey, readLine),
                  .oneWayLines = readList(root, kOneWayKey, readLine),
                  .hintSteps = readList(root, kHintStepsKey, readHintStep)};
    // Keeps a pair once even if it is listed again in reverse: {1, 2} and then {2, 1} give one
    // line. `Stroke` counts every entry as a line to complete but finds only the first match, so a
    // second entry would leave the stage unsolvable.
    for (const Line line : readList(root, kLinesKey, readLine)) {
        if (!figure.findLine(line)) figure.lines.push_back(line);
    }
    const auto isNear = [](const Dot& dot) { return distance(dot.position, kScreenCentre) <= kFarthestDot; };
    // One dot beyond the limit refuses the whole stage. The distance is taken after the
    // conversion, so it is in points, not in the file's units.
    if (figure.lines.empty() || !std::ranges::all_of(figure.dots, isNear)) return std::nullopt;
    return figure;
}

ValueMap writeStageFile(const Figure& figure) {
    ValueMap root{{kDotsKey, entriesOf(figure.dots)},
                  {kLinesKey, entriesOf(figure.lines)},
                  {kHintStepsKey, entriesOf(figure.hintSteps)}};
    // The reader does not demand this key or the next, so an empty list can be left out.
    if (!figure.drawTwiceLines.empty()) root[kDrawTwiceKey] = entriesOf(figure.drawTwiceLines);
    if (!figure.oneWayLines.empty()) root[kOneWayKey] = entriesOf(figure.oneWayLines);
    return root;
}

}  // namespace tarvel::tracel
