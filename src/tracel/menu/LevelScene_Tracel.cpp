/*
 * Keeps two scroll lists in one screen, the packs and the stage grid, and swaps them instead of
 * changing scenes. Building it reads the saved pack states and solved counts once; the grid's
 * cells are also made once and marked anew from those counts when a pack is opened. The list
 * handlers watch how far a finger has dragged and keep a flag that the stage cells ask before they
 * act on a tap. The back button closes the grid first and leaves the game only from the pack list.
 */
#include "tracel/menu/LevelScene_Tracel.h"

#include <fmt/core.h>

#include "shell/hub/MenuSceneTotal.h"
#include "tracel/ManagerGame_Tracel.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/menu/ItemMainLevel_Tracel.h"
#include "tracel/menu/Itemlevel_Tracel.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {
namespace {

constexpr float kLongestTapDrag = 5;

constexpr Vec2 kFirstPack{240, 1276};
constexpr float kPackPitch = 112;

constexpr Vec2 kFirstStage{80.50667f, 1459.6667f};
constexpr float kStagePitch = 106.333336f;
constexpr int kStagesPerRow = 4;

Vec2 packPosition(int pack) {
    return kFirstPack - Vec2{0, kPackPitch * static_cast<float>(pack)};
}

Vec2 stagePosition(int stage) {
    const int row = stage / kStagesPerRow;
    const int column = stage % kStagesPerRow;
    return kFirstStage + Vec2{static_cast<float>(column), static_cast<float>(-row)} * kStagePitch;
}

}  // namespace

LevelScene_Tracel* LevelScene_Tracel::create(bool showGrid, int pack) {
    auto* layer = make<LevelScene_Tracel>();
    layer->initLevelScene();
    // Opening a pack needs the cells and the counts, so it has to follow initLevelScene, which
    // itself ends on the pack list.
    if (showGrid) layer->handleLoadStageInLevelPack(pack);
    ManagerGame_Tracel::mIsPlayingGame = false;
    ManagerGame_Tracel::runFirstRunStep();
    return layer;
}

void LevelScene_Tracel::initLevelScene() {
    packStates_ = ManagerGame_Tracel::loadValueLevelPackLockAndUnlock();
    solvedCounts_ = ManagerGame_Tracel::loadStageCurrentPlayInLevelPack();
    for (int& count : solvedCounts_) count = ManagerGame_Tracel::plausibleCount(count);

    addPaper(*this);
    addTopBar();
    initLayerMainLevel();
    initLayerIemLevelPlayGame();
    // Comes last, because showList writes the title and switches both lists, which the calls above
    // create.
    showList(false);
}

void LevelScene_Tracel::addTopBar() {
    auto* bar = MButton_Tracel::addTo(this, {"top_bar_background.png", {240, 765}, -150, 1, 1},
                                      [this] { callbackTopbar(); });
    bar->setScale(0.67f);
    bar->setGlobalZOrderButton(20);

    title_ = addText(*this, "", {{240, 763}, 28, 21});
    auto* back =
        MButton_Tracel::addTo(this, {"button_back_level_scene.png", {40, 764}, -200, 0.32f, 0.34666666f},
                              [this] { backMenuScene(); });
    back->setGlobalZOrderButton(21);
}

/// Each list has a container of its own, by which it is shown and put away.
ScrollView* LevelScene_Tracel::addList(float height, float contentHeight) {
    ScrollView* list = ScrollView::create({kScreenSize.width, height});
    list->setAnchor({0.5f, 0});
    list->setContentHeight(contentHeight);
    return addChild(Node::create())->addChildAt(list, {kScreenCentre.x, 0}, 100);
}

void LevelScene_Tracel::initLayerMainLevel() {
    packList_ = addList(720, 1402);
    packList_->setTouchHandler([this](TouchPhase phase) { ScrollViewTouchEventMainItem(phase); });
    Node& content = *packList_->content();
    for (int pack = 0; pack < kPackCount; ++pack) initItemMainLevel(packPosition(pack), pack, content);

    // Packs count from 0, so kPackCount is the place just below the last real one.
    Sprite* comingSoon = addPicture(content, ItemMainLevel_Tracel::kFrame, packPosition(kPackCount), 0,
                                    kArtScale * ItemMainLevel_Tracel::kScale);
    comingSoon->setColor({80, 80, 80});
    addText(*comingSoon, "Coming soon...", {comingSoon->contentSize().centre(), 55 * kArtScale, 1});
}

