// Shapes, set pieces and whole clusters as the signs of the level notation, laid out about an upright axis.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo::levels::action {

inline constexpr char kBird = 'B';
/// A plain ball that has no colour yet.
inline constexpr char kBlank = '#';

struct Spot {
    /// Rows of both families, counted from the top.
    int line = 0;
    /// Half cells to the right of the axis.
    int offset = 0;

    auto operator<=>(const Spot&) const = default;
    Spot operator+(Spot other) const { return {line + other.line, offset + other.offset}; }
    Spot operator-(Spot other) const { return {line - other.line, offset - other.offset}; }

    Spot mirrored() const { return {line, -offset}; }
    /// The cells of one drawing all have the same.
    int parity() const { return (line + offset) & 1; }
    /// In steps from cell to cell.
    int distanceTo(Spot other) const;
    std::array<Spot, 6> around() const;
};

using Drawing = std::map<Spot, char>;

/// Blank lines part the drawings, and each is centred on the axis. `//` starts a comment.
std::vector<Drawing> readDrawings(std::string_view text);
Drawing drawingOf(const ActionLevel& level);
/// Throws when the drawing is too wide or has a sign that is no ball.
std::vector<ActionLevel::Ball> ballsOf(const Drawing& drawing);

/// Zero where there is nothing.
char signAt(const Drawing& drawing, Spot spot);
bool isColour(char sign);
int depthOf(const Drawing& drawing);
Drawing mirrored(const Drawing& drawing);
Drawing moved(const Drawing& drawing, Spot by);
bool hangsFromTop(const Drawing& drawing);

std::set<char> coloursOf(const Drawing& drawing);
/// The kinds of special ball in it, birds aside.
std::set<char> kindsOf(const Drawing& drawing);
int countOf(const Drawing& drawing, char sign);
/// The size of each patch of one colour.
std::vector<int> patchesOf(const Drawing& drawing);

}  // namespace tarvel::pomzo::levels::action
