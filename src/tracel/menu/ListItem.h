// What a pack's and a stage's entry in the level select share: a button that lets its list be dragged.
#pragma once

#include "shell/ui/PushButton.h"

namespace tarvel::tracel {

class LevelScene_Tracel;

class ListItem : public Node {
public:
    explicit ListItem(LevelScene_Tracel* levelSelect) : levelSelect_(levelSelect) {}

protected:
    LevelScene_Tracel& levelSelect() const { return *levelSelect_; }

    PushButton* addButton(const char* frame, int globalZ, PushButton::Callback action);

private:
    LevelScene_Tracel* levelSelect_;
};

}  // namespace tarvel::tracel
