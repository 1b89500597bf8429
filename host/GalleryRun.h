#pragma once

#include "engine/image/Image.h"
#include "engine/scene/Node.h"
#include "host/LayoutCheck.h"
#include "host/RequestWatch.h"
#include "data/WindowRegistry.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

// The gallery: over the city of a started client, opens every entry of the window registry one at
// a time the way the game opens it, lets it settle, writes its screenshot, closes it as a player
// does (the frame's back button; what has none is taken off), and checks what it left behind.
// At each screenshot the layout check (LayoutCheck) reads the scene as drawn.
// Writes FOLDER/<id>-<name>.png per entry, FOLDER/gallery.tsv (one row per entry: what it showed,
// what it missed and what it left, and the count of layout findings per rule), FOLDER/layout.tsv
// (one row per layout finding) and FOLDER/visiting.txt (the entry being visited, so that a crash
// names it); the last log line sums it up.
class GalleryRun {
public:
    struct Calls {
        // A touch phase at surface pixels: 0 = began, 1 = ended.
        std::function<void(int phase, float x, float y)> touch;
        // Writes the frame now on the screen; false when it could not be written.
        std::function<bool(const std::string& path)> writeFrame;
        // The frame now on the screen (null when frames are not drawn).
        std::function<const engine::Image*()> frame;
    };
    struct Options {
        // Frames before the city's own picture is taken, and between an opening and its screenshot.
        int settleFrames = 20;
        // Frames between a close and the count of what was left, and the longest wait for the counts
        // to come back (a tip or a fade that ends by itself).
        int closeFrames = 8;
        int leftoverWaitFrames = 240;
        // The clock step while a loading box waits (and while the login's loudspeaker line ends before
        // the first entry), and the most frames of a loading box's wait.
        float loadingStepSeconds = 0.25f;
        int loadingWaitFrames = 40;
        // The longest wait, in real time, for the reply a long loading box waits for: its answer
        // comes over the network, and its own time-out would close the connection.
        double longLoadingWaitSeconds = 5.0;
        // Missing texts, pictures and design tables count as faults (else they are listed only).
        bool contentIsFault = false;
        // The rules whose layout findings count as faults when the exception list does not name
        // them (by rule; empty: none).
        std::vector<bool> strictRules;
        // The layout exception list (see LayoutCheck::readExceptions); "" = none. One that cannot be
        // read, or has rows that do not read, fails the gallery.
        std::string layoutExceptions;
    };

    // What one visit found.
    struct Visit {
        WindowRegistry::Entry entry;
        std::string name;  // the screen's class name, or the part's name
        std::string route; // how it was opened
        std::string shot;  // the screenshot's file name
        bool visited = false;
        bool opened = false;
        bool differs = false;
        std::vector<std::string> missingTexts, missingFiles, missingFrames, missingTables, scriptErrors, otherErrors;
        // Raw text keys shown on screen as themselves.
        std::vector<std::string> rawKeys;
        // What stayed after the close: nodes, reply rows, other observers, timers, and the opened
        // screens still on the scene.
        long nodesLeft = 0, repliesLeft = 0, observersLeft = 0, timersLeft = 0;
        bool leftOnScreen = false;
        // Opened screens that still exist off the scene after the close (kept alive by something).
        long keptAlive = 0;
        // The node classes of the scene that grew in number, as "Class+N".
        std::vector<std::string> grownNodes;
        std::string closedBy;
        // What the layout check found at the screenshot.
        std::vector<LayoutCheck::Finding> layout;

        bool missingContent() const;
        int layoutCount(int rule) const;
        bool leftSomething() const;
    };

    GalleryRun(std::string folder, Calls calls, Options options);
    ~GalleryRun();
    GalleryRun(const GalleryRun&) = delete;
    GalleryRun& operator=(const GalleryRun&) = delete;

    // Called after each frame once the city is shown. False once every entry is visited.
    bool afterFrame(int frame);
    // The clock step of the next frame: `normal`, or longer while an opened window waits behind a
    // loading box for a reply that has not come, so that the box's own time-out comes soon.
    float frameSeconds(float normal) const;
    // Writes the table and logs the summary; false when an entry was not visited, or one crashed,
    // logged a script error, left something behind (or, with contentIsFault, missed content).
    bool finish();

    const std::vector<Visit>& visits() const { return visits_; }

    // The counts the gallery compares before an opening and after its close.
    struct Counts {
        long nodes = 0, replies = 0, observers = 0, timers = 0;
        // Nodes of the running scene by class.
        std::map<std::string, long> nodeClasses;
    };
    static Counts countNow();
    // The children of the hosts of windows (the running scene, the game scene, the main interface
    // and its corners) now.
    static std::vector<engine::Node*> hostedNow();

private:
    // After the city's shot, Quiet waits for the login's loudspeaker line to end: it stands above
    // every window for its ten seconds, and would cover the first entries' content.
    enum class Phase { City, Quiet, Open, Settle, Release, AfterClose, Done };

    void onLogLine(const std::string& line);
    void open(Visit& visit);
    // The nodes that appeared under the hosts of windows since `before`.
    std::vector<engine::Node*> appeared(const std::vector<engine::Node*>& before) const;
    void shoot(Visit& visit);
    // Taps the back button of an opened frame (true), else takes the opened screens off.
    bool close(Visit& visit);
    // Taps the answer of a question box the close brought up (its yes button; the only button of
    // a box with one), as a player confirms leaving: true when one was tapped.
    bool answerDialog(Visit& visit);
    // True when nothing is left: the counts are back and no opened screen is on the scene.
    bool measure(Visit& visit, bool final);
    void writeTable() const;
    void checkLayout(Visit& visit);
    // The layout check of the city alone, before the first entry.
    void checkCity();
    bool strict(int rule) const;

    std::string folder_;
    Calls calls_;
    Options options_;
    std::vector<Visit> visits_;
    std::size_t current_ = 0;
    Phase phase_ = Phase::City;
    int due_ = 0;
    int closeStarted_ = 0;
    // Frames an opened window has waited for its loading box to go.
    int loadingWait_ = 0;
    // Since when the shot waits for the reply of a long loading box (none while not waiting).
    std::chrono::steady_clock::time_point longWaitSince_{};
    bool longWaiting_ = false;
    // Back-button taps of the current close, and the question boxes it answered.
    int closeTaps_ = 0;
    int dialogAnswers_ = 0;
    // The question boxes on the scene before the close began (not the close's to answer).
    std::vector<engine::WeakNodeRef> dialogsBefore_;
    engine::Image city_;
    Counts before_;
    std::vector<engine::WeakNodeRef> opened_;
    // The city's own nodes hidden while the entry's part stands in for them.
    std::vector<engine::WeakNodeRef> putAway_;
    // The screen inside them (the first layer of the game's own), which must go with them.
    engine::WeakNodeRef screen_;
    // The windows' hosts' children before the current entry opened.
    std::vector<engine::Node*> cityHosted_;
    // A pending tap's surface point (touch up on the next frame).
    float tapX_ = 0.f, tapY_ = 0.f;

    std::vector<LayoutCheck::Exception> layoutExceptions_;
    // What the city alone shows, and whether the current entry's requests were answered.
    std::vector<LayoutCheck::Finding> cityLayout_;
    RequestWatch requests_;
    std::vector<std::string> exceptionErrors_;

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace host
