// The nineteen kinds of shape, and the coloured pieces that the tray offers.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "engine/core/Geometry.h"
#include "zirna/rules/Cell.h"

namespace tarvel::zirna {

/// Saved games store these numbers. A corner is named for where its bend lies.
enum class typeItemShapeGame {
    Single,
    Column2,
    Column3,
    Column4,
    Column5,
    Row2,
    Row3,
    Row4,
    Row5,
    SmallCornerBottomLeft,
    SmallCornerTopLeft,
    SmallCornerTopRight,
    SmallCornerBottomRight,
    LargeCornerBottomLeft,
    LargeCornerTopLeft,
    LargeCornerTopRight,
    LargeCornerBottomRight,
    Square2,
    Square3,
};

inline constexpr int kShapeCount = 19;
inline constexpr int kColourCount = 6;

/// The cells of one kind, as steps from its pivot.
class Shape {
public:
    constexpr Shape(std::initializer_list<Cell> afterPivot) {
        for (const Cell offset : afterPivot) {
            offsets_[count_++] = offset;
            low_ = {std::min(low_.column, offset.column), std::min(low_.row, offset.row)};
            high_ = {std::max(high_.column, offset.column), std::max(high_.row, offset.row)};
        }
    }

    /// The pivot's (0, 0) comes first.
    constexpr std::span<const Cell> offsets() const { return {offsets_.data(), count_}; }
    constexpr int width() const { return high_.column - low_.column + 1; }
    constexpr int height() const { return high_.row - low_.row + 1; }

    /// From the pivot to the middle of the bounding box, in cells.
    constexpr Vec2 centre() const {
        return Vec2{static_cast<float>(low_.column + high_.column),
                    static_cast<float>(low_.row + high_.row)} /
               2;
    }

private:
    std::array<Cell, 9> offsets_{};
    std::size_t count_ = 1;
    Cell low_;
    Cell high_;
};

const Shape& shapeOf(typeItemShapeGame type);

struct Piece {
    typeItemShapeGame type = typeItemShapeGame::Single;
    int colour = 0;

    bool operator==(const Piece&) const = default;
};

}  // namespace tarvel::zirna
