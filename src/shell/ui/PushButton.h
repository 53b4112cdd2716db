// The push button of the hub and of every game: one sprite with a normal and a pressed look, a callback, and
// a touch listener of its own at a fixed priority. It reacts from the moment it is made, visible or not.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace tarvel {

class PushButton : public Node {
public:
    /// Any callable that takes the button, or nothing.
    class Callback {
    public:
        Callback() = default;
        template <std::invocable<PushButton*> F>
        Callback(F function) : function_(std::move(function)) {}
        template <std::invocable F>
        Callback(F function) : function_([function](PushButton*) { function(); }) {}

        void operator()(PushButton* button) const {
            if (function_) function_(button);
        }

    private:
        std::function<void(PushButton*)> function_;
    };

    /// Where the games' buttons differ.
    struct Manner {
        int globalZ;     // that the sprite starts with
        bool relistens;  // registers its listener afresh whenever it enters the stage
    };

    bool initWithCallback(Callback callback);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback, if the button is enabled.
    void activate();

    void setPriority(int priority);
    void setSwallowTouchesButton(bool swallow);
    /// The touch area in the button's own space: the size of its picture at rest when it was made.
    Rect rect() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    void selected() { selected_ = true; }
    void unselected() { selected_ = false; }

    /// In toggle mode a press keeps the picture, and the owner chooses between the two.
    void enableToggleButton() { isToggle_ = true; }
    void setState1() { sprite_->setFrame(frameNormal_); }
    void setState2() { sprite_->setFrame(frameTouch_); }

    void setFileImageTouch(std::string frameNormal, std::string frameTouch);
    void setScaleNormal(float scale) { scaleNormal_ = {scale, scale}; }
    void setScaleTouch(float scale) { scaleTouch_ = {scale, scale}; }
    void setGlobalZOrderButton(int z) { sprite_->setGlobalZ(z); }
    void setColorButton(Color tint) { sprite_->setColor(tint); }
    /// Lays a black copy just behind the sprite's present global z, which shows through while it is pressed.
    void setEnableTouchOpacity(bool enable);
    /// The node moves and scales with the picture.
    void addChildToButton(Node* node) { sprite_->addChild(node); }

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);

protected:
    explicit PushButton(Manner manner) : manner_(manner) {}

    void initWithFrames(std::string frameNormal, std::string frameTouch, Callback callback, int priority,
                        Vec2 scaleNormal, Vec2 scaleTouch);
    void initWithSprite(Sprite* sprite, Callback callback, int priority);

    void onEnter() override;

private:
    void listen(bool swallow);
    void showPressed(bool pressed);
    bool isInside(const Touch& touch) const { return rect().contains(toLocal(touch.position)); }

    Manner manner_;
    Callback callback_;
    Sprite* sprite_ = nullptr;
    Sprite* shade_ = nullptr;
    std::string frameNormal_;
    std::string frameTouch_;
    Vec2 scaleNormal_{1, 1};
    Vec2 scaleTouch_{1, 1};
    Size buttonSize_;
    int priority_ = -1000;
    ListenerId touchListener_ = ListenerId::None;
    bool selected_ = false;
    bool enabled_ = false;
    bool isToggle_ = false;
    bool touchOpacity_ = false;
};

/// A button as a screen describes it, for `addTo`.
struct ButtonLayout {
    std::string frame;
    Vec2 position;
    int priority = 0;
    float scale = 1;
    float pressedScale = 0.95f;
    std::string pressedFrame;  // empty for the same frame
};

/// Gives a game's button class its factories.
template <class Button, PushButton::Manner manner>
class ButtonOf : public PushButton {
public:
    ButtonOf() : PushButton(manner) {}

    static Button* createButtonWithFrameNameScaleTotal(std::string frameNormal, std::string frameTouch,
                                                       Callback callback, int priority, float scaleNormal,
                                                       float scaleTouch) {
        return createButtonWithFrameNameScaleXY(std::move(frameNormal), std::move(frameTouch),
                                                std::move(callback), priority, scaleNormal, scaleNormal,
                                                scaleTouch, scaleTouch);
    }

    static Button* createButtonWithFrameNameScaleXY(std::string frameNormal, std::string frameTouch,
                                                    Callback callback, int priority, float scaleNormalX,
                                                    float scaleNormalY, float scaleTouchX,
                                                    float scaleTouchY) {
        auto* button = make<Button>();
        button->initWithFrames(std::move(frameNormal), std::move(frameTouch), std::move(callback), priority,
                               {scaleNormalX, scaleNormalY}, {scaleTouchX, scaleTouchY});
        return button;
    }

    /// From a picture file, with scales of 1.
    static Button* create(std::string_view file, Callback callback, int priority) {
        auto* button = make<Button>();
        button->initWithSprite(Sprite::fromFile(file), std::move(callback), priority);
        return button;
    }

    /// Makes, places and adds a button:
    /// `MButton_Fusa::addTo(this, {"pause.png", {440, 760}, -1000}, [this] { handlePauseGame(); })`.
    static Button* addTo(Node* parent, const ButtonLayout& layout, Callback callback, int localZ = 0) {
        Button* button = createButtonWithFrameNameScaleTotal(
            layout.frame, layout.pressedFrame.empty() ? layout.frame : layout.pressedFrame,
            std::move(callback), layout.priority, layout.scale, layout.pressedScale);
        return parent->addChildAt(button, layout.position, localZ);
    }
};

/// Drawn over the scene, and deaf once it has left the stage.
inline constexpr PushButton::Manner kFloatingButton{.globalZ = 100, .relistens = false};
/// Drawn in its place among its siblings, and listening whenever it is on the stage.
inline constexpr PushButton::Manner kInlineButton{.globalZ = 0, .relistens = true};

class MButton_Tracel : public ButtonOf<MButton_Tracel, kFloatingButton> {};
class MButton_Pomzo : public ButtonOf<MButton_Pomzo, kFloatingButton> {};
class MButton_Zirna : public ButtonOf<MButton_Zirna, kInlineButton> {};
class MButton_Fusa : public ButtonOf<MButton_Fusa, kInlineButton> {};
class MButton_Dubbla : public ButtonOf<MButton_Dubbla, kInlineButton> {};

}  // namespace tarvel
