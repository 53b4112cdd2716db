/*
 * Draws one row of the pack list: a tinted button with the pack's number and either its solved
 * count or a lock. createEntity stores the pack and its colour; enableItem and disableItem then
 * rebuild all children from these, so they come after it. A click on an open row makes its pack
 * the current one and has the level select load its stages.
 */
#include "tracel/menu/ItemMainLevel_Tracel.h"

#include <fmt/core.h>

#include "tracel/ManagerGame_Tracel.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/menu/LevelScene_Tracel.h"
#include "tracel/rules/Figure.h"

namespace tarvel::tracel {
namespace {

/// There are more than there are packs so far.
constexpr Color kPackColors[] = {
    {36, 175, 82},  {37, 173, 173}, {75, 138, 218}, {136, 38, 173},  {174, 38, 88}, {173, 73, 37},
    {174, 160, 37}, {37, 53, 174},  {218, 85, 90},  {196, 164, 231}, {230, 86, 62}, {157, 92, 184},
    {39, 174, 95},  {59, 175, 216}, {75, 138, 217}, {80, 105, 161},  {215, 84, 89}, {228, 87, 60},
};

constexpr float kTextSize = 38 * kArtScale;
constexpr int kTextZ = 20;

std::string countText(int solved) {
    return fmt::format("{}/{}", solved, kStagesPerPack);
}

}  // namespace

ItemMainLevel_Tracel* ItemMainLevel_Tracel::createEntity(LevelScene_Tracel* levelSelect, int pack) {
    auto* item = make<ItemMainLevel_Tracel>(levelSelect);
    item->initEntity(pack);
    return item;
}

void ItemMainLevel_Tracel::initEntity(int pack) {
    pack_ = pack;
    setScale(kScale);
    setColorItemMain(pack);
}

void ItemMainLevel_Tracel::setColorItemMain(int pack) {
    // The table has 18 colours, so packs 0 to 17 have an entry each; a number outside that range
    // takes the first.
    tint_ = kPackColors[pack >= 0 && pack < std::ssize(kPackColors) ? pack : 0];
}

void ItemMainLevel_Tracel::enableItem(int solved) {
    isLocked_ = false;
    rebuild(15);
    countLabel_->setText(countText(solved));
    // initLabel leaves the count hidden, which is how a locked row keeps it.
    countLabel_->setVisible(true);
}

void ItemMainLevel_Tracel::disableItem() {
    isLocked_ = true;
    rebuild(10);
    addPicture(*this, "image_lock_main_level.png", {219.5f, 0}, 11, kArtScale)->setAnchor({1, 0.5f});
}

void ItemMainLevel_Tracel::rebuild(int buttonZ) {
    // This takes the old count label away too, so initLabel has to set countLabel_ anew before it
    // is used.
    removeAllChildren();
    addButton(kFrame, buttonZ, [this] { handleClickItem(); })->setColorButton(tint_);
    initLabel();
}

void ItemMainLevel_Tracel::initLabel() {
    addText(*this, fmt::format("Level Pack {}", pack_ + 1),
            {{-206, 0}, kTextSize, kTextZ, kWhite, Align::Left});
    countLabel_ = addText(*this, countText(0), {{205, 0}, kTextSize, kTextZ, kWhite, Align::Right});
    countLabel_->setVisible(false);
}

void ItemMainLevel_Tracel::handleClickItem() {
    // A locked row still has its button, so the click has to be turned down here.
    if (!levelSelect().isEnableTouchButton() || isLocked_) return;
    SoundGame_Tracel::playSoundClickButton();
    ManagerGame_Tracel::mLevelPackCurrentPlay = pack_;
    levelSelect().handleLoadStageInLevelPack(pack_);
}

}  // namespace tarvel::tracel
