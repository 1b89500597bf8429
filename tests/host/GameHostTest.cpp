// Runs the game-host program as the README's run command does and checks what it leaves behind.
#include "engine/image/ImageDecoder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string hostProgram() {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return std::string(build ? build : ".") + "/host/game-host";
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

using testsupport::ChildProcess;

// Starts a program with extra environment entries, its output going to `logPath`.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& logPath, int keepOpen = -1, const std::string& workingFolder = "") {
    ChildProcess::Options options;
    options.workingFolder = workingFolder;
    options.environment = environment;
    // libcurl's TLS state in OpenSSL is left allocated at exit; the leak check skips that library.
    if (const char* fixtures = std::getenv("GAME_FIXTURES"))
        options.environment.push_back(std::string("LSAN_OPTIONS=suppressions=") + fixtures + "/sanitizers/lsan.supp");
    options.outPath = options.errPath = logPath;
    options.keepOpen = keepOpen;
    return ChildProcess::start(arguments, options);
}

int finish(pid_t pid, int seconds) {
    return ChildProcess::finish(pid, seconds);
}

class GameHostTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;

    void SetUp() override {
        if (!fileExists(hostProgram()))
            GTEST_FAIL() << "game-host is not built at " << hostProgram();
    }

    // Runs game-host with its folders inside the temporary folder; returns the exit code.
    int runHost(std::vector<std::string> arguments, const std::vector<std::string>& environment = {},
                int seconds = 60) {
        folder.write("assets/.keep", "");
        arguments.insert(arguments.begin(), {hostProgram(), "--assets", folder.path() + "assets", "--writable",
                                             folder.path() + "writable"});
        return finish(start(arguments, environment, folder.path() + "host.log"), seconds);
    }
    // Runs game-host in the temporary folder with exactly these arguments.
    int runHostHere(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), hostProgram());
        return finish(start(arguments, {}, folder.path() + "host.log", -1, folder.path()), 60);
    }
    std::string log() { return readFile(folder.path() + "host.log"); }
};

