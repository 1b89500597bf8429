/*
 * Keeps one entry per target, holding its actions in order, and steps them on each update.
 * `entries_` owns the entries and fixes the stepping order, while `index_` finds an entry by node.
 * Removing an action only empties its slot, so indices stay valid while an update walks the lists.
 * The emptied slots and entries are erased by `compact`, which runs once no update is in progress.
 */
#include "engine/scene/ActionRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() {
    // Goes through the normal removal so that the actions still running get their `stop` call.
    removeAllActions();
}

ActionRunner::Entry* ActionRunner::entryFor(Node* target) const {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : found->second;
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logAt(LogLevel::Error, "action manager: ignored an action without a target or an action");
        return;
    }
    // `paused` is stored only when the entry is created; a target that already has one keeps its
    // current state.
    Entry* entry = entryFor(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
        index_.emplace(target, entry);
    }
    for (const auto& running : entry->actions) {
        if (running.get() == action) {
            logAt(LogLevel::Error, "action manager: action %p already runs on node %p", static_cast<void*>(action),
                  static_cast<void*>(target));
            return;
        }
    }
    // The action is in the list before it starts, so code called from `start` already finds it by
    // tag or in the counts.
    entry->actions.emplace_back(action);
    action->start(target);
}

// Empties a slot without shifting its neighbours. The local reference keeps the action alive
// through `stop`, and the slot is cleared first so that a removal made from within `stop` finds
// nothing left to detach.
void ActionRunner::detach(Entry& entry, std::size_t index) {
    Retained<Action> action = entry.actions[index];
    if (!action)
        return;
    entry.actions[index].reset();
    ++entry.removedCount;
    needsCompact_ = true;
    action->stop();
}

void ActionRunner::removeAction(Action* action) {
    if (!action)
        return;
    for (auto& entry : entries_) {
        if (!entry->target)
            continue;
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i].get() == action) {
                detach(*entry, i);
                // During an update the erasing waits, since the loops there hold indices into
                // these vectors.
                if (updateDepth_ == 0)
                    compact();
                return;
            }
        }
    }
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->tag() == tag) {
            detach(*entry, i);
            break;
        }
    }
    if (updateDepth_ == 0)
        compact();
}

void ActionRunner::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->tag() == tag)
            detach(*entry, i);
    if (updateDepth_ == 0)
        compact();
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (!entry)
        return;
    // The node leaves the index first, so an action added to it from a `stop` call gets a fresh
    // entry instead of joining the one being emptied.
    index_.erase(target);
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        detach(*entry, i);
    // A null target marks the entry as dead: `update` and the counts skip it, and `compact` erases
    // it.
    entry->target = nullptr;
    needsCompact_ = true;
    if (updateDepth_ == 0)
        compact();
}

void ActionRunner::removeAllActions() {
    // The targets are copied first because each removal may compact `entries_`, which would
    // invalidate an iteration over it.
    std::vector<Node*> targets;
    for (const auto& entry : entries_)
        if (entry->target)
            targets.push_back(entry->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

Action* ActionRunner::actionByTag(int tag, Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry)
        return nullptr;
    for (const auto& action : entry->actions)
        if (action && action->tag() == tag)
            return action.get();
    return nullptr;
}

std::size_t ActionRunner::runningActionCount(Node* target) const {
    Entry* entry = entryFor(target);
    // Emptied slots still take up space in the vector: three slots with one removed count as 2.
    return entry ? entry->actions.size() - entry->removedCount : 0;
}

std::size_t ActionRunner::totalActionCount() const {
    std::size_t total = 0;
    for (const auto& entry : entries_)
        if (entry->target)
            total += entry->actions.size() - entry->removedCount;
    return total;
}

// Does nothing for a node without an entry, so a pause is not remembered for actions added later.
void ActionRunner::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target))
        entry->paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target))
        entry->paused = false;
}

bool ActionRunner::isTargetPaused(Node* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->paused;
}

void ActionRunner::update(float dt) {
    // A depth rather than a flag, so a nested update does not compact the lists an outer one is
    // still walking.
    ++updateDepth_;
    // The count is taken up front, so targets added by a step wait for the next update. The vector
    // may still grow meanwhile, but the entries are allocated separately and `entry` stays valid.
    const std::size_t entryCount = entries_.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* entry = entries_[i].get();
        if (!entry->target || entry->paused)
            continue;
        // Keeps the node alive while its actions change it (an action may remove it).
        Retained<Node> keepTarget(entry->target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            // Checked before each action, because the previous step may have removed all actions
            // of the target or paused it.
            if (!entry->target || entry->paused)
                break;
            Retained<Action> action = entry->actions[j];
            if (!action)
                continue;
            action->step(dt);
            // The step may have removed its own action; the slot is then empty and must not be
            // detached a second time.
            if (entry->target && entry->actions[j].get() == action.get() && action->isFinished())
                detach(*entry, j);
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0 && needsCompact_)
        compact();
}

// Must run only at update depth 0. Emptied slots are erased first, as an entry counts as finished
// once its list is empty. Such entries then leave the index before they are destroyed, so `index_`
// keeps no dangling pointer. An entry's paused state goes with it.
void ActionRunner::compact() {
    needsCompact_ = false;
    for (auto& entry : entries_) {
        if (entry->removedCount == 0)
            continue;
        auto& actions = entry->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const Retained<Action>& a) { return !a; }),
                      actions.end());
        entry->removedCount = 0;
    }
    for (auto& entry : entries_)
        if (entry->target && entry->actions.empty())
            index_.erase(entry->target), entry->target = nullptr;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->target; }),
                   entries_.end());
}

} // namespace engine
