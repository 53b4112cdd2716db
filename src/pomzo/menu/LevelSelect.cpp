/*
 * Starts the chosen level of a mode and tells a tap from a drag by how far the content has
 * scrolled since the touch began.
 */
#include "pomzo/menu/LevelSelect.h"

#include <fmt/core.h>

#include "engine/app/Services.h"
#include "pomzo/common/Look.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/menu/MenuScene_Pomzo.h"

namespace tarvel::pomzo {

namespace {

constexpr float kLongestTap = 5;

}  // namespace

LevelSelect::LevelSelect(const Mode& mode) : mode_(mode) {
    ManagerGame_Pomzo::isStartGamePuzzleFromLevel = true;
    ManagerGame_Pomzo::countFinishedLevelPlay = 0;
}

// Writes through the mode's level pointer, so the mode must have levels. The level is stored
// before the play scene is built.
void LevelSelect::playLevel(int level) {
    *mode_.level = level;
    director().replaceScene(mode_.playScene(), kMenuFadeSeconds);
}

// The buttons hear the end of a touch before the view does, so they still find a drag flagged.
void LevelSelect::guardAgainstDrag(TouchPhase phase, float scrolled) {
    if (phase == TouchPhase::Began) {
        mPosStartTouch = scrolled;
    } else if (phase != TouchPhase::Moved) {
        mIsEnableTouchButton = true;
    } else if (std::abs(scrolled - mPosStartTouch) > kLongestTap) {
        // Scrolling back does not lift this: from 100, reaching 106 blocks the tap, and a return
        // to 101 leaves it blocked until the touch ends.
        mIsEnableTouchButton = false;
    }
}

void LevelSelect::pageViewEvent() {
    // Pages count from 0, so page 2 shows 90.
    const int highest = (mPageViewLevel->currentPage() + 1) * kLevelsPerPage;
    mLabelPage->setText(fmt::format("{} / {}", highest, mode_.levelCount));
}

void LevelSelect::fadeToMenu() {
    director().replaceScene(MenuScene_Pomzo::scene(), kMenuFadeSeconds);
}

}  // namespace tarvel::pomzo
