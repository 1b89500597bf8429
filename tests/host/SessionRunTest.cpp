// The session player: its script, milestones found in log lines from any thread, the screenshot of
// each milestone once settled, the input it plays and the summary it gives.
#include "host/SessionRun.h"
#include "engine/base/Log.h"
#include "host/SessionScript.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using host::SessionRun;
using host::SessionScript;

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
    EXPECT_EQ(script.settleFrames, 5);
    EXPECT_EQ(script.limitSeconds, 20.0);
    ASSERT_EQ(script.milestones.size(), 3u);
    // A settle line after a milestone is for the milestones after it.
    EXPECT_EQ(script.settleFramesOf(0), 5);
    EXPECT_EQ(script.settleFramesOf(1), 5);
    EXPECT_EQ(script.settleFramesOf(2), 40);
    EXPECT_EQ(script.milestones[0].logText, "LoginScene::onEnter");
    EXPECT_EQ(script.milestones[1].logText, "进入主城");
    ASSERT_EQ(script.actions.size(), 3u);
    EXPECT_EQ(script.actions[0].after, "");
    EXPECT_EQ(script.actions[0].frame, 3);
    EXPECT_FLOAT_EQ(script.actions[0].y, 20.5f);
    EXPECT_EQ(script.actions[1].after, "login");
    EXPECT_EQ(script.actions[2].kind, SessionScript::Action::Kind::Back);
}

TEST(SessionScriptTest, RejectsMalformedLinesNamingThem) {
    const char* const bad[] = {
        "jump 3",                       // unknown keyword
        "milestone login",              // no log text
        "milestone a x\nmilestone a y", // repeated name
        "after nowhere 3 back",         // unknown milestone
        "at -1 back",                   // negative frame
        "at 3 touch 10",                // missing coordinate
        "at 3 touch 10 x",              // bad coordinate
        "at 3 touch nan 10",            // not a finite coordinate
        "at 3 touch 10 inf",            //
        "at 3 touch 16385 10",          // beyond the largest surface
        "at 3 touch -1 10",             //
        "at 99999999999 back",          // beyond a million frames
        "at 3 back now",                // trailing word
        "limit 0",                      // no time at all
        "settle many",                  // not a number
        "stop",                         // no text
    };
    for (const char* text : bad) {
        SessionScript script;
        script.settleFrames = 77;
        std::string error;
        EXPECT_FALSE(SessionScript::parse(text, script, error)) << text;
        EXPECT_NE(error.find("session line"), std::string::npos) << text;
        EXPECT_EQ(script.settleFrames, 77) << "a failed parse leaves the script alone: " << text;
    }
    SessionScript script;
    std::string error;
    EXPECT_FALSE(SessionScript::load("/nonexistent/session.txt", script, error));
    EXPECT_NE(error.find("/nonexistent/session.txt"), std::string::npos);
}

// Records what the run asks of the host.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> written;
    bool failWrites = false;

    SessionRun::Calls calls() {
        SessionRun::Calls calls;
        calls.touch = [this](int phase, float x, float y) {
            events.push_back((phase == 0 ? "down " : "up ") + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        calls.backKey = [this] { events.push_back("back"); };
        calls.writeFrame = [this](const std::string& path) {
            written.push_back(path);
            return !failWrites;
        };
        return calls;
    }
};

SessionScript demoScript() {
    SessionScript script;
    std::string error;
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
    testsupport::LogCapture log;
    Recorder host;
    int frame = 0;
    {
        SessionRun run(demoScript(), "/shots", host.calls(), true);
        ASSERT_TRUE(run.afterFrame(++frame)); // 1: the tap of frame 1 goes down
        ASSERT_TRUE(run.afterFrame(++frame)); // 2: and up
        EXPECT_EQ(host.events, (std::vector<std::string>{"down 5,6", "up 5,6"}));
        // A line from another thread (a download finishing) reaches the milestone.
        std::thread([] { engine::log("LoginScene: login shown with 3 servers"); }).join();
        ASSERT_TRUE(run.afterFrame(++frame)); // 3: reached
        ASSERT_TRUE(run.afterFrame(++frame)); // 4
        EXPECT_TRUE(host.written.empty()) << "not settled yet";
        ASSERT_TRUE(run.afterFrame(++frame)); // 5: shot; 6: the touch 3 frames after it
        EXPECT_EQ(host.written, (std::vector<std::string>{"/shots/01-login.png"}));
        ASSERT_TRUE(run.afterFrame(++frame));
        EXPECT_EQ(host.events.back(), "down 640,560");
        // The same text again changes nothing; an anchored text must start the line.
        engine::log("login shown");
        engine::log("the city entered");
        engine::log("my result = {}");
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(run.afterFrame(++frame));
        EXPECT_EQ(run.reached(), 2);
        engine::log("result = {}");
        while (run.afterFrame(++frame))
            ASSERT_LT(frame, 100);
        EXPECT_EQ(host.written,
                  (std::vector<std::string>{"/shots/01-login.png", "/shots/02-city.png", "/shots/03-servers.png"}));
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
    script.limitSeconds = 0.05;
    SessionRun run(std::move(script), "/shots/", host.calls(), true);
    engine::log("login shown");
    int frame = 0;
    while (run.afterFrame(++frame))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    script.stopTexts = {"no login scene"};
    SessionRun run(std::move(script), "/shots", host.calls(), true);
    engine::log("login shown");
    engine::log("resource scene: no login scene is registered");
    int frame = 0;
    while (run.afterFrame(++frame))
        ASSERT_LT(frame, 100);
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
    EXPECT_EQ(host.written.size(), 3u);
    EXPECT_FALSE(run.finish());
}

} // namespace
