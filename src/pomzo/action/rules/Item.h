// What a cell of an action puzzle holds: a plain ball or one of the ten special ones.
#pragma once

#include <cstdint>

namespace tarvel::pomzo {

/// The values are those of the level files.
enum ccTypeItemBall : std::uint8_t {
    ITEM_NORMAL = 0,
    /// The goal. It is rescued however it leaves its cell, and a shot flies on through it.
    ITEM_BIRD = 1,
    /// A shot pops it and flies on.
    ITEM_BUBBLE = 2,
    ITEM_WOOD = 3,
    /// Swallows whatever lands beside it, and dies of its third meal.
    ITEM_EATER = 4,
    /// Destroys its neighbours when a ball sticks beside it.
    ITEM_BOMBER = 5,
    /// Destroys its row when a ball sticks beside it.
    ITEM_DESTROY_ROW = 6,
    /// A ball that sticks beside it becomes one too.
    ITEM_CREATE_SAME_BALL = 7,
    /// Becomes a plain ball of the colour of a group that pops beside it.
    ITEM_EATER_SAME_BALL = 8,
    /// Destroys every ball of the colour that sticks beside it.
    ITEM_STAR_DESTROY_BALL = 9,
    /// Paints its chain, and all around that but birds, in the colour that sticks beside it.
    ITEM_SAME_BALL_SHOOTER = 10,
};

inline constexpr int kItemKindCount = 11;

struct Item {
    static constexpr int kNoColour = -1;
    static constexpr int kFatalMeal = 3;

    ccTypeItemBall kind = ITEM_NORMAL;
    /// A special ball has one only when it was made from a shot.
    std::int8_t colour = kNoColour;
    std::uint8_t eaten = 0;

    static constexpr Item plain(int colour) { return {ITEM_NORMAL, static_cast<std::int8_t>(colour)}; }

    constexpr bool operator==(const Item&) const = default;
};

}  // namespace tarvel::pomzo
