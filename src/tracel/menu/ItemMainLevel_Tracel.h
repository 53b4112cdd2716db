// One pack in the pack list: its name, and either its solved stages or a lock.
#pragma once

#include "engine/scene/Label.h"
#include "tracel/menu/ListItem.h"

namespace tarvel::tracel {

class ItemMainLevel_Tracel : public ListItem {
public:
    static constexpr const char* kFrame = "Item_mainLevel.png";
    static constexpr float kScale = 0.95f;

    using ListItem::ListItem;

    /// Empty until it is enabled or disabled.
    static ItemMainLevel_Tracel* createEntity(LevelScene_Tracel* levelSelect, int pack);

    void enableItem(int solved);
    void disableItem();

    bool isLockLevel() const { return isLocked_; }
    int getIdLevelPack() const { return pack_; }

private:
    void initEntity(int pack);
    void setColorItemMain(int pack);
    void rebuild(int buttonZ);
    void initLabel();
    void handleClickItem();

    int pack_ = 0;
    bool isLocked_ = true;
    Color tint_;
    Label* countLabel_ = nullptr;
};

}  // namespace tarvel::tracel
