// The object through which each game sends its messages to the Java side.
#pragma once

#include "engine/scene/Node.h"

namespace tarvel {

/// The messages of every game.
class GameMessages : public Node {
public:
    void rateGame();
    void exitGame();
    void showAdFullScreen();
    void topScore();
    /// There are no other games to show yet.
    void moreGame() {}
};

/// Those of a game that has a banner advertisement.
class BannerGameMessages : public GameMessages {
public:
    void showAdBanner();
    void hideAdBanner();
};

/// Makes `Self` a singleton that lives as long as the process.
template <class Self, class Messages>
class BridgeObject : public Messages {
public:
    static Self* getInstance() {
        static Self instance;
        return &instance;
    }
};

class CallBackNativeAd_Tracel : public BridgeObject<CallBackNativeAd_Tracel, BannerGameMessages> {
public:
    void showAdFullScreen();
    void canShowRewardVideo();
    void handleWatchVideoReward();
    void getInfoWatchRewardVideo();
    /// There is nowhere to share to yet.
    void shareGame() {}

private:
    bool fullScreenAdEnabled_ = true;
};

class CallBackNativeAd_Pomzo : public BridgeObject<CallBackNativeAd_Pomzo, BannerGameMessages> {};
class CallBackNativeAd_Zirna : public BridgeObject<CallBackNativeAd_Zirna, GameMessages> {};
class CallBackNativeAd_Fusa : public BridgeObject<CallBackNativeAd_Fusa, GameMessages> {};
class CallBackNativeAd_Dubbla : public BridgeObject<CallBackNativeAd_Dubbla, BannerGameMessages> {};

}  // namespace tarvel