TEST_F(GameHostTest, HeadlessRunOfTheDemoPackageReachesTheLoginHandOff) {
    const std::string demo =
        std::string(std::getenv("GAME_BUILD_DIR") ? std::getenv("GAME_BUILD_DIR") : ".") + "/demo/assets";
    ASSERT_TRUE(fileExists(demo + "/config")) << "the build writes the demo package to " << demo;
    // The design tables are read one a tick: the package's 68 tables and the scripts' start take about
    // 310 frames, with room for more tables.
    const std::string first = folder.path() + "frame1.png", last = folder.path() + "frame390.png";
    ASSERT_EQ(runHost({"--headless", "--frames", "400", "--size", "640x480", "--assets", demo, "--screenshot",
                       "1:" + first, "--screenshot", "390:" + last}),
              0)
        << log();
    auto a = engine::ImageDecoder::decodeFile(first);
    auto b = engine::ImageDecoder::decodeFile(last);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->width(), 640);
    EXPECT_EQ(a->height(), 480);
    // The loading screen's picture, then the login scene that took over.
    EXPECT_NE(std::memcmp(a->pixels(), b->pixels(), a->byteCount()), 0);
    // The shipped package was unpacked, the tables read, the scripts run, the login scene shown (its
    // first request asks the server API for the server list).
    const std::string text = log();
    for (const char* line : {"local checked = 1", "XDownload::Helper::handleUpdateSucceed type = 1, version = 1",
                             "config num = ", "config name = GameSceneRes", "demo scripts started",
                             "requestServerList url=", "ran 400 frame(s)"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_TRUE(fileExists(folder.path() + "writable/loaddir/spt/spt.p"));
}

TEST_F(GameHostTest, CommandLineSettingsAndFolderProblemsEndTheRun) {
    const std::string badSession = folder.write("bad-session.txt", "milestone a one\nmilestone a two\n");
    const std::string good = folder.write("good.json", "{\"resourceHost\": \"http://127.0.0.1/\"}");
    const std::string broken = folder.write("broken.json", "{\"apiKey\": \"0123456789abcdef");
    const std::string writableSettings = folder.path() + "writable/settings.json";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        const char* writableFile; // the writable folder's settings.json, nullptr = none
        std::string logged;       // a text the log must hold
    } cases[] = {
        {"good settings", {"--headless", "--frames", "2", "--settings", good}, 0, nullptr, "settings from " + good},
        // The file given is the one the client reads, whatever the writable folder holds.
        {"given settings win", {"--headless", "--frames", "2", "--settings", good}, 0, "{", "settings from " + good},
        {"settings in the writable folder",
         {"--headless", "--frames", "2"},
         0,
         "{}",
         "settings from " + writableSettings},
        {"broken settings", {"--headless", "--settings", broken}, 1, nullptr, broken + ":1:"},
        {"broken settings in the writable folder",
         {"--headless"},
         1,
         "{\"apiKey\": \"0123456789abcdef",
         writableSettings + ":1:"},
        {"asset folder that is not there",
         {"--headless", "--frames", "1", "--assets", folder.path() + "none"},
         1,
         nullptr,
         "the asset folder " + folder.path() + "none/ does not exist"},
        {"headless alone", {"--headless"}, 0, nullptr, "headless run of 60 frame(s) done, nothing written; --frames N"},
        // The gallery opens its windows over the city a session brings the player to.
        {"gallery without a session",
         {"--headless", "--gallery", folder.path() + "gallery"},
         2,
         nullptr,
         "--gallery needs --session"},
        {"missing settings",
         {"--headless", "--settings", folder.path() + "none.json"},
         1,
         nullptr,
         "cannot read " + folder.path() + "none.json"},
        {"unknown option", {"--headless", "--speed", "2"}, 2, nullptr, "unknown option"},
        {"bad frame count", {"--headless", "--frames", "many"}, 2, nullptr, "bad frame count"},
        {"bad size", {"--headless", "--size", "640"}, 2, nullptr, "bad size"},
        {"bad screenshot", {"--headless", "--screenshot", "shot.png"}, 2, nullptr, "bad screenshot"},
        {"bad time limit", {"--headless", "--session", badSession, "--limit", "0"}, 2, nullptr, "bad time limit \"0\""},
        {"time limit without a session", {"--headless", "--limit", "5"}, 2, nullptr, "it needs --session FILE"},
        {"session line not understood",
         {"--headless", "--session", badSession},
         1,
         nullptr,
         badSession + ": session line 2: milestone a is named twice (first on line 1)"},
        {"session language", {"--help-session"}, 0, nullptr, ""},
        {"screenshot after the last frame",
         {"--headless", "--frames", "5", "--screenshot", "6:" + folder.path() + "x.png"},
         2,
         nullptr,
         "screenshot frame 6 is after the last frame (5)"},
        {"unwritable screenshot",
         {"--headless", "--frames", "1", "--screenshot", "1:/nonexistent/dir/x.png"},
         1,
         nullptr,
         ""},
        // A folder that exists but takes no file, even for root.
        {"writable folder takes no file",
         {"--headless", "--writable", "/proc/self/"},
         1,
         nullptr,
         "the writable folder /proc/self/ cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(writableSettings.c_str());
        if (c.writableFile)
            folder.write("writable/settings.json", c.writableFile);
        EXPECT_EQ(runHost(c.arguments), c.code) << log();
        EXPECT_NE(log().find(c.logged), std::string::npos) << log();
        // Settings values are never logged.
        EXPECT_EQ(log().find("0123456789abcdef"), std::string::npos);
        EXPECT_FALSE(fileExists(folder.path() + "x.png"));
    }
}

// Every path of the command line is taken relative to the working folder, as a shell user means it.
TEST_F(GameHostTest, RelativePathsAreTakenFromTheWorkingFolder) {
    folder.write("assets/.keep", "");
    folder.write("ok.json", "{\"logLevel\": \"info\"}");
    folder.write("walk.txt", "settle 0\nmilestone ran game-host: headless\nlimit 20\n");
    ASSERT_EQ(runHostHere({"--headless", "--frames", "3", "--assets", "assets", "--writable", "writable", "--settings",
                           "ok.json", "--screenshot", "1:shot.png", "--session", "walk.txt", "--session-shots",
                           "shots"}),
              0)
        << log();
    const std::string text = log();
    EXPECT_NE(text.find("settings from " + folder.path() + "ok.json"), std::string::npos) << text;
    EXPECT_NE(text.find("assets " + folder.path() + "assets/, writable " + folder.path() + "writable/"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("no asset folder"), std::string::npos) << text;
    EXPECT_TRUE(fileExists(folder.path() + "shot.png"));
    EXPECT_TRUE(fileExists(folder.path() + "shots/01-ran.png")) << text;
}

TEST_F(GameHostTest, AReadOnlyWritableFolderEndsTheRun) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::string locked = folder.path() + "locked/";
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
    EXPECT_EQ(runHost({"--headless", "--frames", "1", "--writable", locked}), 1) << log();
    EXPECT_NE(log().find("cannot be written"), std::string::npos) << log();
    ::chmod(locked.c_str(), 0755);
}

// Without a display SDL would pick a driver that shows nothing, and the window would run unseen
// for ever.
TEST_F(GameHostTest, WindowModeWithoutADisplayTellsToUseHeadless) {
    const int code = runHost({"--frames", "100000"},
                             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                              "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                             30);
    if (log().find("built without SDL2") != std::string::npos)
        GTEST_SKIP() << "game-host is built without SDL2";
    EXPECT_EQ(code, 1) << log();
    EXPECT_NE(log().find("no display; use --headless, or run under a virtual display with xvfb-run"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("LoadResourcesScene"), std::string::npos) << log();
}

TEST_F(GameHostTest, OpensAWindowUnderXvfb) {
    const std::string xvfb = "/usr/bin/Xvfb";
    if (!fileExists(xvfb))
        GTEST_SKIP() << "no X server to start: " << xvfb << " is not installed";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t server =
        start({xvfb, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
              folder.path() + "xvfb.log", pipeFds[1]);
    ::close(pipeFds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string display;
    pollfd p{pipeFds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (display.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        if (::poll(&p, 1, 100) > 0) {
            char buffer[32];
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            display.append(buffer, std::size_t(n));
        }
    }
    ::close(pipeFds[0]);
    if (display.find('\n') == std::string::npos) {
        ::kill(server, SIGTERM);
        finish(server, 5);
        GTEST_SKIP() << "no X server could be started: " << readFile(folder.path() + "xvfb.log");
    }
    display = ":" + display.substr(0, display.find('\n'));

    const std::string shot = folder.path() + "window.png";
    // The X and D-Bus client libraries that SDL loads keep allocations until the process ends;
    // leak checking stays on for the headless runs, which load none of them.
    const int code = runHost({"--frames", "20", "--size", "480x320", "--screenshot", "20:" + shot},
                             {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                              "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    const std::string firstLog = log();
    // A session at the window has no time limit of its script's (a person plays it) unless --limit
    // gives one: the frame count ends the first, the limit the second.
    const std::string session = folder.write("session.txt", "limit 1\nmilestone never this line never comes\n");
    const std::vector<std::string> window = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                             "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    const auto started = std::chrono::steady_clock::now();
    const int unlimited = runHost({"--frames", "150", "--size", "320x200", "--session", session}, window);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string unlimitedLog = log();
    const int limited = runHost({"--size", "320x200", "--session", session, "--limit", "1"}, window);
    ::kill(server, SIGTERM);
    finish(server, 5);
    ASSERT_EQ(code, 0) << firstLog;
    EXPECT_NE(firstLog.find("window"), std::string::npos) << firstLog;
    auto image = engine::ImageDecoder::decodeFile(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 480);

    EXPECT_EQ(unlimited, 1) << unlimitedLog; // the milestone is not reached
    EXPECT_NE(unlimitedLog.find("no time limit (played at the window)"), std::string::npos) << unlimitedLog;
    EXPECT_NE(unlimitedLog.find("ran 150 frame(s) in the window"), std::string::npos) << unlimitedLog;
    EXPECT_EQ(unlimitedLog.find("time ran out"), std::string::npos) << unlimitedLog;
    EXPECT_GT(seconds, 1.5) << "150 frames at the window take longer than the script's limit";
    EXPECT_EQ(limited, 1) << log();
    EXPECT_NE(log().find("a limit of 1 s (played at the window)"), std::string::npos) << log();
    EXPECT_NE(log().find("(time ran out)"), std::string::npos) << log();
}

} // namespace
