// The names of the messages that go to the Java side, and of the calls that come back.
#pragma once

#include <string_view>

namespace tarvel::message {

inline constexpr std::string_view kRequestRating = "requestRateGame";
inline constexpr std::string_view kOpenRating = "rateGame";
inline constexpr std::string_view kAskToLeave = "exitGamePopup";
inline constexpr std::string_view kLeave = "exitGameNow";
inline constexpr std::string_view kLeaderboard = "submitHighScoreLeaderboard";
inline constexpr std::string_view kShowFullScreenAd = "showAdFullScreen";
inline constexpr std::string_view kShowBanner = "showAdBanner";
inline constexpr std::string_view kHideBanner = "hideAdBanner";
inline constexpr std::string_view kIsVideoReady = "canShowWatchVideoReward";
inline constexpr std::string_view kPlayVideo = "handleWatchVideoReward";
inline constexpr std::string_view kWasVideoWatched = "getInfoWatchRewardVideo";

// The answer to kRequestRating: a map with one of two texts under the key.
inline constexpr const char* kRatingAnswer = "callBackRequestGame";
inline constexpr const char* kRatingAnswerKey = "callbackRate";
inline constexpr const char* kRated = "rate";
inline constexpr const char* kRemindLater = "remind";

// The answer to kIsVideoReady and to kWasVideoWatched, likewise.
inline constexpr const char* kVideoAnswer = "handleIapFromNative";
inline constexpr const char* kVideoAnswerKey = "keyFromNative";
inline constexpr const char* kVideoReady = "rewardVideo_can_show";
inline constexpr const char* kVideoWatched = "watched_reward_video";

}  // namespace tarvel::message
