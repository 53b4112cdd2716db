/*
 * Decides from stored settings whether a rating request is due. Game starts are counted up to a
 * threshold, a reminder sets the count back to zero, and a stored rating ends both the asking and
 * the counting.
 */
#include "shell/hub/RatingPrompt.h"

#include "engine/app/Services.h"
#include "shell/hub/SharedKeys.h"

namespace tarvel {
namespace {

constexpr std::string_view kRatedKey = "isenableshowratetotal";
constexpr int kRated = 88;
constexpr std::string_view kStartsKey = "countplaygametotal";
constexpr int kStartsBeforeAsking = 6;

bool hasRated() {
    return settings().getInt(kRatedKey) == kRated;
}

}  // namespace

bool RatingPrompt::isDue() {
    // The first key blocks the request too, but countGameStart does not look at it, so counting
    // goes on.
    return settings().getInt(kRatedInTracelKey) != kRatedInTracel && !hasRated() &&
           settings().getInt(kStartsKey) >= kStartsBeforeAsking;
}

void RatingPrompt::countGameStart() {
    const int starts = settings().getInt(kStartsKey);
    // The count stops at the threshold: a start that finds 5 stores 6, and later ones write
    // nothing.
    if (!hasRated() && starts < kStartsBeforeAsking) settings().storeInt(kStartsKey, starts + 1);
}

void RatingPrompt::rated() {
    settings().storeInt(kRatedKey, kRated);
}

void RatingPrompt::remindLater() {
    settings().storeInt(kStartsKey, 0);
}

}  // namespace tarvel
