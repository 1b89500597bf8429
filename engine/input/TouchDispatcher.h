#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/input/Touch.h"

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

// Receives single touches. A handler claims a touch by returning true from `onTouchBegan`; it
// then receives the moves, the end or the cancel of that touch.
class ClaimingTouchHandler {
public:
    virtual ~ClaimingTouchHandler() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

// Receives every touch of a phase together (the touches no swallowing handler claimed).
class MultiTouchHandler {
public:
    virtual ~MultiTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A finger id and its location in design units (y up).
struct TouchPoint {
    int id = 0;
    Point location;
};

// Hands touches to handlers.
//
// - Claiming handlers are asked before multi-touch handlers. Within each kind a lower priority
//   number is asked first; equal priorities are asked in the order they were added.
// - A touch claimed by a swallowing claiming handler reaches no later handler, standard ones
//   included; a claim without swallowing lets the later handlers see the touch too.
// - Handlers added while a touch is dispatched take part from the next dispatch on. A handler
//   removed while a touch is dispatched is not called again, also for the touch in progress.
// - Adding a handler that is already registered, or removing one that is not, is ignored.
// - Handlers are not retained, except while one of their calls runs (when the handler is also
//   a RefCounted); a handler must remove itself before it is destroyed.
class TouchDispatcher {
public:
    // The priority of handlers that are given none.
    static constexpr int kDefaultPriority = 0;

    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addClaimingHandler(ClaimingTouchHandler* handler, int priority, bool swallows);
    void addMultiHandler(MultiTouchHandler* handler, int priority);
    void removeHandler(ClaimingTouchHandler* handler);
    void removeHandler(MultiTouchHandler* handler);
    void removeAllHandlers();
    // Moves a registered handler to another priority (as a removal and a new addition).
    void setPriority(ClaimingTouchHandler* handler, int priority);
    bool isRegistered(const ClaimingTouchHandler* handler) const;
    bool isRegistered(const MultiTouchHandler* handler) const;
    std::size_t handlerCount() const;

    // While disabled, touches are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Entry point for the host: fingers by id in design units. The dispatcher keeps one Touch
    // per finger from its begin to its end or cancel; moves and ends of unknown fingers, and a
    // second begin of a finger that is down, are ignored.
    void handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Dispatches touch objects the caller owns.
    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);
    // Forgets the fingers that are down and every claim, without telling any handler.
    void forgetTouches();
    std::size_t activeTouchCount() const { return active_.size(); }
    bool isDispatching() const { return dispatchDepth_ > 0; }

private:
    struct ClaimingEntry {
        ClaimingTouchHandler* handler = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::unordered_set<Touch*> claimed;
    };
    struct MultiEntry {
        MultiTouchHandler* handler = nullptr;
        int priority = 0;
        bool removed = false;
    };
    struct PendingAdd {
        ClaimingTouchHandler* targeted = nullptr;
        MultiTouchHandler* standard = nullptr;
        int priority = 0;
        bool swallows = false;
    };

    // Adds the handler of the record (one of the two kinds) unless it is null or already
    // registered: at once, or after the dispatch running now.
    void addHandler(const PendingAdd& add);
    void insert(const PendingAdd& add);
    void insertClaiming(ClaimingTouchHandler* handler, int priority, bool swallows);
    void insertMulti(MultiTouchHandler* handler, int priority);
    void applyPending();
    void dispatchClaiming(TouchPhase phase, const std::vector<Touch*>& touches, std::vector<Touch*>& remaining);
    void dispatchMulti(TouchPhase phase, const std::vector<Touch*>& touches);

    std::vector<std::shared_ptr<ClaimingEntry>> claiming_;
    std::vector<std::shared_ptr<MultiEntry>> multi_;
    std::vector<PendingAdd> pending_;
    std::map<int, Retained<Touch>> active_;
    int dispatchDepth_ = 0;
    bool needsCompact_ = false;
    bool enabled_ = true;
};

} // namespace engine
