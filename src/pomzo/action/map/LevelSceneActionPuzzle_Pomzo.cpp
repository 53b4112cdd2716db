/*
 * Builds the scrolling level map from the stored star counts and turns the button of each level on
 * or off. The counts must be loaded first, because the content height, the number of pages and the
 * state of the buttons all follow from highestStarred_. The opening position comes from
 * MapBookmark, which is read twice and then cleared; leaving for the menu writes it again.
 */
#include "pomzo/action/map/LevelSceneActionPuzzle_Pomzo.h"

#include <array>

#include "pomzo/action/map/ItemLevelActionPuzzle_Pomzo.h"
#include "pomzo/action/map/MapBookmark.h"
#include "pomzo/common/ManagerGame_Pomzo.h"
#include "pomzo/common/Widgets.h"

namespace tarvel::pomzo {

namespace {

constexpr int kLevelsPerMapPage = 20;
// Whole pages only: if the level count were not a multiple of 20, the levels left over would get
// no button.
constexpr int kMapPageCount = kActionLevelCount / kLevelsPerMapPage;
constexpr float kPageHeight = 1965;
/// Where the first page begins in the scrolled content.
constexpr float kFirstPageY = 250;
/// The height of the content with level 0 as the highest one won.
constexpr float kLeastContentHeight = 1062;
constexpr float kRestoreDelay = 0.1f;

/// Where the buttons stand on the picture of a page, whose trail runs through these points.
constexpr std::array<Vec2, kLevelsPerMapPage> kTrail{{
    {285, 85},   {135, 130},  {195, 250},  {335, 300},  {290, 415},  {150, 500},  {288, 588},
    {311, 728},  {205, 826},  {172, 940},  {282, 1010}, {220, 1119}, {196, 1254}, {332, 1326},
    {225, 1428}, {146, 1547}, {230, 1653}, {356, 1728}, {284, 1831}, {215, 1933},
}};

constexpr Vec2 placeOfPage(int page) {
    return {0, kFirstPageY + kPageHeight * static_cast<float>(page)};
}

Sprite* makeBackdrop() {
    Sprite* picture = Sprite::fromFile("Pomzo/bg_level.jpg");
    // Pages are placed by their lower left corner, so pictures spaced kPageHeight apart join
    // without an offset.
    picture->setAnchor({0, 0});
    return picture;
}

}  // namespace

LevelSceneActionPuzzle_Pomzo* LevelSceneActionPuzzle_Pomzo::create() {
    auto* map = make<LevelSceneActionPuzzle_Pomzo>();
    map->loadArrCountStarLevel();
    map->initScrollViewLevel();
    return map;
}

float LevelSceneActionPuzzle_Pomzo::getPosYWithIndexItem(int level) {
    // Level 25 is stop 5 of page 1, so it stands 1965 + 500 - 85 = 2380 above level 0.
    const int page = level / kLevelsPerMapPage;
    return static_cast<float>(page) * kPageHeight + kTrail[level % kLevelsPerMapPage].y - kTrail.front().y;
}

void LevelSceneActionPuzzle_Pomzo::loadArrCountStarLevel() {
    stars_ = ManagerGame_Pomzo::loadCountStarLevelActionPuzzle();
    for (int level = 0; level < kActionLevelCount; ++level) {
        // The last level with stars wins, even when levels below it have none.
        if (stars_[level] > 0) highestStarred_ = level;
    }
}

void LevelSceneActionPuzzle_Pomzo::initScrollViewLevel() {
    addScreenButton(this, {"back_level_puzzle.png", {49, 773.5f}, kMenuButtonPriority, 0.38f, 0.39f},
                    [this] { backMenuScene(); });

    view_ = addChildAt(ScrollView::create(kScreenSize), kScreenCentre, 100);
    view_->setAnchor({0.5f, 0.5f});
    view_->setTouchHandler([this](TouchPhase phase) { ScrollViewTouchEvent(phase); });
    view_->setContentHeight(kLeastContentHeight + getPosYWithIndexItem(highestStarred_));

    // One page past that of the highest won level, so that the next level has a button even across
    // a page break: with level 19 won, 0 + 2 = 2 pages give level 20 its place.
    const int pages = std::min(highestStarred_ / kLevelsPerMapPage + 2, kMapPageCount);
    for (int page = 0; page < pages; ++page) initItemScrollView(page);
    // Bare pictures below the first page and above the last fill what shows past the ends of the
    // trail.
    for (int beyond : {-1, pages}) view_->content()->addChildAt(makeBackdrop(), placeOfPage(beyond));

    scrollToBookmark();  // So that the map does not jump while it fades in.
    scheduleOnce(&LevelSceneActionPuzzle_Pomzo::handleInitScrollView, kRestoreDelay);
}

void LevelSceneActionPuzzle_Pomzo::initItemScrollView(int page) {
    Node* node = view_->content()->addChildAt(Node::create(), placeOfPage(page));
    node->setContentSize({kScreenSize.width, kPageHeight});
    node->addChild(makeBackdrop());
    for (int stop = 0; stop < kLevelsPerMapPage; ++stop) initItem(node, page * kLevelsPerMapPage + stop);
}

void LevelSceneActionPuzzle_Pomzo::initItem(Node* page, int level) {
    auto* item = ItemLevelActionPuzzle_Pomzo::createEntity(this, level);
    page->addChildAt(item, kTrail[level % kLevelsPerMapPage]);
    // highestStarred_ is 0 both for no stars and for level 0 won, so the first count tells them
    // apart: without stars there, level 0 is the one to play.
    const int nextToPlay = stars_.front() > 0 ? highestStarred_ + 1 : 0;
    if (stars_[level] > 0) {
        item->enableItemWithStar(stars_[level]);
    } else if (level == nextToPlay) {
        item->enableItem();
    } else {
        item->disableItem();
    }
}

void LevelSceneActionPuzzle_Pomzo::handleInitScrollView() {
    scrollToBookmark();
    // Cleared only after the second scroll. Had the first one cleared it, this one would read
    // level 0 and throw the map back to its foot.
    MapBookmark::clear();
}

void LevelSceneActionPuzzle_Pomzo::scrollToBookmark() {
    const auto [scroll, level] = MapBookmark::read();
    // Going up the trail means a negative scroll: with no scroll stored, level 25 gives -2380.
    view_->setScrollPosition(scroll != 0 ? scroll : -getPosYWithIndexItem(level));
}

void LevelSceneActionPuzzle_Pomzo::backMenuScene() {
    MapBookmark::markScroll(getPosYScrollView());
    fadeToMenu();
}

}  // namespace tarvel::pomzo
