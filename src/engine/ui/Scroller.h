// What the scrolling and the paged view share: a clipped window on a content node that one finger drags along
// one axis, with a rubber band at both ends. It hears touches at priority 0, and none while it is hidden.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace tarvel {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Scroller : public Node {
public:
    /// The node that moves. Its position is (0, 0) when its bottom-left corner shows in the view's.
    Node* content() const { return content_; }

    /// Hears each phase of a touch on the view, after the content has followed it.
    void setTouchHandler(std::function<void(TouchPhase)> handler) { touchHandler_ = std::move(handler); }

    bool clipsChildren() const override { return true; }

protected:
    Scroller(Size size, Vec2 axis);

    /// The content's position along the axis: from lowestOffset() to 0, and beyond while it is stretched.
    float offset() const { return content_->position().dot(axis_); }
    float lowestOffset() const;
    float clampOffset(float offset) const;

    /// Springs from the present offset to `goal`, starting at `velocity` points a second.
    void springTo(float goal, float velocity);
    /// Coasts to a halt, or into an end and back.
    void coast(float velocity);
    /// Ends any motion. A finger that is down drags on from there.
    void jumpTo(float goal);
    bool isMoving() const { return motion_ != Motion::None; }

    /// A finger has come down; whatever motion there was still counts as under way.
    virtual void onGrabbed() {}
    /// `dragged` is how far the finger went along the axis, `velocity` its last speed in points a second.
    virtual void onReleased(float dragged, float velocity) = 0;
    virtual void onRested() {}

    void onEnter() override;
    void update(float seconds) override;

private:
    enum class Motion { None, Coasting, Springing };

    struct Drag {
        float start;                    // of the finger, along the axis
        float startOffset;              // of the content, as it would be with no rubber band
        std::array<float, 6> recent{};  // the finger in the last frames, newest first
    };

    float along(const Touch& touch) const { return toLocal(touch.position).dot(axis_); }
    void setOffset(float offset) { content_->setPosition(axis_ * offset); }
    float viewLength() const;
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(TouchPhase phase);
    void notify(TouchPhase phase);
    void stepCoast(float seconds);
    void stepSpring(float seconds);

    Vec2 axis_;
    Node* content_;
    std::function<void(TouchPhase)> touchHandler_;
    std::optional<Drag> drag_;
    Motion motion_ = Motion::None;
    float velocity_ = 0;
    float goal_ = 0;
};

}  // namespace tarvel
