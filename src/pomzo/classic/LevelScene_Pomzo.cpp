/*
 * Builds the level select from the stored progress. The stars are loaded first, then the fixed
 * pictures are placed, and then the pages with their buttons. Whether a button is open follows
 * from its stars, from the stored level key and from the level after the last one won.
 */
#include "pomzo/classic/LevelScene_Pomzo.h"

#include "engine/scene/ColorLayer.h"
#include "pomzo/classic/ItemLevel_Pomzo.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

namespace {

constexpr int kColumns = 5;
constexpr int kLevelsPerPage = LevelSelect::kLevelsPerPage;
constexpr int kPageCount = kClassicLevelCount / kLevelsPerPage;

// With thirty levels on a page, level 37 is in row 7 / 5 = 1 and column 37 % 5 = 2, which gives
// {240, 566}. The column needs no page remainder, because a page holds whole rows.
constexpr Vec2 placeOnPage(int level) {
    const int row = level % kLevelsPerPage / kColumns;
    const int column = level % kColumns;
    return {static_cast<float>(70 + 85 * column), static_cast<float>(651 - 85 * row)};
}

}  // namespace

LevelScene_Pomzo* LevelScene_Pomzo::create() {
    auto* select = make<LevelScene_Pomzo>();
    // Must come before initScene, whose addPages and addLevel read the list.
    select->loadArrCountStarLevel();
    select->initScene();
    return select;
}

void LevelScene_Pomzo::loadArrCountStarLevel() {
    mArrCountStarLevel = ManagerGame_Pomzo::loadArrCountStarLevel();
}

void LevelScene_Pomzo::initScene() {
    addChild(ColorLayer::create(kBlack.withAlpha(180)));
    addBackground(this, kMenuBackground);
    addPicture(this, kMenuGarden);
    addPicture(this, {"sign_page.png", {251, 110}});
    addScreenButton(this, {"back_level.png", {48, 764}, kMenuButtonPriority, 0.61f, 0.63f},
                    [this] { backMenuScene(); });
    addPicture(this, {"text_level.png", {240, 764}, 10, {0.65f, 0.65f}});
    addPicture(this, topBar(9));
    mLabelPage = addText(this, "", 30, {306, 133}, 0);
    mLabelPage->setAnchor({1, 0.5f});
    addPages();
}

void LevelScene_Pomzo::addPages() {
    mPageViewLevel = addChildAt(PagedView::create(kScreenSize), kScreenCentre, 100);
    mPageViewLevel->setAnchor({0.5f, 0.5f});
    mPageViewLevel->setPageTurnHandler([this] { pageViewEvent(); });
    mPageViewLevel->setTouchHandler([this](TouchPhase phase) { pageTouchEvent(phase); });

    const int nextToPlay = ManagerGame_Pomzo::currentLevelPlay();
    // A win writes its stars before the key, so the stars may have got further.
    const int afterLastWon = ManagerGame_Pomzo::levelAfterLastWon(mArrCountStarLevel);
    // The inner loop fills whole pages, which fits as 510 levels make exactly 17 pages of thirty.
    // A count that left a part page would run past the end of the star list.
    for (int first = 0; first < kClassicLevelCount; first += kLevelsPerPage) {
        Node* page = mPageViewLevel->addPage();
        for (int level = first; level < first + kLevelsPerPage; ++level)
            addLevel(page, level, level == nextToPlay || level == afterLastWon);
    }
    const int furthest = std::max(nextToPlay, afterLastWon);
    // Once level 509 is won, furthest is 510 and the division gives page 17, so the clamp brings
    // it back to 16, the last page.
    mPageViewLevel->scrollToPage(std::clamp(furthest / kLevelsPerPage, 0, kPageCount - 1));
}

void LevelScene_Pomzo::addLevel(Node* page, int level, bool reached) {
    auto* item = page->addChildAt(ItemLevel_Pomzo::createEntity(this, level + 1), placeOnPage(level));
    // Stars decide first, so a won level shows them even when it is also the next to play. Level 0
    // is open without any progress.
    if (const int stars = mArrCountStarLevel[level]; stars > 0) {
        item->enableItemWithStar(stars);
    } else if (level == 0 || reached) {
        item->enableItem();
    } else {
        item->disableItem();
    }
}

}  // namespace tarvel::pomzo
