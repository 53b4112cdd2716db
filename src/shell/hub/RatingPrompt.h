// What the hub remembers about asking for a rating: it asks after six game starts, until the player has
// rated.
#pragma once

namespace tarvel {

class RatingPrompt {
public:
    static bool isDue();
    static void countGameStart();
    static void rated();
    /// Six more game starts must pass.
    static void remindLater();
};

}  // namespace tarvel
