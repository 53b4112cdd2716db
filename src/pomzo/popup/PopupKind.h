// The kinds of Pomzo's popups.
#pragma once

namespace tarvel::pomzo {

// The two puzzle wins share a panel and differ in when the advertisement comes; the two puzzle
// losses are treated alike.
enum ccTypePopup : int {
    TYPE_POPUP_PAUSE = 0,
    TYPE_POPUP_EXIT = 1,
    TYPE_POPUP_UPDATE = 2,
    TYPE_POPUP_WIN_CLASSIC = 3,
    TYPE_POPUP_WIN_ACTION_PUZZLE = 4,
    TYPE_POPUP_GAME_OVER_CLASSIC = 5,
    TYPE_POPUP_GAME_OVER_ACTION_PUZZLE = 6,
    TYPE_POPUP_GAME_OVER_ARCADE = 7,
};

}  // namespace tarvel::pomzo
