// One level of a level select: locked, open, or open with its stars. Exactly one of the three looks is built.
#pragma once

#include <array>

#include "pomzo/menu/LevelSelect.h"
#include "shell/ui/PushButton.h"

namespace tarvel::pomzo {

class LevelItem : public Node {
public:
    void disableItem();
    void enableItem() { addButton(); }
    /// A count outside 1 to 3 shows no star.
    void enableItemWithStar(int stars);

protected:
    struct Star {
        Vec2 position;
        float rotation = 0;
    };

    /// Positions on an open level are in its picture's space; on a locked one, from its centre.
    struct Look {
        const char* lockedFrame;
        const char* openFrame;
        const char* starFrame;
        float numberSize;
        Vec2 lockedNumber;
        Vec2 openNumber;
        std::array<Star, 3> stars;
    };

    /// `look` must outlive the item. `level` is counted from 0.
    LevelItem(const Look& look, LevelSelect* owner, int level)
        : look_(look), mSceneLevel(owner), mNumberLevel(level + 1) {}

    virtual float starScale(const Node& star) const = 0;

private:
    PushButton* addButton();
    void showCountStarLevel(PushButton* button, int stars) const;
    Node* initLabel(Vec2 position) const;
    void handleClickItem();

    const Look& look_;
    LevelSelect* mSceneLevel;
    /// As shown, from 1.
    int mNumberLevel;
};

}  // namespace tarvel::pomzo
