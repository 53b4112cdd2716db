// Tracel's popups, one for each kind. The screen that asks for one adds it as its own child.
#pragma once

#include "tracel/popups/Overlay.h"

namespace tarvel::tracel {

// The numbers are fixed by hand and have gaps at 3, 5, 6 and 11. A new kind needs its own case in
// createPopup: the switch has no default, so without one the popup would come back with nothing in
// it.
enum ccTypePopup {
    TYPE_POPUP_PAUSE = 0,
    TYPE_POPUP_FINISHED_GAME = 1,
    TYPE_POPUP_EXIT = 2,
    TYPE_POPUP_ERROR_INTERNET = 4,
    TYPE_POPUP_RATE_GAME = 7,
    TYPE_POPUP_WATCH_VIDEO_AWARD = 8,
    TYPE_POPUP_DAILY_BONUS = 9,
    TYPE_POPUP_WATCHED_REWARD_VIDEO = 10,
    TYPE_POPUP_UPDATE = 12,
};

// One class serves all kinds, told apart only by which init method createPopup ran; the kind
// itself is not stored.
class PopupLayer_Tracel : public Overlay {
public:
    /// The stage-solved popup takes every touch at once, but stays empty for a second.
    static PopupLayer_Tracel* createPopup(ccTypePopup type);
    // Looks for the tag that all kinds share, so it tells that a popup is there but not which one.
    static bool isShowingOn(const Node& screen) { return screen.childWithTag(kTag) != nullptr; }

    PopupLayer_Tracel() : Overlay(kTag) {}

    // Opens the rating without storing that the player has rated and without closing the popup;
    // callbackRateGameFromPopup adds both.
    void callbackRateGame();

private:
    static constexpr int kTag = 116;

    using Handler = void (PopupLayer_Tracel::*)();

    // One button of a question popup. Here size is that of the caption's text; addQuestion sets
    // the place and tint.
    struct Choice {
        const char* caption;
        float size;
        Handler action;
    };

    void initPauseGame();
    void initFinishedGame();
    void initExitGame();
    void initErrorInternet();
    void initRate5StarGame();
    void initWatchVideoAward();
    void initDailyBonus();
    void initHavedWatchRewardVideo();
    void initUpdateGame();

    void addMenu(const char* firstFrame, Handler firstAction);
    void addQuestion(const char* title, const Choice& upper, const Choice& lower);
    void addNotice(const char* title, const char* message, float size, Handler onOk);
    void addButton(const char* frame, Vec2 position, float scale, float pressedScale, Handler action);
    PushButton::Callback calling(Handler action);

    void callbackReturnGame();
    void callbackSelectLevel();
    void callBackMenuGame();
    void callbackNextLevel();
    void callbackTopScore();
    void callbackSoundGame();
    void callbackWatchVideoAward();
    void handleHavedWatchRewardVideo();
    void callbackRateGameFromPopup();
    void confirmExitGame();
    void callBackMoreGame();
};

}  // namespace tarvel::tracel
