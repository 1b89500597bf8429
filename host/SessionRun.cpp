/*
 * Drives a session from two sides. Log lines arrive through a sink that replaces the current one
 * for the object's life, and onLogLine marks milestones and the stop line under mutex_. afterFrame
 * copies those marks, turns them into frame numbers, writes the settled screenshots, plays the
 * actions that are due and returns false when the run can end; finish() then sums it up.
 * previousSink is a single variable for the program, so the lives of two runs must not overlap.
 */
#include "host/SessionRun.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cstdio>

namespace host {

namespace {

// The log sink the run replaced, written through so the log stays whole.
engine::LogSink previousSink;

} // namespace

// The vectors take their sizes from the member script_, which is declared before them and already
// holds the moved script. Their indexes match script_.milestones or script_.actions throughout.
SessionRun::SessionRun(SessionScript script, std::string folder, Calls calls, bool scripted, MilestoneCheck* check)
    : script_(std::move(script)), folder_(std::move(folder)), calls_(std::move(calls)), scripted_(scripted), check_(check),
      start_(std::chrono::steady_clock::now()), seen_(script_.milestones.size(), false),
      reachedAt_(script_.milestones.size(), -1), shot_(script_.milestones.size(), false),
      actionState_(script_.actions.size(), 0), touchAt_(script_.actions.size()),
      nodeMissingLogged_(script_.actions.size(), false) {
    if (!folder_.empty() && folder_.back() != '/')
        folder_ += '/';
    // The sink captures `this`, so it is installed only once the members are built.
    previousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        onLogLine(std::string(line));
        if (previousSink)
            previousSink(level, line);
        else
            std::fprintf(stderr, "%s%.*s\n",
                         level == engine::LogLevel::Error   ? "E "
                         : level == engine::LogLevel::Debug ? "D "
                                                            : "",
                         static_cast<int>(line.size()), line.data());
    });
}

SessionRun::~SessionRun() {
    // The old sink goes back before the members are destroyed, because the replaced one still
    // points at them.
    engine::setLogSink(previousSink);
    previousSink = nullptr;
}

void SessionRun::onLogLine(const std::string& line) {
    if (check_)
        check_->noteLogLine(line);
    // Nothing may log while this lock is held: the line would come back into this method, and the
    // mutex is not recursive. The check is called before it for that reason too.
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < script_.milestones.size(); ++i) {
        // The parser refuses an empty text, so text[0] is a real character. A leading '^' ties the
        // text to the line's start: "^abc" compares the first three characters of the line with
        // "abc", and a shorter line does not match.
        const std::string& text = script_.milestones[i].logText;
        if (!seen_[i] &&
            (text[0] == '^' ? line.compare(0, text.size() - 1, text, 1) == 0 : line.find(text) != std::string::npos))
            seen_[i] = true;
    }
    // Only the first stop line is kept. afterFrame's own message quotes that line and passes
    // through here again, and this test keeps it from replacing the first.
    if (stopLine_.empty())
        for (const std::string& text : script_.stopTexts)
            if (line.find(text) != std::string::npos)
                stopLine_ = line;
}

namespace {

// A parent is tried before its children. An invisible node ends the search of its whole branch, so
// a tag inside a hidden panel is not found; a null scene gives null.
const engine::Node* findVisible(const engine::Node* node, int tag) {
    if (!node || !node->isVisible())
        return nullptr;
    if (node->tag() == tag)
        return node;
    for (const engine::Node* child : node->children())
        if (const engine::Node* found = findVisible(child, tag))
            return found;
    return nullptr;
}

} // namespace

bool SessionRun::visibleNodeCentre(int tag, float& x, float& y) {
    engine::Director& director = engine::Director::shared();
    const engine::Node* node = findVisible(director.runningScene(), tag);
    if (!node)
        return false;
    // Half the content size is the centre in the node's own space: a node of 100 by 40 gives (50,
    // 20), which then goes through world space to the surface.
    const engine::Size size = node->contentSize();
    const engine::Point screen =
        director.designToScreen(node->localToWorld(engine::Point(size.width / 2.f, size.height / 2.f)));
    x = screen.x;
    y = screen.y;
    return true;
}

int SessionRun::dueFrame(const SessionScript::Action& action) const {
    if (action.after.empty())
        return action.frame;
    // The index is used unchecked, because the parser accepts "after" only with a milestone
    // already listed. A milestone reached at frame 200 and a count of 50 give frame 250.
    const int index = script_.milestoneIndex(action.after);
    return reachedAt_[size_t(index)] < 0 ? -1 : reachedAt_[size_t(index)] + action.frame;
}

