// Plays the demo session as the README's run command does: the local game server and web side
// started by scripts/session.sh, game-host headless with the session script, then the log's
// milestones and their screenshots.
#include "engine/image/ImageDecoder.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The milestones this build's client reaches; each subsystem adds its own as it plays its part.
const std::vector<std::string> kReachedByThisBuild = {};

TEST(SessionTest, DemoSessionReachesItsMilestonesWithScreenshotsThatChange) {
    const char* build = std::getenv("GAME_BUILD_DIR");
    const char* fixtures = std::getenv("GAME_FIXTURES");
    ASSERT_TRUE(build && fixtures);
    const std::string root = std::string(fixtures) + "/../..";
    const std::string folder = std::string(build) + "/session/";
    const std::string logPath = std::string(build) + "/session-test.log";

    testsupport::ChildProcess::Options options;
    options.outPath = options.errPath = logPath;
    options.environment = {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=1",
                           "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"};
    const int code = testsupport::ChildProcess::finish(
        testsupport::ChildProcess::start({"/bin/bash", root + "/scripts/session.sh", "--no-build", build}, options),
        90);
    const std::string log = readFile(logPath);
    ASSERT_EQ(code, 0) << log;
    EXPECT_NE(log.find("session: game server on 127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("game-host: session reached "), std::string::npos) << log;
    EXPECT_NE(log.find("session: screenshots in " + folder + "shots/"), std::string::npos) << log;

    // Every milestone reached has its screenshot: not blank, and not the screen before it.
    const std::regex reached("session milestone ([a-z-]+) reached at frame");
    std::vector<std::string> names;
    for (std::sregex_iterator it(log.begin(), log.end(), reached), end; it != end; ++it)
        names.push_back((*it)[1]);
    for (const std::string& name : kReachedByThisBuild)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << "\n" << log;
    std::shared_ptr<engine::Image> previous;
    for (size_t i = 0; i < names.size(); ++i) {
        // The screenshot is numbered by the milestone's place in the script, not by the order reached.
        const std::regex shot("session screenshot (\\S*/[0-9][0-9]-" + names[i] + "\\.png)");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(log, match, shot)) << names[i] << "\n" << log;
        auto image = engine::ImageDecoder::decodeFile(match[1]);
        ASSERT_NE(image, nullptr) << match[1];
        const uint8_t* pixels = image->pixels();
        bool varied = false;
        for (size_t p = 4; p < image->byteCount() && !varied; p += 4)
            varied = std::memcmp(pixels + p, pixels, 3) != 0;
        EXPECT_TRUE(varied) << match[1] << " is one colour";
        if (previous && previous->byteCount() == image->byteCount()) {
            EXPECT_NE(std::memcmp(previous->pixels(), pixels, image->byteCount()), 0)
                << match[1] << " shows the same as the milestone before";
        }
        previous = image;
    }
}

} // namespace
