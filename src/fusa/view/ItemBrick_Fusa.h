// A die, on the board or in the piece: a tinted square with pips or the bomb on it. It only shows a value;
// what a cell holds is in the rules' Board. Every animation ends with the brick hidden on its own cell.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "fusa/rules/Board.h"

namespace tarvel::fusa {

class ItemBrick_Fusa : public Sprite {
public:
    static constexpr float kWidth = 74.5f;
    static constexpr float kTurnSeconds = 0.14f;

    /// It is as wide as `kWidth`, and rests at local z `restingZ`.
    static ItemBrick_Fusa* createItem(Cell cell = {}, int restingZ = 0);

    void replaceTypeItemBrick(int value);

    /// Ends any animation and shows the value on the brick's cell.
    void showNowItem(int value);
    /// Ends any animation and hides the brick on its cell.
    void resetItemBrick();

    /// Keep the face upright in a piece that is turning, or has been put, to `angle`.
    void handleRotationPointBlack(float angle);
    void setRotationPointBlack(float angle);

    void moveCombine(float wait, const std::vector<Cell>& path);
    void handleExplodeItem();

private:
    void initEntity();
    void setColorItemWithValue(int value);
    void setCountPointBlack(int value);

    Cell indexInBoard;
    int restingZ_ = 0;
    Sprite* bevel_ = nullptr;
    Node* nodePointBlack = nullptr;
    Sprite* face_ = nullptr;
};

}  // namespace tarvel::fusa
