// An element of the scene graph. A node owns its children, and its actions, timers and listeners end with it.
#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "engine/actions/Timeline.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace tarvel {

class Canvas;
class Scene;

class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // Place and look. The position is where the anchor lies in the parent's space. The anchor is a fraction
    // of the content size, and the node's own space has its origin at the content's bottom-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// The scale at which the content is that wide or high; 1 when there is no content.
    float scaleForWidth(float width) const;
    float scaleForHeight(float height) const;

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all of its ancestors are visible.
    bool isShown() const;

    // Opacity and tint are the node's own and do not reach its children.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color tint) { color_ = tint.withAlpha(color_.a); }

    // Order. Siblings draw by local z, then in the order of adding, those below 0 behind their parent. Global
    // z then sorts the whole scene, stably; it is not inherited.

    int localZ() const { return localZ_; }
    /// Puts the node last among the siblings of that z, unless it has that z already.
    void setLocalZ(int z);
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    // Family.

    /// Returns the child, so that it can be made, added and named in one line.
    template <std::derived_from<Node> T>
    T* addChild(T* child) {
        adopt(child, child->localZ());
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int localZ) {
        adopt(child, localZ);
        return child;
    }
    /// The same, and places it.
    template <std::derived_from<Node> T>
    T* addChildAt(T* child, Vec2 position, int localZ = 0) {
        child->setPosition(position);
        return addChild(child, localZ);
    }

    /// Ends the actions and timers of the node and its descendants. It lives to the end of the frame at
    /// least.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    template <std::derived_from<Node> T = Node>
    T* childWithTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    // Spaces.

    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Vec2 toScreen(Vec2 local) const { return toScreenTransform().apply(local); }
    Vec2 toLocal(Vec2 screen) const { return toScreenTransform().unapply(screen); }
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect::at({}, contentSize_)); }

    // Time. Actions, timers and the update wait while the node is off the stage or paused.

    void run(const Action* action) { timeline_.run(*action); }
    void stopAllActions() { timeline_.stopActions(); }
    bool hasRunningActions() const { return timeline_.hasActions(); }

    /// Calls a member, which takes nothing or the seconds waited, after `delay`; at 0 or less, on the next
    /// frame. Scheduling a member again replaces its pending call.
    template <class T, class... Elapsed>
    void scheduleOnce(void (T::*method)(Elapsed...), float delay) {
        schedule(method, delay, 1, delay);
    }
    /// Calls it every `interval`; at 0, on every frame.
    template <class T, class... Elapsed>
    void schedule(void (T::*method)(Elapsed...), float interval) {
        schedule(method, interval, Timer::kForever, interval);
    }
    /// Calls it `calls` times in all, first after `firstDelay`.
    template <class T, class... Elapsed>
    void schedule(void (T::*method)(Elapsed...), float interval, int calls, float firstDelay) {
        auto callback = [self = static_cast<T*>(this), method]([[maybe_unused]] float elapsed) {
            (self->*method)(static_cast<Elapsed>(elapsed)...);
        };
        timeline_.schedule({TimerKey(method), callback, firstDelay, interval, calls});
    }
    template <class T, class... Elapsed>
    void unschedule(void (T::*method)(Elapsed...)) {
        timeline_.unschedule(TimerKey(method));
    }
    template <class T, class... Elapsed>
    bool isScheduled(void (T::*method)(Elapsed...)) const {
        return timeline_.isScheduled(TimerKey(method));
    }
    /// Every timer, and the per-frame update too.
    void unscheduleAll() { timeline_.unscheduleAll(); }

    /// Turns the call of `update` on every frame on or off.
    void scheduleUpdate() { timeline_.setUpdating(true); }
    void unscheduleUpdate() { timeline_.setUpdating(false); }
    virtual void update(float /*seconds*/) {}

    /// Pausing a node leaves its children running.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    bool isOnStage() const { return scene_ != nullptr; }
    /// On the stage, not paused, and not in a scene that is being replaced.
    bool isTimeRunning() const;

    // Input. A listener works at once, whether or not the node is visible, and goes when the node leaves the
    // stage or is destroyed.

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addKeyListener(KeyListener listener);
    void removeListener(ListenerId id);

    // Drawing.

    /// Draws the node's own picture, in its own space.
    virtual void draw(Canvas& /*canvas*/) const {}
    /// What `draw` covers, in the node's own space.
    virtual Rect drawnArea() const { return Rect::at({}, contentSize_); }
    /// Whether descendants, of any global z, are cut off at the content's edges.
    virtual bool clipsChildren() const { return false; }

    /// The number of nodes alive in the process.
    static int count();

protected:
    /// Called after the node has come onto the stage and before its children do.
    virtual void onEnter() {}
    /// Called after its children have left the stage and before it does.
    virtual void onExit() {}

    /// Tint and opacity in one.
    Color paint() const { return color_; }

private:
    friend class Scene;

    void adopt(Node* child, int localZ);
    void insertChild(Node* child);
    Node* findChild(int tag) const;
    void enter(Scene& scene);
    void exit();
    void endActivity();
    void removeListeners();

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 heading_{1, 0};  // where the rotation takes the x axis
    Color color_ = kWhite;
    int localZ_ = 0;
    int globalZ_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool paused_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<ListenerId> listeners_;
    Timeline timeline_{*this};
};

}  // namespace tarvel