bool SessionRun::afterFrame(int frame) {
    lastFrame_ = frame;
    // Comes before the milestone checks below, so a screen that came up in this frame already has
    // its first frame noted.
    if (check_)
        check_->afterFrame(frame);
    std::vector<bool> seen;
    std::string stopLine;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        seen = seen_;
        stopLine = stopLine_;
    }
    // Only the frame is noted here; the end is decided at the bottom, after the screenshots.
    if (!stopLine.empty() && stoppedAt_ < 0) {
        stoppedAt_ = frame;
        engine::log("game-host: session stops at frame %d: the client went no further (\"%s\")", frame,
                    stopLine.c_str());
    }
    // Logged outside the lock: the log line comes back through the sink.
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] && reachedAt_[i] < 0) {
            reachedAt_[i] = frame;
            engine::log("game-host: session milestone %s reached at frame %d", script_.milestones[i].name.c_str(),
                        frame);
        }
    // A milestone reached at frame 200 with 10 settle frames is written at frame 210; with 0 it is
    // written in the frame that reached it.
    for (size_t i = 0; i < reachedAt_.size(); ++i)
        if (reachedAt_[i] >= 0 && !shot_[i] && frame >= reachedAt_[i] + script_.settleFramesOf(i)) {
            // Set before the write, so a failed write is not tried again and does not hold the
            // session open; writeFailed_ makes finish() return false instead.
            shot_[i] = true;
            // Two digits at least, counted from 1: index 0 gives "01-", index 9 gives "10-".
            const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1) + "-";
            const std::string path = folder_ + number + script_.milestones[i].name + ".png";
            if (calls_.writeFrame(path))
                engine::log("game-host: session screenshot %s", path.c_str());
            else
                writeFailed_ = true;
            if (check_)
                check_->check({script_.milestones[i].name, number + script_.milestones[i].name});
        }
    bool inputLeft = false;
    using Kind = SessionScript::Action::Kind;
    for (size_t i = 0; i < script_.actions.size(); ++i) {
        const SessionScript::Action& action = script_.actions[i];
        // At the window a player gives the touches and keys; screenshots are taken all the same.
        if (actionState_[i] == 2 || (!scripted_ && action.kind != Kind::Shot))
            continue;
        const int due = dueFrame(action);
        // An action that is still to come keeps the session running, also when its milestone has
        // not been reached. Those skipped above do not.
        if (due < 0 || frame < due) {
            inputLeft = true;
            continue;
        }
        if (action.kind == Kind::Back) {
            engine::log("game-host: session back key at frame %d", frame);
            calls_.backKey();
            actionState_[i] = 2;
        } else if (action.kind == Kind::Shot) {
            const std::string path = folder_ + action.name + ".png";
            if (calls_.writeFrame(path))
                engine::log("game-host: session screenshot %s", path.c_str());
            else
                writeFailed_ = true;
            actionState_[i] = 2;
        } else if (actionState_[i] == 0) {
            float x = action.x, y = action.y;
            if (action.kind == Kind::Node && !(calls_.nodeCentre && calls_.nodeCentre(action.node, x, y))) {
                if (!nodeMissingLogged_[i])
                    engine::log("game-host: session line %d: no visible node with tag %d at frame %d; the tap waits "
                                "for one",
                                action.line, action.node, frame);
                // The action stays in state 0 and is tried again at the next frame, while the
                // actions after it go on.
                nodeMissingLogged_[i] = true;
                inputLeft = true;
                continue;
            }
            if (action.kind == Kind::Node)
                engine::log("game-host: session tap on node %d at %.0f,%.0f at frame %d", action.node, double(x),
                            double(y), frame);
            else
                engine::log("game-host: session touch at %.0f,%.0f at frame %d", double(x), double(y), frame);
            calls_.touch(0, x, y);
            // The point is kept because a node may move or vanish before the next frame, and the
            // release must land where the press did.
            touchAt_[i] = {x, y};
            actionState_[i] = 1;
            inputLeft = true;
        } else {
            // Reached one call after the press, as state 1 falls through to this branch.
            calls_.touch(1, touchAt_[i].first, touchAt_[i].second);
            actionState_[i] = 2;
        }
    }
    // A script without milestones leaves allShown true, so it ends as soon as its actions are
    // done.
    bool allShown = true, pendingShot = false;
    for (size_t i = 0; i < shot_.size(); ++i) {
        allShown = allShown && shot_[i];
        pendingShot = pendingShot || (reachedAt_[i] >= 0 && !shot_[i]);
    }
    if (allShown && !inputLeft)
        return false;
    // After a stop line only milestones already reached are waited for; input that is left is
    // dropped.
    if (stoppedAt_ >= 0 && !pendingShot)
        return false;
    // Tested last, so a session that completes in this frame does not count as timed out.
    if (script_.limitSeconds > 0 &&
        std::chrono::steady_clock::now() - start_ > std::chrono::duration<double>(script_.limitSeconds)) {
        timedOut_ = true;
        return false;
    }
    return true;
}

int SessionRun::reached() const {
    int count = 0;
    for (int at : reachedAt_)
        count += at >= 0 ? 1 : 0;
    return count;
}

// Milestones are named in script order. Running out of time or meeting a stop line does not fail
// the session by itself: a missing milestone, a failed write or a failed check does.
bool SessionRun::finish() {
    std::string reachedNames, missingNames;
    for (size_t i = 0; i < script_.milestones.size(); ++i) {
        std::string& names = reachedAt_[i] >= 0 ? reachedNames : missingNames;
        names += (names.empty() ? "" : ", ") + script_.milestones[i].name;
    }
    const std::string checked = check_ ? "; " + check_->summary() : std::string();
    engine::log("game-host: session reached %d of %zu milestones (%s)%s%s after %d frame(s)%s; screenshots in %s%s",
                reached(), script_.milestones.size(), reachedNames.empty() ? "none" : reachedNames.c_str(),
                missingNames.empty() ? "" : ", not reached: ", missingNames.c_str(), lastFrame_,
                timedOut_         ? " (time ran out)"
                : stoppedAt_ >= 0 ? " (the client went no further)"
                                  : "",
                folder_.c_str(), checked.c_str());
    return !writeFailed_ && missingNames.empty() && (!check_ || check_->ok());
}

} // namespace host
