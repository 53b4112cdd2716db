// The course of the action puzzles: when each kind of ball comes in, and what each level should ask.
#pragma once

#include <array>
#include <set>

namespace tarvel::pomzo::levels::action {

/// A level that shows a new kind of ball.
struct Lesson {
    int level = 0;
    char kind = 0;
};

inline constexpr std::array<Lesson, 9> kLessons{
    {{4, 'o'}, {9, 'W'}, {16, 'X'}, {26, '='}, {38, 'E'}, {50, '*'}, {64, '?'}, {79, 'P'}, {94, 'C'}}};

bool isLesson(int level);
/// The opening levels, the lessons, and a picture in every tenth level.
bool isHandMade(int level);
std::set<char> kindsKnownAt(int level);

struct Brief {
    /// In lines.
    int depth = 0;
    int colours = 0;
    /// The mean size of the patches of one colour.
    double patch = 0;
    /// The kind that the puzzle is about.
    char lead = 0;
    int mostKinds = 0;
    /// The shots that the fair solver should need in a middling game.
    double length = 0;
    /// The share of the fair solver's games that the level's shots should see through.
    double winRate = 0;
    /// Shots on top of that, for a player who is still learning.
    int spareShots = 0;
};

Brief briefFor(int level);

}  // namespace tarvel::pomzo::levels::action
