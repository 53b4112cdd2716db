/*
 * Takes each envelope the games send out and acts on its name: it opens a dialog, leaves, or
 * replies. Replies go straight back into the bridge, so they are received before send returns. The
 * only state kept between messages is whether a video has been asked for.
 */
#include "host/desktop/StandIn.h"

#include <utility>

#include "host/desktop/Dialog.h"
#include "shell/bridge/Envelope.h"
#include "shell/bridge/Messages.h"

namespace tarvel {
namespace {

// Row label and the key of its score in the message, in the order shown. The eight entries fill
// the table's room.
constexpr std::pair<const char*, const char*> kLeaderboards[] = {
    {"Pomzo survival", "key_heigh_pomzo"},
    {"Zirna", "key_heigh_zirna"},
    {"Fusa", "key_heigh_Fusa"},
    {"Dubbla 3 × 3", "key_dubbla_3x3"},
    {"Dubbla 4 × 4", "key_dubbla_4x4"},
    {"Dubbla 5 × 5", "key_dubbla_5x5"},
    {"Dubbla 6 × 6", "key_dubbla_6x6"},
    {"Dubbla 8 × 8", "key_dubbla_8x8"},
};

void showBestScores(const Value& scores) {
    std::vector<Dialog::Row> rows;
    for (const auto& [name, key] : kLeaderboards) rows.push_back({name, scores[key].asString()});
    Dialog::table("Best scores", rows)->show();
}

// Wraps a single key and text in an envelope, the same form in which messages arrive at send.
void answer(const char* call, const char* key, const char* text) {
    bridge().receive(Envelope{call, ValueMap{{key, text}}}.format().c_str());
}

}  // namespace

void StandIn::send(const std::string& envelope) {
    using namespace message;
    const auto [name, parameters] = Envelope::parse(envelope.c_str()).value_or(Envelope());
    if (name == kAskToLeave) {
        Dialog::question("Leave Tarvel?", "Your progress is saved.", leave_)->show();
    } else if (name == kLeave) {
        leave_();
    } else if (name == kLeaderboard) {
        showBestScores(parameters);
    } else if (name == kOpenRating) {
        Dialog::notice("Thank you!", "There is no store here\nto rate Tarvel in.")->show();
    } else if (name == kRequestRating) {
        answer(kRatingAnswer, kRatingAnswerKey, kRemindLater);
    } else if (name == kIsVideoReady) {
        answer(kVideoAnswer, kVideoAnswerKey, kVideoReady);
    } else if (name == kPlayVideo) {
        // No video is played; the request alone counts as watching. The later question clears the
        // flag before it is answered, so one request earns one answer, and asking again gets none.
        videoWatched_ = true;
    } else if (name == kWasVideoWatched && std::exchange(videoWatched_, false)) {
        answer(kVideoAnswer, kVideoAnswerKey, kVideoWatched);
    }
}

}  // namespace tarvel
