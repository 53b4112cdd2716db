// What the games' popups share: a node over the whole screen that takes every touch that its own buttons
// leave, a dimming layer, and a panel that springs open and shrinks away.
#pragma once

#include <optional>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace tarvel {

class Popup : public Node {
public:
    static constexpr int kButtonPriority = -2000;

    /// Shrinks the panel, then removes the popup.
    void close();
    /// Removes the popup at once.
    void hideShowLayer() { removeFromParent(); }

protected:
    explicit Popup(int tag);

    /// Of the popup's buttons. Its own listener is one step behind them.
    int priority() const { return priority_; }
    /// Registers the listener afresh if the popup is on the stage.
    void setPriority(int priority);

    ColorLayer* addDimLayer(int globalZ = 0, Color color = {0, 0, 0, 200});

    /// An empty panel at the centre of the screen, in place of the one that there was.
    Node* addPanel(int localZ = 0);
    Node* panel() const { return panel_; }
    /// Grows the panel from a dot with an elastic ease.
    void springOpen(float seconds = 0.5f, float scale = 1);
    /// The usual frame: a dimming layer, and a panel that springs open.
    void openPanel();

    /// Adds a button that, while it is held, puts the panel and the dimming layer away to show the board.
    Sprite* addViewButton(std::string_view frame, Vec2 position);

    /// A touch has begun that none of the popup's buttons took.
    virtual void onTouchBegan(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    /// Overrides call this.
    void onEnter() override;

private:
    void listen();
    void pressViewButton(const Touch& touch);
    void releaseViewButton(const Touch& touch);
    void showBoard(bool show);

    int priority_ = kButtonPriority;
    ListenerId listener_ = ListenerId::None;
    Node* panel_ = nullptr;
    ColorLayer* dimLayer_ = nullptr;
    Sprite* viewButton_ = nullptr;
    std::optional<int> viewingFinger_;
};

}  // namespace tarvel
