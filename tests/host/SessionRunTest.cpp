// The session player: its script, milestones found in log lines from any thread, the screenshot of
// each milestone once settled, the input it plays and the summary it gives.
#include "host/SessionRun.h"
#include "engine/base/Log.h"
#include "host/SessionScript.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using host::SessionRun;
using host::SessionScript;

// Checks the session player in two stages: script text is parsed into a SessionScript, and a
// SessionRun then plays such a script frame by frame. The run gets its news from lines written
// with engine::log, and each call of afterFrame moves it on by one frame until that call returns
// false. What it asks of the host goes to a Recorder, whose lists the tests compare with the
// expected input and screenshot paths. The tests that look at the run's own messages create a
// LogCapture before the run, and finish is called last, for the verdict.
TEST(SessionScriptTest, ReadsMilestonesInputsAndLimits) {
    SessionScript script;
    std::string error;
    ASSERT_TRUE(SessionScript::parse("# the demo\n"
                                     "settle 5\nlimit 20\n"
                                     "milestone login LoginScene::onEnter   # entered\n"
                                     "milestone city 进入主城\n"
                                     "settle 40\n"
                                     "milestone fight fight begins\n"
                                     "at 3 touch 10 20.5\n"
                                     "after login 30 touch 640 560\n"
                                     "after city 0 back\n",
                                     script, error))
        << error;
    // The script-wide value stays at the 5 given before the first milestone; the later 40 shows
    // only in settleFramesOf(2).
    EXPECT_EQ(script.settleFrames, 5);
    EXPECT_EQ(script.limitSeconds, 20.0);
    ASSERT_EQ(script.milestones.size(), 3u);
    // A settle line after a milestone is for the milestones after it.
    EXPECT_EQ(script.settleFramesOf(0), 5);
    EXPECT_EQ(script.settleFramesOf(1), 5);
    EXPECT_EQ(script.settleFramesOf(2), 40);
    // The spaces and the "# entered" behind the text are not part of what is waited for.
    EXPECT_EQ(script.milestones[0].logText, "LoginScene::onEnter");
    EXPECT_EQ(script.milestones[1].logText, "进入主城");
    ASSERT_EQ(script.actions.size(), 3u);
    // An empty name marks an "at" action, whose frame counts from the start of the run; "after"
    // actions count from the milestone they name.
    EXPECT_EQ(script.actions[0].after, "");
    EXPECT_EQ(script.actions[0].frame, 3);
    EXPECT_FLOAT_EQ(script.actions[0].y, 20.5f);
    EXPECT_EQ(script.actions[1].after, "login");
    EXPECT_EQ(script.actions[2].kind, SessionScript::Action::Kind::Back);
}

