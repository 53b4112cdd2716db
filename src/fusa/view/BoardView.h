// The board on a screen: the cells, one permanent brick for each, the landing previews and the explosion.
// They are children of the screen's layer, because its veil and masks lie between them.
#pragma once

#include <array>
#include <vector>

#include "fusa/rules/Chain.h"
#include "fusa/view/ItemBrick_Fusa.h"

namespace tarvel::fusa {

class BoardView {
public:
    struct Style {
        int brickZ;
        int previewZ;
        Color previewTint;
    };

    /// From the bang until the fireball is gone.
    static constexpr float kExplosionSeconds = 0.9f;
    static constexpr Color kCellTint{224, 222, 222};

    void addTo(Node& layer, const Style& style);

    ItemBrick_Fusa& brickAt(Cell cell) const { return *boardItemBrick[cell.number()]; }

    /// Ends every brick's animation and shows that board.
    void show(const Board& board);
    /// Marks the cells of these bricks, and no others.
    void showPreviews(const std::vector<Brick>& landing);
    void handleExplodeBomb(const Explosion& explosion);

private:
    /// The shadow may lie under the screen's veil; the outline stays bright above it.
    struct Preview {
        Sprite* spriteShadow = nullptr;
        Sprite* outline = nullptr;
    };

    void initAnimation(Node& layer);
    void handleAnimateBomb(Vec2 position);

    std::array<ItemBrick_Fusa*, kCellCount> boardItemBrick{};
    std::array<Preview, 2> previews_;
    Sprite* spriteExplode = nullptr;
    Ref<Action> animateExplode;
};

}  // namespace tarvel::fusa
