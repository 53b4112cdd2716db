// One stage in the stage grid: solved, next to be played, or locked.
#pragma once

#include "tracel/menu/ListItem.h"

namespace tarvel::tracel {

class Itemlevel_Tracel : public ListItem {
public:
    using ListItem::ListItem;

    static Itemlevel_Tracel* createEntity(LevelScene_Tracel* levelSelect, int stage);

    void enableItem(bool solved);
    void disableItem();

private:
    void initEntity(int stage);
    void showState(bool open, bool solved);
    void handleClickItem();
    /// A locked stage only darkens under the finger.
    void handleClickItemDisable() {}

    int stage_ = 0;
    PushButton* openButton_ = nullptr;
    PushButton* lockedButton_ = nullptr;
    Sprite* emptyStar_ = nullptr;
    Sprite* fullStar_ = nullptr;
};

}  // namespace tarvel::tracel