// Every text is parsed on its own, so the line numbers in the messages start at 1 for each row.
// The rows with two commands show that a duplicate is reported at its second line and points back
// to the first, and that blank lines are counted.
TEST(SessionScriptTest, RefusesWhatItDoesNotUnderstandWithTheLineAndWhatIsWrong) {
    const struct {
        const char* text;
        const char* error; // the whole message but the path
    } bad[] = {
        {"jump 3", "session line 1: unknown command \"jump\" (milestone, at, after, stop, settle or limit)"},
        {"milestone login", "session line 1: milestone login has no log text to wait for"},
        {"milestone a x\n\nmilestone a y", "session line 3: milestone a is named twice (first on line 1)"},
        {"milestone ../up x", "session line 1: bad milestone name \"../up\""},
        {"after nowhere 3 back", "session line 1: after names \"nowhere\", no milestone listed before this line"},
        {"at -1 back", "session line 1: at needs a frame count, a whole number from 0 to 1000000, not \"-1\""},
        {"at 99999999999 back", "not \"99999999999\""},
        {"at 3", "session line 1: the line names no action"},
        {"at 3 jump", "session line 1: unknown action \"jump\""},
        {"at 3 touch 10", "session line 1: touch needs X and Y (X and Y are surface pixels from 0 to 16384)"},
        {"at 3 touch 10 x", "session line 1: touch: bad Y \"x\""},
        {"at 3 tap nan 10", "session line 1: tap: bad X \"nan\""},
        {"at 3 touch 10 inf", "bad Y \"inf\""},
        {"at 3 touch 16385 10", "bad X \"16385\""},
        {"at 3 touch -1 10", "bad X \"-1\""},
        {"at 3 tap node", "session line 1: tap node needs a tag, a whole number from 0 to 1000000, not nothing"},
        {"at 3 tap node close", "not \"close\""},
        {"at 3 back now", "session line 1: unexpected \"now\" after the back"},
        {"at 3 shot", "session line 1: shot needs a name"},
        {"at 3 shot a/b", "session line 1: bad shot name \"a/b\""},
        {"at 3 shot menu\nat 9 shot menu", "session line 2: shot menu is named twice (first on line 1)"},
        {"limit 0", "session line 1: limit needs a whole number from 1 to 1000000, not \"0\""},
        {"settle many", "session line 1: settle needs a whole number from 0 to 1000000, not \"many\""},
        {"settle 3 4", "session line 1: unexpected \"4\" after the settle"},
        {"stop", "session line 1: stop needs the text of the log line that ends the session"},
    };
    for (const auto& c : bad) {
        SessionScript script;
        // No text in the table sets 77, so finding it afterwards proves that nothing was written
        // to the script. With "settle 3 4", for example, a parser that stored values as it went
        // would leave 3 here.
        script.settleFrames = 77;
        std::string error;
        EXPECT_FALSE(SessionScript::parse(c.text, script, error)) << c.text;
        // A search instead of a comparison, because some rows give just the telling end of the
        // message, such as the refused value.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
        EXPECT_EQ(script.settleFrames, 77) << "a failed parse leaves the script alone: " << c.text;
    }
    testsupport::TempFolder folder;
    folder.write("bad.txt", "# a comment\nmilestone a x\nat 3 touch 1\n");
    SessionScript script;
    std::string error;
    EXPECT_FALSE(SessionScript::load(folder.path() + "bad.txt", script, error));
    // Position 0 means that the message begins with the file's path, followed by the same text
    // parse gives.
    EXPECT_EQ(error.find(folder.path() + "bad.txt: session line 3: touch needs X and Y"), 0u) << error;
    EXPECT_FALSE(SessionScript::load("/nonexistent/session.txt", script, error));
    EXPECT_NE(error.find("/nonexistent/session.txt"), std::string::npos);
}

