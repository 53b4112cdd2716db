/*
 * Sends each request of a game as a bare message name, without waiting for a reply. The one
 * exception is the leaderboard, which goes through ManagerGameTotal because that message carries
 * the best scores.
 */
#include "shell/bridge/CallBackNativeAd.h"

#include "shell/bridge/Bridge.h"
#include "shell/bridge/Messages.h"
#include "shell/hub/ManagerGameTotal.h"

namespace tarvel {

void GameMessages::rateGame() {
    bridge().send(message::kOpenRating);
}

void GameMessages::exitGame() {
    bridge().send(message::kLeave);
}

void GameMessages::showAdFullScreen() {
    bridge().send(message::kShowFullScreenAd);
}

void GameMessages::topScore() {
    ManagerGameTotal::submitShowHighScoreTotalGame();
}

void BannerGameMessages::showAdBanner() {
    bridge().send(message::kShowBanner);
}

void BannerGameMessages::hideAdBanner() {
    bridge().send(message::kHideBanner);
}

void CallBackNativeAd_Tracel::showAdFullScreen() {
    // This hides the base method and does not override it: a call through a GameMessages pointer
    // would skip the flag.
    if (fullScreenAdEnabled_) GameMessages::showAdFullScreen();
}

void CallBackNativeAd_Tracel::canShowRewardVideo() {
    bridge().send(message::kIsVideoReady);
}

void CallBackNativeAd_Tracel::handleWatchVideoReward() {
    bridge().send(message::kPlayVideo);
}

void CallBackNativeAd_Tracel::getInfoWatchRewardVideo() {
    bridge().send(message::kWasVideoWatched);
}

}  // namespace tarvel
