/*
 * Keeps two values in the settings, a scroll and a level, and checks both on reading, so that a
 * damaged entry cannot send the map out of range.
 */
#include "pomzo/action/map/MapBookmark.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Services.h"
#include "pomzo/action/rules/ActionLevel.h"

namespace tarvel::pomzo {

namespace {

constexpr auto kScrollKey = "SAVE_POS_SCROLL_ACTION_PUZZLE";
constexpr auto kLevelKey = "CURRENT_LEVEL_PLAY_ACTION_PUZZLE";
constexpr int kLastLevel = kActionLevelCount - 1;

}  // namespace

void MapBookmark::markScroll(float scroll) {
    settings().setFloat(kScrollKey, scroll);
    settings().flush();
}

void MapBookmark::markLevelAfter(int started) {
    if (started > kLastLevel) return;
    // Starting level 4 stores 5; starting the last level stores that level again.
    settings().setInt(kLevelKey, std::min(started + 1, kLastLevel));
    settings().flush();
}

MapBookmark MapBookmark::read() {
    const float stored = settings().getFloat(kScrollKey);
    return {.scroll = std::isfinite(stored) ? stored : 0,
            .level = std::clamp(settings().getInt(kLevelKey), 0, kLastLevel)};
}

void MapBookmark::clear() {
    // Needs no flush of its own, as markScroll flushes right after it.
    settings().setInt(kLevelKey, 0);
    markScroll(0);
}

}  // namespace tarvel::pomzo