TEST(SessionScriptTest, HelpDescribesEveryCommandAndItsExampleParses) {
    const std::string help = SessionScript::help();
    for (const char* command : {"milestone NAME TEXT", "at FRAME ACTION", "after NAME FRAMES ACTION", "stop TEXT",
                                "settle FRAMES", "limit SECONDS", "touch X Y", "tap node TAG", "back", "shot NAME"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
    // The example, unindented, is a script.
    std::string example;
    // The 9 skips "Example:" and its line break, so the rest of the help, down to its end, is
    // taken as the script.
    std::istringstream lines(help.substr(help.find("Example:\n") + 9));
    // Every line loses two characters of indent. The example has to stay the last part of the
    // help, with lines of at least two characters, since substr(2) throws on a shorter one.
    for (std::string line; std::getline(lines, line);)
        example += line.substr(2) + "\n";
    SessionScript script;
    std::string error;
    ASSERT_TRUE(SessionScript::parse(example, script, error)) << error << "\n" << example;
    ASSERT_EQ(script.actions.size(), 4u);
    EXPECT_EQ(script.actions[1].kind, SessionScript::Action::Kind::Node);
    EXPECT_EQ(script.actions[1].node, 2000);
    EXPECT_EQ(script.actions[2].kind, SessionScript::Action::Kind::Shot);
    EXPECT_EQ(script.actions[2].name, "city-menu");
}

// Records what the run asks of the host.
struct Recorder {
    // Touches and back keys share one list, so a comparison also checks their order among each
    // other.
    std::vector<std::string> events;
    // Paths in the order the run asked for them, including those whose write was reported as
    // failed.
    std::vector<std::string> written;
    bool failWrites = false;

    // The callbacks hold this Recorder's address, so it must stay where it is and outlive the run
    // that uses them. The tests declare it before the run for that reason.
    SessionRun::Calls calls() {
        SessionRun::Calls calls;
        // Phase 0 is recorded as "down", any other as "up". Coordinates are cut to whole numbers,
        // so 20.5 would appear as 20.
        calls.touch = [this](int phase, float x, float y) {
            events.push_back((phase == 0 ? "down " : "up ") + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        calls.backKey = [this] { events.push_back("back"); };
        // No file is created; the result returned is all the run learns about the write.
        calls.writeFrame = [this](const std::string& path) {
            written.push_back(path);
            return !failWrites;
        };
        // The real lookup, not a recorded one: a script with "tap node" therefore needs a scene
        // running in the shared Director.
        calls.nodeCentre = &SessionRun::visibleNodeCentre;
        return calls;
    }
};

// Three milestones with a settle time of 2 frames. The "^" ties the third text to the start of a
// log line, while the other two may stand anywhere in it.
SessionScript demoScript() {
    SessionScript script;
    std::string error;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(SessionScript::parse("settle 2\nlimit 30\n"
                                     "milestone login login shown\n"
                                     "milestone city city entered\n"
                                     "milestone servers ^result =\n"
                                     "at 1 touch 5 6\n"
                                     "after login 3 touch 640 560\n"
                                     "after city 1 back\n",
                                     script, error))
        << error;
    return script;
}

TEST(SessionRunTest, PlaysInputAfterMilestonesAndShootsEachOnceSettled) {
    // Declared outside the block below, so it is still capturing when the run is destroyed.
    testsupport::LogCapture log;
    Recorder host;
    int frame = 0;
    {
        // The last argument lets the run play the script's input; with false, as in the window
        // tests, the touches and keys are left out.
        SessionRun run(demoScript(), "/shots", host.calls(), true);
        ASSERT_TRUE(run.afterFrame(++frame)); // 1: the tap of frame 1 goes down
        ASSERT_TRUE(run.afterFrame(++frame)); // 2: and up
        EXPECT_EQ(host.events, (std::vector<std::string>{"down 5,6", "up 5,6"}));
        // A line from another thread (a download finishing) reaches the milestone.
        std::thread([] { engine::log("LoginScene: login shown with 3 servers"); }).join();
        // The thread has been joined, so its line is there before this frame, and the milestone
        // counts as reached at frame 3 whichever thread logged it.
        ASSERT_TRUE(run.afterFrame(++frame)); // 3: reached
        ASSERT_TRUE(run.afterFrame(++frame)); // 4
        EXPECT_TRUE(host.written.empty()) << "not settled yet";
        // Reached at frame 3 plus 2 frames to settle gives the screenshot at frame 5.
        ASSERT_TRUE(run.afterFrame(++frame)); // 5: shot; 6: the touch 3 frames after it
        EXPECT_EQ(host.written, (std::vector<std::string>{"/shots/01-login.png"}));
        // Frame 3 plus the 3 of "after login 3" gives frame 6 for the press; the release follows a
        // frame later.
        ASSERT_TRUE(run.afterFrame(++frame));
        EXPECT_EQ(host.events.back(), "down 640,560");
        // The same text again changes nothing; an anchored text must start the line.
        engine::log("login shown");
        // Counts for the city milestone, as its text need not start the line.
        engine::log("the city entered");
        engine::log("my result = {}");
        // Long enough for the city's screenshot and its back key, and the run must keep going
        // because the third milestone is still open.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(run.afterFrame(++frame));
        EXPECT_EQ(run.reached(), 2);
        engine::log("result = {}");
        // The bound turns a run that never ends into a failed test instead of a hang.
        while (run.afterFrame(++frame))
            ASSERT_LT(frame, 100);
        EXPECT_EQ(host.written,
                  (std::vector<std::string>{"/shots/01-login.png", "/shots/02-city.png", "/shots/03-servers.png"}));
        // The login touch appears once although its text was logged twice, and a back key is a
        // single event without a release.
        EXPECT_EQ(host.events, (std::vector<std::string>{"down 5,6", "up 5,6", "down 640,560", "up 640,560", "back"}));
        EXPECT_EQ(run.reached(), 3);
        EXPECT_TRUE(run.finish());
    }
    EXPECT_TRUE(log.contains("session milestone login reached at frame 3"));
    EXPECT_TRUE(log.contains("session reached 3 of 3 milestones (login, city, servers) after"));
    // The run's sink is gone with it: lines go on reaching the capture.
    engine::log("after the run");
    EXPECT_TRUE(log.contains("after the run"));
}

TEST(SessionRunTest, SummaryNamesWhatWasNotReachedWhenTimeRunsOut) {
    testsupport::LogCapture log;
    Recorder host;
    SessionScript script = demoScript();
    // Replaces the 30 seconds of the demo script, so that the clock ends the run with two
    // milestones still open.
    script.limitSeconds = 0.05;
    SessionRun run(std::move(script), "/shots/", host.calls(), true);
    // Logged before the first frame: the run takes in lines from its construction on.
    engine::log("login shown");
    int frame = 0;
    while (run.afterFrame(++frame))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Each pass sleeps at least 2 ms, so 50 ms are used up after roughly 25 frames; the bound
    // leaves ample room for that.
    EXPECT_LT(frame, 1000);
    EXPECT_EQ(run.reached(), 1);
    EXPECT_FALSE(run.finish()) << "a milestone not reached fails the run";
    EXPECT_TRUE(log.contains("session reached 1 of 3 milestones (login), not reached: city, servers after"));
    EXPECT_TRUE(log.contains("(time ran out); screenshots in /shots/"));
}

TEST(SessionRunTest, ADeadEndStopsOnceTheScreenshotsDueAreWritten) {
    testsupport::LogCapture log;
    Recorder host;
    SessionScript script = demoScript();
    // Matched inside the line too: the text stands in the middle of the message logged below.
    script.stopTexts = {"no login scene"};
    SessionRun run(std::move(script), "/shots", host.calls(), true);
    // Both lines are waiting when frame 1 comes, so the milestone and the stop fall on the same
    // frame.
    engine::log("login shown");
    engine::log("resource scene: no login scene is registered");
    int frame = 0;
    while (run.afterFrame(++frame))
        ASSERT_LT(frame, 100);
    // Login is reached at frame 1 and settles for 2 frames, so its screenshot is due at frame 3
    // and the run ends there. The touch due 3 frames after login, at frame 4, is not waited for.
    EXPECT_EQ(frame, 3) << "the login milestone's screenshot comes first";
    EXPECT_EQ(host.written, (std::vector<std::string>{"/shots/01-login.png"}));
    EXPECT_FALSE(run.finish());
    EXPECT_TRUE(log.contains("session stops at frame 1: the client went no further"));
    EXPECT_TRUE(log.contains("not reached: city, servers after 3 frame(s) (the client went no further)"));
}

TEST(SessionRunTest, AtTheWindowPlaysNoInputAndAFailedScreenshotFailsTheRun) {
    Recorder host;
    host.failWrites = true;
    SessionRun run(demoScript(), "/shots", host.calls(), false);
    engine::log("login shown");
    engine::log("city entered");
    engine::log("result = {}");
    int frame = 0;
    while (run.afterFrame(++frame))
        ASSERT_LT(frame, 100);
    EXPECT_TRUE(host.events.empty());
    // One request per milestone: a failed write is not tried again, and it does not keep the run
    // from ending.
    EXPECT_EQ(host.written.size(), 3u);
    // All three texts were logged, so the failed writes are what makes the result false.
    EXPECT_FALSE(run.finish());
}

// Taps on nodes of the running scene at their centre once they are there and visible, and screenshots
// taken when due, also at the window; at the window no time limit unless one is set.
TEST(SessionRunTest, TapsNodesOnceTheyAreThereAndTakesShotsWhenDue) {
    testsupport::FrameDriver driver;
    testsupport::LogCapture log;
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = engine::Scene::create();
    director.start(scene);
    driver.step();
    SessionScript script;
    std::string error;
    // With no settle or limit line, the script's default values apply.
    ASSERT_TRUE(SessionScript::parse("milestone menu menu shown\n"
                                     "at 1 tap node 2000\n"
                                     "at 2 shot before\n"
                                     "after menu 1 shot after-menu\n",
                                     script, error))
        << error;
    Recorder host;
    SessionRun run(std::move(script), "/shots", host.calls(), true);
    int frame = 0;
    ASSERT_TRUE(run.afterFrame(++frame));
    ASSERT_TRUE(run.afterFrame(++frame));
    EXPECT_TRUE(host.events.empty()) << "no node with the tag yet";
    // Two frames have passed without the node, yet the message was logged once, with the script
    // line of the tap and the frame it was due.
    EXPECT_EQ(1u, log.count("session line 2: no visible node with tag 2000 at frame 1; the tap waits for one"));
    // The waiting tap does not hold up the shot of frame 2. A named shot's file carries no number,
    // unlike a milestone's.
    EXPECT_EQ(host.written, (std::vector<std::string>{"/shots/before.png"}));

    // A hidden button of that tag is not tapped; the visible one inside a shown panel is.
    engine::Node* hidden = engine::Node::create();
    // Same tag as the button and added to the scene earlier, so a search that settled for the
    // first node with the tag would stop here.
    hidden->setTag(2000);
    hidden->setVisible(false);
    scene->addChild(hidden);
    engine::Node* panel = engine::Node::create();
    panel->setPosition(engine::Point(100, 200));
    scene->addChild(panel);
    engine::Node* button = engine::Node::create();
    button->setTag(2000);
    button->setContentSize(engine::Size(40, 20));
    // Counted from the panel's corner: 100 + 10 + half of 40 gives x 130, and 200 + 30 + half of
    // 20 gives y 240, the centre expected below.
    button->setPosition(engine::Point(10, 30));
    panel->addChild(button);
    ASSERT_TRUE(run.afterFrame(++frame));
    ASSERT_EQ(host.events.size(), 1u);
    // Touches are in surface pixels while nodes are placed in design coordinates, hence the
    // conversion before comparing.
    const engine::Point expected = director.designToScreen(engine::Point(130, 240));
    EXPECT_EQ(host.events[0], "down " + std::to_string(int(expected.x)) + "," + std::to_string(int(expected.y)));
    ASSERT_TRUE(run.afterFrame(++frame));
    EXPECT_EQ(host.events.back(), "up " + std::to_string(int(expected.x)) + "," + std::to_string(int(expected.y)));
    EXPECT_TRUE(log.contains("session tap on node 2000 at"));

    engine::log("menu shown");
    while (run.afterFrame(++frame))
        ASSERT_LT(frame, 100);
    // In the order written: the shot one frame after the milestone comes before the milestone's
    // own, which waits until it has settled.
    EXPECT_EQ(host.written,
              (std::vector<std::string>{"/shots/before.png", "/shots/after-menu.png", "/shots/01-menu.png"}));
    EXPECT_TRUE(run.finish());
}

TEST(SessionRunTest, AtTheWindowThereIsNoTimeLimitUnlessOneIsGiven) {
    Recorder host;
    SessionScript script = demoScript();
    // Zero means no limit, not a limit that has already passed; taken literally it would end the
    // run at once.
    script.limitSeconds = 0; // what game-host gives a session at the window without --limit
    SessionRun run(std::move(script), "/shots", host.calls(), false);
    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    // Runs for a span of time, not a number of frames, since a time limit is what must not strike.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(60))
        ASSERT_TRUE(run.afterFrame(++frame)) << "no time limit";
    engine::log("login shown");
    engine::log("city entered");
    engine::log("result = {}");
    // The loop above ran an unknown number of frames, so the bound below counts from here.
    const int reachedAt = frame;
    while (run.afterFrame(++frame))
        ASSERT_LT(frame - reachedAt, 100);
    EXPECT_TRUE(run.finish());
}

} // namespace
