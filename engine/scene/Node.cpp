/*
 * Implements the scene tree: ownership of children, their drawing order, inherited colour and
 * opacity, transforms, and the running state. Children are held as retained raw pointers sorted by
 * z-order, while parent_ is a plain back pointer without a reference. Colour and opacity are
 * pushed down the tree when they change; transforms are marked stale and composed when asked for.
 * Entering and exiting pass through the tree and resume or pause the node's schedules and actions,
 * which live in the director's scheduler and action runner with the node as target.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadGuard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

// Product of two channels on the 0 to 255 scale, rounded to the nearest: 100 and 50 give 5127 /
// 255 = 20, where plain division would give 19. 255 leaves the other value unchanged. The
// arithmetic is done in int, so it does not overflow.
uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

} // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

// The scheduler and action runner know this node by address, so its entries must go before the
// memory does. No exit or clean-up is run for the children here.
Node::~Node() {
    Director& director = Director::shared();
    director.actionRunner().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAll(this);
    for (Node* child : children_) {
        // A child may live on through other references, so its back pointer is cleared before this
        // node's reference is given up.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_)
        userObject_->release();
    // Holders of the shared cell outlive the node and read null from now on.
    if (lifeCell_)
        *lifeCell_ = nullptr;
}

bool Node::init() {
    return true;
}

void Node::addChild(Node* child) {
    // A null child is passed on with a stand-by z-order, so that the full overload is the one
    // place that reports it.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

// All refusals come before the first change, so a refused child keeps its parent, tag, z-order and
// reference count.
void Node::addChild(Node* child, int zOrder, int tag) {
    MainThreadGuard::check("adding a child node");
    if (!child) {
        logAt(LogLevel::Error, "node: ignored adding a null child");
        return;
    }
    if (child == this) {
        logAt(LogLevel::Error, "node: ignored adding node %p to itself", static_cast<void*>(this));
        return;
    }
    if (child->parent_) {
        logAt(LogLevel::Error, "node: ignored adding node %p, it already has a parent", static_cast<void*>(child));
        return;
    }
    // Guards against a cycle. An ancestor that has a parent was already refused above, so what
    // this finds is the root of the tree this node belongs to.
    for (const Node* up = parent_; up; up = up->parent_) {
        if (up == child) {
            logAt(LogLevel::Error, "node: ignored adding ancestor %p as a child", static_cast<void*>(child));
            return;
        }
    }
    child->retain();
    child->setTag(tag);
    child->parent_ = this;
    insertChild(child, zOrder);
    // Done before the child enters, so its onEnter already sees the inherited colour and opacity.
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3::white());
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    // A child that entered by itself before it was added is not entered a second time.
    if (running_ && !child->running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // upper_bound puts the child behind those of equal z-order: inserting 0 into 0, 0, 1 gives
    // index 2. Siblings of equal order therefore stay in the order they were added. The list must
    // be sorted already, and the child must not be in it.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* existing) { return z < existing->zOrder_; });
    children_.insert(at, child);
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

// Exit and clean-up run while the child is still in the list and has its parent, so its overrides
// can still reach the tree.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    // Keeps the child alive through its exit and clean-up.
    Retained<Node> keep(child);
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // The exit may have changed the children; find the child again.
    auto at = std::find(children_.begin(), children_.end(), child);
    // The child was already taken out during its exit or clean-up, and the list's reference was
    // released then; a second release would be one too many.
    if (at == children_.end())
        return;
    children_.erase(at);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    MainThreadGuard::check("removing a child node");
    if (!child)
        return;
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end())
        return;
    detachChild(static_cast<std::size_t>(at - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = childByTag(tag);
    if (!child) {
        logAt(LogLevel::Debug, "node: no child with tag %d to remove", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    MainThreadGuard::check("removing child nodes");
    // Goes from the last child to the first and tests the list afresh each round, as an exit
    // handler may add or remove siblings.
    while (!children_.empty())
        detachChild(children_.size() - 1, cleanup);
}

void Node::changeChildZOrder(Node* child, int zOrder) {
    MainThreadGuard::check("reordering child nodes");
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end())
        return;
    // Taken out before its z-order changes, since the binary search needs a sorted list. The
    // list's reference moves along with the pointer, so there is no retain or release. Setting the
    // same order again still moves the child behind its equals.
    children_.erase(at);
    insertChild(child, zOrder);
}

// An attached node goes through its parent, because writing zOrder_ directly would leave the
// parent's list unsorted.
void Node::setZOrder(int zOrder) {
    if (parent_)
        parent_->changeChildZOrder(this, zOrder);
    else
        zOrder_ = zOrder;
}

// Like the other geometry setters, only marks the cached transform as stale. The children's caches
// stay valid because they are relative to this node.
void Node::setPosition(const Point& position) {
    position_ = position;
    toParentKnown_ = false;
}

void Node::setAnchorPoint(const Point& anchor) {
    anchor_ = anchor;
    toParentKnown_ = false;
}

Point Node::anchorPointInPoints() const {
    return Point(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    toParentKnown_ = false;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    toParentKnown_ = false;
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    toParentKnown_ = false;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    toParentKnown_ = false;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentKnown_ = false;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_)
            return false;
    return true;
}

// White, like 255 for opacity, is the neutral factor: a node without a parent, or under one that
// does not cascade, shows its own colour.
Color3 Node::parentDisplayedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3::white();
}

uint8_t Node::parentDisplayedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

void Node::setColor(const Color3& color) {
    color_ = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

// Recomputes the whole subtree. With cascading off the children receive white but are still
// visited, so that switching it off clears what they inherited.
void Node::updateDisplayedColor(const Color3& parentColor) {
    displayedColor_ = Color3(multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                             multiplyChannel(color_.b, parentColor.b));
    const Color3 passed = cascadeColor_ ? displayedColor_ : Color3::white();
    for (Node* child : children_)
        child->updateDisplayedColor(passed);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Opacity 128 under a parent displayed at 128 gives 64, and a fully opaque child below that
    // shows 64 as well.
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    const uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_)
        child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColor(bool cascade) {
    cascadeColor_ = cascade;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setCascadeOpacity(bool cascade) {
    cascadeOpacity_ = cascade;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setUserObject(RefCounted* object) {
    // Retained before the old one is released, so setting the same object again cannot destroy it
    // when this is its last reference.
    if (object)
        object->retain();
    if (userObject_)
        userObject_->release();
    userObject_ = object;
}

void Node::onEnter() {
    // Set before the children enter, so a child added during that time is entered by addChild at
    // once; the running_ test below then keeps it from entering twice.
    running_ = true;
    resumeSchedulesAndActions();
    // A child may leave the tree while an earlier sibling enters; walk a retained copy.
    std::vector<Retained<Node>> snapshot(children_.begin(), children_.end());
    for (const auto& child : snapshot)
        if (child->parent_ == this && !child->running_)
            child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Retained<Node>> snapshot(children_.begin(), children_.end());
    for (const auto& child : snapshot)
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

// The reverse of onEnter: the children exit first, while this node still counts as running, and
// only then is its own work paused.
void Node::onExit() {
    std::vector<Retained<Node>> snapshot(children_.begin(), children_.end());
    for (const auto& child : snapshot)
        if (child->parent_ == this && child->running_)
            child->onExit();
    pauseSchedulesAndActions();
    running_ = false;
}

// Drops the schedules and actions of the whole subtree for good. A node removed without clean-up
// keeps them paused, and its next onEnter resumes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Retained<Node>> snapshot(children_.begin(), children_.end());
    for (const auto& child : snapshot)
        child->cleanup();
}

void Node::schedule(const std::string& key, Scheduler::Callback callback, float interval, unsigned repeat,
                    float delay) {
    // Passing !running_ makes work that is set up before the node enters start paused; onEnter
    // resumes it. The other scheduling calls and runAction do the same.
    Director::shared().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
    Director::shared().scheduler().scheduleOnce(this, key, std::move(callback), delay, !running_);
}

void Node::unschedule(const std::string& key) {
    Director::shared().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::shared().scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleFrameUpdate(int priority) {
    // The callback holds a bare this, which stays valid because the destructor unschedules
    // everything for the node. The call is virtual and reaches a subclass's update.
    Director::shared().scheduler().scheduleFrameUpdate(
        this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleFrameUpdate() {
    Director::shared().scheduler().unscheduleFrameUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    Director::shared().scheduler().unscheduleAll(this);
}

void Node::update(float) {}

void Node::pauseSchedulesAndActions() {
    Director& director = Director::shared();
    director.scheduler().pauseTarget(this);
    director.actionRunner().pauseTarget(this);
}

void Node::resumeSchedulesAndActions() {
    Director& director = Director::shared();
    director.scheduler().resumeTarget(this);
    director.actionRunner().resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        logAt(LogLevel::Error, "node: ignored running a null action");
        return nullptr;
    }
    Director::shared().actionRunner().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::shared().actionRunner().removeAllActionsFromTarget(this);
}

// The action alone is passed on; nothing here checks that it runs on this node, unlike the lookups
// by tag.
void Node::stopAction(Action* action) {
    Director::shared().actionRunner().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::shared().actionRunner().removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return Director::shared().actionRunner().actionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::runningActionCount() const {
    return Director::shared().actionRunner().runningActionCount(const_cast<Node*>(this));
}

// Composed at most once between changes; repeated calls return the cached copy.
AffineTransform Node::transformToParent() const {
    if (!toParentKnown_) {
        toParent_ = composeTransformToParent();
        toParentKnown_ = true;
    }
    return toParent_;
}

// In a.after(b), b is applied first, so the steps added last act first on a point. With size 100 x
// 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the local origin goes to (-50, -25),
// then (-100, -50), then (100, 50).
AffineTransform Node::composeTransformToParent() const {
    Point anchor = anchorPointInPoints();
    // position <- (anchor offset when the anchor is ignored) <- rotation <- scale <- -anchor
    Point placed = ignoreAnchor_ ? position_ + anchor : position_;
    AffineTransform transform = AffineTransform::translation(placed.x, placed.y);
    if (rotation_ != 0.f)
        transform = transform.after(AffineTransform::rotationClockwise(rotation_));
    if (scaleX_ != 1.f || scaleY_ != 1.f)
        transform = transform.after(AffineTransform::scaling(scaleX_, scaleY_));
    if (anchor.x != 0.f || anchor.y != 0.f)
        transform = transform.after(AffineTransform::translation(-anchor.x, -anchor.y));
    return transform;
}

AffineTransform Node::transformFromParent() const {
    return transformToParent().inverted();
}

// Only the step to the parent is cached; the chain up to the root is multiplied on every call, so
// the cost grows with the depth.
AffineTransform Node::transformToWorld() const {
    AffineTransform transform = transformToParent();
    for (const Node* up = parent_; up; up = up->parent_)
        transform = up->transformToParent().after(transform);
    return transform;
}

AffineTransform Node::transformFromWorld() const {
    return transformToWorld().inverted();
}

Point Node::worldToLocal(const Point& world) const {
    return transformFromWorld().apply(world);
}

Point Node::localToWorld(const Point& local) const {
    return transformToWorld().apply(local);
}

// Measured from the anchor instead of the lower-left corner: with a 100 x 50 node anchored at its
// centre, local (60, 25) becomes (10, 0).
Point Node::worldToAnchorLocal(const Point& world) const {
    return worldToLocal(world) - anchorPointInPoints();
}

Point Node::anchorLocalToWorld(const Point& local) const {
    return localToWorld(local + anchorPointInPoints());
}

Point Node::touchToLocal(const Touch* touch) const {
    return touch ? worldToLocal(touch->location()) : Point();
}

// Covers this node's own content size; children reaching beyond it are not included.
Rect Node::boundsInParent() const {
    return transformToParent().applyToRect(Rect(Point(), contentSize_));
}

// Visits a node before its children. The copy is taken after fn has run on the node, so children
// that fn adds to it are visited and those it removes are not.
void Node::walk(const std::function<void(Node*)>& fn) {
    fn(this);
    std::vector<Retained<Node>> snapshot(children_.begin(), children_.end());
    for (const auto& child : snapshot)
        child->walk(fn);
}

// Made on first request, so nodes nobody watches pay nothing. Every caller shares the one cell
// that the destructor sets to null, and can test it later to learn whether the node still exists.
const std::shared_ptr<Node*>& Node::lifeCell() {
    if (!lifeCell_)
        lifeCell_ = std::make_shared<Node*>(this);
    return lifeCell_;
}

} // namespace engine
