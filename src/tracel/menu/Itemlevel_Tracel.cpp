/*
 * Builds both looks of a grid cell at once, an open button and a locked one with two stars, and
 * then switches between them. The level select sets the state again whenever a pack is opened, so
 * one cell serves the same stage of whichever pack is shown. A tap on an open cell stores the
 * stage for the play screen and goes there.
 */
#include "tracel/menu/Itemlevel_Tracel.h"

#include "tracel/ManagerGame_Tracel.h"
#include "tracel/Navigation.h"
#include "tracel/SoundGame_Tracel.h"
#include "tracel/Style.h"
#include "tracel/menu/LevelScene_Tracel.h"

namespace tarvel::tracel {

Itemlevel_Tracel* Itemlevel_Tracel::createEntity(LevelScene_Tracel* levelSelect, int stage) {
    auto* item = make<Itemlevel_Tracel>(levelSelect);
    item->initEntity(stage);
    return item;
}

void Itemlevel_Tracel::initEntity(int stage) {
    constexpr int kPictureZ = 10;
    stage_ = stage;
    openButton_ = addButton("Item_level_enable.png", kPictureZ, [this] { handleClickItem(); });
    lockedButton_ = addButton("Item_level_lock.png", kPictureZ, [this] { handleClickItemDisable(); });
    emptyStar_ = addPicture(*this, "star_not_finished_level.png", {0, -18}, kPictureZ, kArtScale);
    fullStar_ = addPicture(*this, "star_finished_level.png", {0, -18}, kPictureZ, kArtScale);
    addText(*this, std::to_string(stage + 1), {{0, 18}, 40 * kArtScale, 15});
}

void Itemlevel_Tracel::enableItem(bool solved) {
    showState(true, solved);
}

void Itemlevel_Tracel::disableItem() {
    showState(false, false);
}

// Open and unsolved gives the empty star, solved the full one, locked neither. The full star does
// not look at `open`, so `solved` must not be passed for a locked stage.
void Itemlevel_Tracel::showState(bool open, bool solved) {
    setInUse(*openButton_, open);
    openButton_->setEnabled(open);
    setInUse(*lockedButton_, !open);
    lockedButton_->setEnabled(!open);
    emptyStar_->setVisible(open && !solved);
    fullStar_->setVisible(solved);
}

void Itemlevel_Tracel::handleClickItem() {
    if (!levelSelect().isEnableTouchButton()) return;
    ManagerGame_Tracel::mStageCurrentPlay = stage_;
    ManagerGame_Tracel::adCadence = {};
    SoundGame_Tracel::playSoundClickButton();
    goToStage();
}

}  // namespace tarvel::tracel
