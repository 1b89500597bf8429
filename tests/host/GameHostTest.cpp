// Runs the game-host program as the README's run command does and checks what it leaves behind.
#include "engine/render/ImageDecoder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Starts a program with extra environment entries, its output going to `logPath`.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& logPath, int keepOpen = -1) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        ::dup2(log, 1);
        ::dup2(log, 2);
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepOpen)
            ::close(fd);
    for (const std::string& entry : environment)
        ::putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Waits for the process; kills it after `seconds`. The exit code, or -1 when killed.
int finish(pid_t pid, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        arguments.insert(arguments.begin(), {hostProgram(), "--assets", folder.path() + "assets", "--writable",
                                             folder.path() + "writable"});
        return finish(start(arguments, environment, folder.path() + "host.log"), seconds);
    }
    std::string log() { return readFile(folder.path() + "host.log"); }
};

TEST_F(GameHostTest, HeadlessRunWritesScreenshotsOfTheRunningScene) {
    const std::string first = folder.path() + "frame1.png", last = folder.path() + "frame60.png";
    ASSERT_EQ(runHost({"--headless", "--frames", "60", "--size", "640x480", "--screenshot", "1:" + first,
                       "--screenshot", "60:" + last}),
              0)
        << log();
    auto a = engine::ImageDecoder::decodeFile(first);
    auto b = engine::ImageDecoder::decodeFile(last);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->width(), 640);
    EXPECT_EQ(a->height(), 480);
    // The scene moves between the first and the sixtieth frame, and shows more than one colour.
    EXPECT_NE(std::memcmp(a->pixels(), b->pixels(), a->byteCount()), 0);
    EXPECT_NE(a->pixelAt(0, 0), a->pixelAt(320, 240));
    EXPECT_NE(log().find("ran 60 frame(s)"), std::string::npos);
    EXPECT_TRUE(fileExists(folder.path() + "writable"));
}

TEST_F(GameHostTest, CommandLineAndSettingsProblemsEndTheRun) {
    folder.write("good.json", "{\"resourceHost\": \"http://127.0.0.1/\"}");
    folder.write("broken.json", "{\"apiKey\": \"0123456789abcdef");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int code;
    } cases[] = {
        {"good settings", {"--headless", "--frames", "2", "--settings", folder.path() + "good.json"}, 0},
        {"broken settings", {"--headless", "--settings", folder.path() + "broken.json"}, 1},
        {"missing settings", {"--headless", "--settings", folder.path() + "none.json"}, 1},
        {"unknown option", {"--headless", "--speed", "2"}, 2},
        {"bad frame count", {"--headless", "--frames", "many"}, 2},
        {"bad size", {"--headless", "--size", "640"}, 2},
        {"bad screenshot", {"--headless", "--screenshot", "shot.png"}, 2},
        {"unwritable screenshot", {"--headless", "--frames", "1", "--screenshot", "1:/nonexistent/dir/x.png"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runHost(c.arguments), c.code) << log();
        // Settings values are never logged.
        EXPECT_EQ(log().find("0123456789abcdef"), std::string::npos);
    }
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
    ::kill(server, SIGTERM);
    finish(server, 5);
    ASSERT_EQ(code, 0) << log();
    EXPECT_NE(log().find("window"), std::string::npos) << log();
    auto image = engine::ImageDecoder::decodeFile(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 480);
}

} // namespace
