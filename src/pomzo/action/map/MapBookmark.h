// Where the level map opens next, kept in the settings until the map has read it.
#pragma once

namespace tarvel::pomzo {

struct MapBookmark {
    /// Where the map was scrolled to when the player left for the menu, or 0.
    float scroll = 0;
    /// The level after the one last started, counted from 0. It counts only when `scroll` is 0.
    int level = 0;

    static void markScroll(float scroll);
    static void markLevelAfter(int started);
    /// Whatever was stored, the scroll is finite and the level exists.
    static MapBookmark read();
    static void clear();
};

}  // namespace tarvel::pomzo
