#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Steps the running actions of every node once per frame. The director schedules `update` on
// its scheduler before every other callback, so actions follow the scheduler's time scale and
// pause when the director's frames stop.
//
// - Actions are retained while they run; targets are not (a node removes its actions when it
//   is destroyed), but a target and its action are kept alive while the action steps.
// - Targets are stepped in the order they got their first action, and each target's actions in
//   the order they were run. Actions added during an update first step in the next update.
// - A removed action is never stepped again, also when it is removed during an update.
// - A finished action is stopped and removed.
class ActionRunner : public RefCounted {
public:
    ActionRunner();
    ~ActionRunner() override;

    // Starts the action on the target. `paused` only applies to a target that has no actions.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Removes the first action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    // Removes every action of the target with the tag.
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* actionByTag(int tag, Node* target) const;
    std::size_t runningActionCount(Node* target) const;
    std::size_t totalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        bool paused = false;
        std::vector<Retained<Action>> actions;
        // Actions of `actions` that were removed; dropped when no update runs.
        std::size_t removedCount = 0;
    };

    Entry* entryFor(Node* target) const;
    void detach(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<Node*, Entry*> index_;
    int updateDepth_ = 0;
    bool needsCompact_ = false;
};

} // namespace engine
