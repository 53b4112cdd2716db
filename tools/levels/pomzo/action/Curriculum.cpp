#include "levels/pomzo/action/Curriculum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo::levels::action {
namespace {

constexpr int kOpeningLevels = 3;
constexpr int kPictureEvery = 10;
/// The levels after a lesson that practise its kind.
constexpr int kPracticeLevels = 4;
/// Spare shots dwindle to none by this level.
constexpr int kLearningLevels = 100;

// Levels come in waves that build up to a hard one and then let the player breathe. Depth has a rhythm of its
// own, so that hard levels are not always the deep ones.
constexpr std::array kStrain{-1.0, -0.5, 0.0, 0.4, -0.6, 0.0, 0.5, -0.2, 0.4, 1.0};
constexpr std::array kDepthShare{0.0, 0.65, 0.3, 1.0, 0.05, 0.8, 0.45};

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

char leadAt(int level) {
    for (const Lesson& lesson : kLessons) {
        if (level >= lesson.level && level <= lesson.level + kPracticeLevels) return lesson.kind;
    }
    const std::set<char> known = kindsKnownAt(level);
    // The pictures are not counted, or they would always take the turn of the same kinds.
    const int turn = level - level / kPictureEvery;
    return known.empty() ? '\0' : *std::next(known.begin(), turn % std::ssize(known));
}

}  // namespace

bool isLesson(int level) {
    return std::ranges::count(kLessons, level, &Lesson::level) > 0;
}

bool isHandMade(int level) {
    return level <= kOpeningLevels || isLesson(level) || level % kPictureEvery == 0;
}

std::set<char> kindsKnownAt(int level) {
    std::set<char> known;
    for (const Lesson& lesson : kLessons) {
        if (lesson.level <= level) known.insert(lesson.kind);
    }
    return known;
}

Brief briefFor(int level) {
    const double progress = static_cast<double>(level) / kActionLevelCount;
    // Quick at first, so that the early levels do not drag.
    const double growth = std::pow(progress, 0.6);
    const double strain = isHandMade(level) ? -1 : kStrain[(level + 2) % kStrain.size()];
    const double depthShare = kDepthShare[level % kDepthShare.size()];
    const double depth = std::lerp(std::lerp(5.5, 11.0, growth), std::lerp(5.5, 23.0, growth), depthShare);
    const double spare = 5.0 * std::max(0, kLearningLevels - level) / kLearningLevels;
    return {.depth = rounded(depth),
            .colours = rounded(std::lerp(3.1, 6.2, growth) + 0.6 * strain),
            .patch = std::lerp(5.4, 3.9, growth) - 0.3 * strain,
            .lead = leadAt(level),
            .mostKinds = rounded(std::lerp(1.6, 4.2, growth)),
            .length = std::lerp(5.0, 17.0, growth) + 0.8 * (depth - 5) + strain,
            .winRate = std::min(0.95, std::lerp(0.95, 0.55, progress) - 0.14 * strain * growth),
            .spareShots = isHandMade(level) ? 6 : rounded(spare)};
}

}  // namespace tarvel::pomzo::levels::action
