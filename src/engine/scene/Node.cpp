/*
 * Keeps the scene graph consistent while nodes are added, moved and removed. Children stay sorted
 * by local z, and a parent's Ref to a child is paired with the child's bare pointer back. Coming
 * onto the stage runs from parent to children and leaving it from children to parent, with hooks
 * that may change the tree meanwhile. Transforms are computed on demand from the place, scale and
 * heading fields.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"

namespace tarvel {
namespace {

int nodesAlive = 0;

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    --nodesAlive;
    removeListeners();
    // A child may outlive its parent through another Ref, so its bare pointer must not be left
    // dangling.
    for (Node* child : children_) child->parent_ = nullptr;
}

int Node::count() {
    return nodesAlive;
}

float Node::scaleForWidth(float width) const {
    return contentSize_.width > 0 ? width / contentSize_.width : 1;
}

float Node::scaleForHeight(float height) const {
    return contentSize_.height > 0 ? height / contentSize_.height : 1;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    // The sine is negated because degrees run clockwise while y points up: 90 gives (0, -1).
    heading_ = {std::cos(degrees * kRadiansPerDegree), -std::sin(degrees * kRadiansPerDegree)};
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setLocalZ(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (!parent_) return;
    // Erasing drops the parent's Ref, which may be the last one.
    const Ref<Node> alive = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(this);
}

void Node::adopt(Node* child, int localZ) {
    // Moving a child this way also ends its actions, timers and listeners.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->localZ_ = localZ;
    insertChild(child);
    if (scene_) child->enter(*scene_);
}

void Node::insertChild(Node* child) {
    // Lands after equals: adding 0 to -1, 0, 0, 2 puts it just before the 2.
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.emplace(place, child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Must come before the erase below, which drops the parent's Ref while this method, or a
    // caller further up, may still be using the node.
    keepUntilFrameEnd(this);
    exit();
    endActivity();
    // Tests the parent again, since an onExit hook may have detached the node already. The pointer
    // is cleared before the erase.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

// Entering and leaving go over a copy of the children, since the hooks may add and remove some.

void Node::enter(Scene& scene) {
    if (scene_) return;
    scene_ = &scene;
    onEnter();
    for (Node* child : std::vector(children_)) {
        // An earlier hook may have taken this node off the stage or the child out of it.
        if (scene_ && child->parent_ == this) child->enter(scene);
    }
}

void Node::exit() {
    if (!scene_) return;
    for (Node* child : std::vector(children_)) child->exit();
    onExit();
    removeListeners();
    scene_ = nullptr;
}

void Node::endActivity() {
    timeline_.stopActions();
    timeline_.unscheduleAll();
    removeListeners();
    // Reaches descendants even when the node was off the stage, where exit returns at once.
    for (Node* child : children_) child->endActivity();
}

Transform Node::toParentTransform() const {
    Transform transform{heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, position_};
    // Shifts the origin so that the anchor lands on the position: content 100 by 40, anchor (0.5,
    // 0.5), scale 2, no rotation and position (300, 200) give an origin of (200, 160).
    transform.origin -=
        transform.applyToVector({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    return transform;
}

Transform Node::toScreenTransform() const {
    return parent_ ? parent_->toScreenTransform() * toParentTransform() : toParentTransform();
}

bool Node::isTimeRunning() const {
    return scene_ && !paused_ && !scene_->isFrozen();
}

ListenerId Node::addTouchListener(TouchListener listener) {
    return listeners_.emplace_back(input().add(std::move(listener)));
}

ListenerId Node::addKeyListener(KeyListener listener) {
    return listeners_.emplace_back(input().add(std::move(listener)));
}

void Node::removeListener(ListenerId id) {
    // An id that this node does not hold is ignored.
    if (std::erase(listeners_, id) > 0) input().remove(id);
}

void Node::removeListeners() {
    for (const ListenerId id : listeners_) input().remove(id);
    listeners_.clear();
}

}  // namespace tarvel
