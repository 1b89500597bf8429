#pragma once

#include "host/SessionScript.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace host {

// What a session checks at each milestone's screenshot besides writing it (the layout check,
// host/SessionLayout): it reads the log (lines from any thread) and the frames, checks at each
// screenshot and adds its words to the summary line; a check that is not ok fails the session.
class MilestoneCheck {
public:
    virtual ~MilestoneCheck() = default;
    virtual void noteLogLine(const std::string& line) = 0;
    virtual void afterFrame(int frame) = 0;
    // `names`: the milestone's name and its screenshot's name without ".png".
    virtual void check(const std::vector<std::string>& names) = 0;
    virtual std::string summary() const = 0;
    virtual bool ok() const = 0;
};

// Plays a session script over the frames of a run: watches the log for the milestones (lines may
// come from any thread), writes a screenshot of each milestone once it has settled, sends the
// script's touches and back keys when they are due, and says at the end what was reached.
class SessionRun {
public:
    struct Calls {
        // A touch phase at surface pixels: 0 = began, 1 = ended.
        std::function<void(int phase, float x, float y)> touch;
        std::function<void()> backKey;
        // Writes the frame now on the screen; false when it could not be written.
        std::function<bool(const std::string& path)> writeFrame;
        // The surface pixels of the centre of the first visible node with the tag; false while
        // there is none (see `visibleNodeCentre`).
        std::function<bool(int tag, float& x, float& y)> nodeCentre;
    };

    // The centre, in surface pixels, of the first visible node with the tag in the director's
    // running scene, depth first; false when there is none.
    static bool visibleNodeCentre(int tag, float& x, float& y);

    // `folder` receives "NN-NAME.png" for each milestone and "NAME.png" for each shot (it must
    // exist). `scripted`: false plays no touches or keys (a player at the window does); milestones
    // and screenshots are the same. A script's limitSeconds of 0 or less: no time limit. `check`
    // (null: none) runs at each milestone's screenshot; it must outlive the run.
    SessionRun(SessionScript script, std::string folder, Calls calls, bool scripted, MilestoneCheck* check = nullptr);
    ~SessionRun();
    SessionRun(const SessionRun&) = delete;
    SessionRun& operator=(const SessionRun&) = delete;

    // Called after each frame (1 = the first). False once the session is over: every milestone was
    // reached and shown and no input is left, or its time ran out.
    bool afterFrame(int frame);
    // Logs the one-line summary of what was reached (and the milestone check's words); false when a
    // milestone was not reached, a screenshot could not be written or the check is not ok.
    bool finish();

    int reached() const;
    const std::string& folder() const { return folder_; }

private:
    void onLogLine(const std::string& line);
    // The frame an action is due, or -1 while its milestone is not reached.
    int dueFrame(const SessionScript::Action& action) const;

    SessionScript script_;
    std::string folder_;
    Calls calls_;
    bool scripted_;
    MilestoneCheck* check_;
    std::chrono::steady_clock::time_point start_;
    bool timedOut_ = false;
    bool writeFailed_ = false;

    // Filled by the log sink, read on the main thread.
    mutable std::mutex mutex_;
    std::vector<bool> seen_;
    std::string stopLine_;
    // The frame the stop line was seen at (-1 = not yet).
    int stoppedAt_ = -1;
    // Per milestone: the frame it was reached at (-1 = not yet) and whether its screenshot is written.
    std::vector<int> reachedAt_;
    std::vector<bool> shot_;
    // Per action: 0 = waiting, 1 = touch down sent, 2 = done; and where its touch went down.
    std::vector<int> actionState_;
    std::vector<std::pair<float, float>> touchAt_;
    // Node taps whose node was not there when due (logged once each).
    std::vector<bool> nodeMissingLogged_;
    int lastFrame_ = 0;
};

} // namespace host
