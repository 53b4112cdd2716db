#include "pomzo/action/rules/ActionLevel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

namespace tarvel::pomzo {

namespace {

constexpr auto kShotsKey = "count_shoot";
constexpr std::array kFamilyKeys{"type_row_1", "type_row_2"};
constexpr auto kRowKey = "index_row";
constexpr auto kColumnKey = "index_column";
constexpr auto kKindKey = "type_item_ball";
constexpr auto kColourKey = "value_index_ball";

std::optional<Item> readItem(const Value& entry) {
    const int kind = entry[kKindKey].asInt();
    if (kind > ITEM_NORMAL && kind < kItemKindCount) return Item{static_cast<ccTypeItemBall>(kind)};
    const int colour = entry[kColourKey].asInt();
    if (colour < 0 || colour >= kColourCount) return std::nullopt;
    return Item::plain(colour);
}

std::optional<ActionLevel::Ball> readBall(const Value& entry, typeArrContainerBall family) {
    const int row = entry[kRowKey].asInt();
    const std::optional<Item> item = readItem(entry);
    if (!entry.is<ValueMap>() || row < 0 || row >= ActionLevel::kMostRows || !item) return std::nullopt;
    const int column = std::clamp(entry[kColumnKey].asInt(), 0, kActionColumns - 1);
    return ActionLevel::Ball{{row, column, family}, *item};
}

ValueMap writeBall(const ActionLevel::Ball& ball) {
    return {{kRowKey, ball.cell.row},
            {kColumnKey, ball.cell.column},
            {kKindKey, static_cast<int>(ball.item.kind)},
            {kColourKey, std::max<int>(ball.item.colour, 0)}};
}

}  // namespace

std::string actionLevelPath(int number) {
    return fmt::format("Pomzo/levelAcionPuzzle/LevelActionPuzzle_{}.plist", number);
}

std::optional<ActionLevel> readActionLevel(const ValueMap& root) {
    const Value& shots = valueAt(root, kShotsKey);
    if (!shots.is<ValueMap>()) return std::nullopt;
    ActionLevel level{.shots = std::clamp(shots[kShotsKey].asInt(), 0, ActionLevel::kMostShots)};

    std::set<Cell> taken;
    for (typeArrContainerBall family : kFamilies) {
        const Value& entries = valueAt(root, kFamilyKeys[family]);
        if (!entries.is<ValueList>()) return std::nullopt;
        for (const Value& entry : entries.asList()) {
            const std::optional<ActionLevel::Ball> ball = readBall(entry, family);
            if (ball && taken.insert(ball->cell).second) level.balls.push_back(*ball);
        }
    }
    return level;
}

ValueMap writeActionLevel(const ActionLevel& level) {
    std::array<ValueList, kFamilies.size()> entries;
    for (const ActionLevel::Ball& ball : level.balls) entries[ball.cell.family].emplace_back(writeBall(ball));
    return {{kShotsKey, ValueMap{{kShotsKey, level.shots}}},
            {kFamilyKeys[ARR_ONE], std::move(entries[ARR_ONE])},
            {kFamilyKeys[ARR_TWO], std::move(entries[ARR_TWO])}};
}

}  // namespace tarvel::pomzo
