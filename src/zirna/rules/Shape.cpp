/*
 * Holds the cells of each kind in one constant table. A row leaves out the pivot, because Shape's
 * constructor keeps it as the first offset: Column3 lists two steps and has three cells. Rows must
 * stay in the order of the enum, whose value is the index.
 */
#include "zirna/rules/Shape.h"

namespace tarvel::zirna {
namespace {

// The order of a shape's cells decides where the ripple of a cleared line starts.
constexpr std::array<Shape, kShapeCount> kShapes{
    Shape{std::initializer_list<Cell>{}},
    Shape{Cell{0, 1}},
    Shape{{0, -1}, {0, 1}},
    Shape{{0, 2}, {0, 1}, {0, -1}},
    Shape{{0, 2}, {0, 1}, {0, -1}, {0, -2}},
    Shape{Cell{1, 0}},
    Shape{{-1, 0}, {1, 0}},
    Shape{{2, 0}, {1, 0}, {-1, 0}},
    Shape{{2, 0}, {1, 0}, {-1, 0}, {-2, 0}},
    Shape{{0, 1}, {1, 0}},
    Shape{{0, -1}, {1, 0}},
    Shape{{0, -1}, {-1, 0}},
    Shape{{0, 1}, {-1, 0}},
    Shape{{0, 1}, {0, -1}, {1, -1}, {2, -1}},
    Shape{{0, 1}, {1, 1}, {2, 1}, {0, -1}},
    Shape{{-2, 1}, {-1, 1}, {0, 1}, {0, -1}},
    Shape{{0, 1}, {0, -1}, {-1, -1}, {-2, -1}},
    Shape{{1, 1}, {0, 1}, {1, 0}},
    Shape{{0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}, {-1, -1}},
};

}  // namespace

// The reference points into the static table, so it stays valid throughout the run.
const Shape& shapeOf(typeItemShapeGame type) {
    return kShapes[static_cast<std::size_t>(type)];
}

}  // namespace tarvel::zirna
