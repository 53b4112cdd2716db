/*
 * Checks levels and puts each broken rule into words. A level is first held to the rules that
 * concern it alone; then its fingerprint, both as it stands and mirrored, is compared with those
 * of the levels before it. The levels come in rising order, so each pair is met once and the later
 * level is the one reported.
 */
#include "levels/pomzo/action/DesignRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "levels/pomzo/action/Curriculum.h"
#include "levels/pomzo/action/Drawing.h"

namespace tarvel::pomzo::levels::action {
namespace {

constexpr int kMostLessonBalls = 50;
constexpr double kMostLikeness = 0.5;

/// Each ball with its kind or, for a plain one, the neighbours that share its colour. It does not change
/// when the colours are exchanged.
using Fingerprint = std::vector<std::pair<Spot, int>>;

Fingerprint fingerprintOf(const Drawing& drawing) {
    Fingerprint print;
    for (const auto& [spot, sign] : drawing) {
        int alike = 0;
        // Makes six bits, with the first neighbour of `around` in the highest: the same colour to
        // the right and to the lower right gives 32 + 16 = 48. Special signs are negated below, so
        // they cannot be mistaken for such a pattern.
        for (const Spot next : spot.around()) alike = 2 * alike + (signAt(drawing, next) == sign ? 1 : 0);
        print.emplace_back(spot, isColour(sign) ? alike : -sign);
    }
    return print;
}

double likeness(const Fingerprint& one, const Fingerprint& other) {
    Fingerprint shared;
    // The intersection needs sorted input, which walking a map has already given. Dividing by the
    // larger size keeps a small level from matching a big one that contains it: 20 shared balls
    // out of 20 and 60 give 0.33.
    std::ranges::set_intersection(one, other, std::back_inserter(shared));
    return static_cast<double>(shared.size()) / static_cast<double>(std::max(one.size(), other.size()));
}

std::vector<std::string_view> ownFaultsOf(int level, const Drawing& drawing) {
    const std::set<char> kinds = kindsOf(drawing);
    const std::set<char> known = kindsKnownAt(level);
    // Each pair holds what must be true and what to say when it is not. Before level 4 no kind is
    // known, so a special ball is not demanded there, and having one is a fault.
    const std::pair<bool, std::string_view> rules[] = {
        {hangsFromTop(drawing), "has a ball that does not hang from the top row"},
        {countOf(drawing, kBird) > 0, "has no bird"},
        {coloursOf(drawing).size() > 1, "has fewer than two colours"},
        {std::ranges::includes(known, kinds), "has a kind of ball before its lesson"},
        {known.empty() || !kinds.empty(), "has no special ball"},
        {!isLesson(level) || kinds.contains(briefFor(level).lead), "lacks the kind that it should teach"},
        {!isLesson(level) || std::ssize(drawing) <= kMostLessonBalls, "is too large for a lesson"},
    };
    std::vector<std::string_view> faults;
    for (const auto& [holds, fault] : rules) {
        if (!holds) faults.push_back(fault);
    }
    return faults;
}

}  // namespace

std::vector<std::string> faultsOf(const Levels& levels) {
    std::vector<std::string> faults;
    std::map<int, Fingerprint> earlier;
    for (const auto& [number, level] : levels) {
        const Drawing drawing = drawingOf(level);
        for (const std::string_view fault : ownFaultsOf(number, drawing))
            faults.push_back(fmt::format("level {} {}", number, fault));
        const Fingerprint print = fingerprintOf(drawing);
        // This has to be made from the mirrored drawing, because the bits depend on direction as
        // well as position.
        const Fingerprint turned = fingerprintOf(mirrored(drawing));
        for (const auto& [other, otherPrint] : earlier) {
            if (std::max(likeness(print, otherPrint), likeness(turned, otherPrint)) > kMostLikeness)
                faults.push_back(fmt::format("level {} is too like level {}", number, other));
        }
        earlier[number] = print;
    }
    return faults;
}

}  // namespace tarvel::pomzo::levels::action
