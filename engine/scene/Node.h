#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Scheduler.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class Touch;

// An element of the scene tree.
//
// Children are kept in drawing order: ascending z, equal z in the order they were added (or
// reordered). A parent retains its children. Tags are plain integers; duplicates are allowed
// and lookups return the first match in child order.
//
// Life cycle: a node is "running" between its `onEnter` and its `onExit`. `onEnter` marks the
// node running and resumes its schedules and actions, then enters the children in child
// order; `onExit` exits the children first, then pauses the node's schedules and actions and
// marks it not running. `onEnterTransitionDidFinish` follows `onEnter` (node first, then
// children). `cleanup` stops the node's actions and schedules for good, children included.
// Adding a child to a running parent enters it (onEnter then onEnterTransitionDidFinish) unless
// it already runs; removing a running child exits it, then cleans it up when asked.
// A node may call its own `onEnter` without having a parent; its schedules and actions then run.
//
// Geometry: the node's space has its origin at the lower-left corner of its content; the
// anchor point (a fraction of the content size) is the pivot of scale and rotation and, unless
// the node ignores the anchor for its position, the point that `position` places in the
// parent's space. Positive rotation turns clockwise, in degrees.
//
// Colour and opacity: each node has its own colour and opacity; the displayed values multiply
// in the parent's displayed values when the parent cascades them (off by default).
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Children.
    // Adds at the child's own z order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The first child with the tag in child order, or null.
    Node* childByTag(int tag) const;
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    // Removes the child (a node that is not a child is ignored).
    virtual void removeChild(Node* child, bool cleanup = true);
    // Removes the first child with the tag; a missing tag does nothing (with a log line).
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    // Moves the child to the z order, after the children that already have it.
    virtual void changeChildZOrder(Node* child, int zOrder);

    virtual void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    // The local z order among the parent's children.
    int zOrder() const { return zOrder_; }
    // Changes the z order; a child is reordered in its parent.
    void setZOrder(int zOrder);

    // Geometry.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& anchorPoint() const { return anchor_; }
    Point anchorPointInPoints() const;
    // When true, `position` names where the node's lower-left corner goes, whatever its anchor.
    void setIgnoreAnchorForPosition(bool ignore);
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return contentSize_; }
    // Sets both scales.
    virtual void setScale(float scale);
    // The x scale (use scaleX/scaleY when they differ).
    float scale() const { return scaleX_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float rotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    // Colour and opacity.
    virtual void setColor(const Color3& color);
    const Color3& color() const { return color_; }
    const Color3& displayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t opacity() const { return opacity_; }
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    void setCascadeColor(bool cascade);
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeOpacity(bool cascade);
    bool cascadesOpacity() const { return cascadeOpacity_; }

    // A pointer the owner attaches (not owned), and an engine object the node retains.
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }
    void setUserObject(RefCounted* object);
    RefCounted* userObject() const { return userObject_; }

    // The node's script handler (0 = none). Subclasses may take the handler over.
    virtual void registerScriptHandler(int handler) { scriptHandler_ = handler; }
    virtual void unregisterScriptHandler() { scriptHandler_ = 0; }
    int scriptHandler() const { return scriptHandler_; }

    // Life cycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Schedules on the director's scheduler with this node as the target. They pause while the
    // node is not running.
    void schedule(const std::string& key, Scheduler::Callback callback, float interval = 0.f,
                  unsigned repeat = Scheduler::kForever, float delay = 0.f);
    void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls `update(dt)` every frame.
    void scheduleFrameUpdate(int priority = 0);
    void unscheduleFrameUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float dt);
    void pauseSchedulesAndActions();
    void resumeSchedulesAndActions();

    // Actions (on the director's action manager). Returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // Transforms and conversions. World space is the space of the root of the node's tree. The
    // transform to the parent is kept from one call to the next until the position, anchor, content
    // size, scale or rotation changes.
    AffineTransform transformToParent() const;
    AffineTransform transformFromParent() const;
    AffineTransform transformToWorld() const;
    AffineTransform transformFromWorld() const;
    Point worldToLocal(const Point& world) const;
    Point localToWorld(const Point& local) const;
    // The same, with the node's anchor point as the origin of its space.
    Point worldToAnchorLocal(const Point& world) const;
    Point anchorLocalToWorld(const Point& local) const;
    Point touchToLocal(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect boundsInParent() const;

    // Calls `fn` on this node and every descendant, depth first in child order.
    void walk(const std::function<void(Node*)>& fn);

    // The shared cell that weak handles watch; created on first use.
    const std::shared_ptr<Node*>& lifeCell();

private:
    AffineTransform composeTransformToParent() const;
    void insertChild(Node* child, int zOrder);
    void detachChild(std::size_t index, bool cleanup);
    void updateDisplayedColor(const Color3& parentColor);
    void updateDisplayedOpacity(uint8_t parentOpacity);
    Color3 parentDisplayedColor() const;
    uint8_t parentDisplayedOpacity() const;

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Point position_;
    Point anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    mutable AffineTransform toParent_;
    mutable bool toParentKnown_ = false;
    bool visible_ = true;
    bool running_ = false;
    Color3 color_;
    Color3 displayedColor_;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    void* userData_ = nullptr;
    RefCounted* userObject_ = nullptr;
    int scriptHandler_ = 0;
    std::shared_ptr<Node*> lifeCell_;
};

// A handle to a node that does not keep it alive and reads null once the node is destroyed.
class WeakNodeRef {
public:
    WeakNodeRef() = default;
    explicit WeakNodeRef(Node* node) { reset(node); }
    void reset(Node* node = nullptr) { cell_ = node ? node->lifeCell() : nullptr; }
    Node* get() const { return cell_ ? *cell_ : nullptr; }
    template <class T> T* as() const { return dynamic_cast<T*>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the node still exists and its parent is `parent`.
    bool isChildOf(const Node* parent) const {
        Node* node = get();
        return node && parent && node->parent() == parent;
    }

private:
    std::shared_ptr<Node*> cell_;
};

} // namespace engine