void LevelScene_Tracel::initItemMainLevel(Vec2 position, int pack, Node& parent) {
    auto* item = parent.addChildAt(ItemMainLevel_Tracel::createEntity(this, pack), position);
    // A state above 0 means the pack is open. Both vectors are indexed directly, so each must have
    // an entry for every pack.
    if (packStates_[pack] > 0) {
        item->enableItem(solvedCounts_[pack]);
    } else {
        item->disableItem();
    }
}

void LevelScene_Tracel::initLayerIemLevelPlayGame() {
    stageGrid_ = addList(725, 1567.3334f);
    stageGrid_->setTouchHandler([this](TouchPhase phase) { ScrollViewTouchEventItemPlay(phase); });
    for (int stage = 0; stage < kStagesPerPack; ++stage) {
        initItemLevelPlayGame(stagePosition(stage), stage, *stageGrid_->content());
    }
}

void LevelScene_Tracel::initItemLevelPlayGame(Vec2 position, int stage, Node& parent) {
    stageItems_.push_back(parent.addChildAt(Itemlevel_Tracel::createEntity(this, stage), position));
    // Gives the new cell one definite look, as it starts with both buttons in place. The real
    // state comes from handleLoadStageInLevelPack.
    stageItems_.back()->enableItem(true);
}

// One count settles the whole grid, as stages open in order. With 3 solved, stages 0 to 2 get the
// full star, stage 3 is open with the empty star, and the rest are locked. The title takes its
// number from mLevelPackCurrentPlay and not from `pack`, so the two must agree before the call.
void LevelScene_Tracel::handleLoadStageInLevelPack(int pack) {
    showList(true);
    const int solved = solvedCounts_[pack];
    for (int stage = 0; stage < kStagesPerPack; ++stage) {
        if (stage <= solved) {
            stageItems_[stage]->enableItem(stage < solved);
        } else {
            stageItems_[stage]->disableItem();
        }
    }
}

// The parent that is switched is the container made in addList. The list that comes up starts from
// its top; its earlier scroll position is not kept.
void LevelScene_Tracel::showList(bool grid) {
    isGridShown_ = grid;
    setInUse(*packList_->parent(), !grid);
    setInUse(*stageGrid_->parent(), grid);
    (grid ? stageGrid_ : packList_)->jumpToTop();
    setTextTopBar(!grid);
}

void LevelScene_Tracel::setTextTopBar(bool packList) {
    title_->setText(packList ? "Level Pack"
                             : fmt::format("Level Pack {}", ManagerGame_Tracel::mLevelPackCurrentPlay + 1));
}

void LevelScene_Tracel::backMenuScene() {
    // Once the return to the hub has been requested, further taps must not request it again.
    if (isLeaving_) return;
    SoundGame_Tracel::playSoundClickButton();
    if (isGridShown_) {
        showList(false);
    } else {
        isLeaving_ = true;
        MenuSceneTotal::returnFromGame();
    }
}

// The buttons hear a release before the list does, so they find the flag still cleared after a drag.
void LevelScene_Tracel::filterDrag(const ScrollView& list, TouchPhase phase) {
    // Once cleared, the flag stays cleared until the finger lifts, even if the list is dragged
    // back to where it began. A scroll from 300 to 304 still counts as a tap, one to 306 does not.
    // A cancelled touch restores the flag too, or stage taps would stay dead after it.
    switch (phase) {
        case TouchPhase::Began: dragStartY_ = list.scrollPosition(); break;
        case TouchPhase::Moved:
            if (std::abs(list.scrollPosition() - dragStartY_) > kLongestTapDrag) isTouchEnabled_ = false;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: isTouchEnabled_ = true; break;
    }
}

float LevelScene_Tracel::getPosYWithIndexItem(int index) const {
    constexpr int kRowsPerPage = 20;
    constexpr float kPageHeight = 1965;
    if (index < 0 || std::ssize(rowOffsets_) < kRowsPerPage) return 0;
    const int page = index / kRowsPerPage;
    return static_cast<float>(page) * kPageHeight + rowOffsets_[index % kRowsPerPage] - rowOffsets_.front();
}

}  // namespace tarvel::tracel
