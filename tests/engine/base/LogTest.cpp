/*
 * Tests which lines the log's level threshold lets through, that long lines are not cut, and how
 * level names are read. LogCapture collects the written lines, so the tests clear it, log, and
 * compare. The threshold is shared state, so the fixture puts it back to Debug after each of its
 * tests.
 */
#include "engine/base/Log.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { engine::setLogThreshold(engine::LogLevel::Debug); }
    // Writes one line at each level, each way.
    void writeAll() {
        engine::logAt(engine::LogLevel::Debug, "debug %d", 1);
        // log() takes no level and counts as Info: its line passes at the Debug and Info
        // thresholds and is dropped at Error.
        engine::log("info %d", 2);
        engine::logAt(engine::LogLevel::Error, "error %d", 3);
        engine::logText(engine::LogLevel::Debug, "debug text");
        engine::logText(engine::LogLevel::Error, "error text");
    }
    testsupport::LogCapture log;
};

TEST_F(LogTest, LinesBelowTheThresholdAreDropped) {
    using engine::LogLevel;
    struct Case {
        LogLevel threshold;
        std::vector<std::string> written;
    };
    // A line passes when its level is at or above the threshold, whether it came through logAt()
    // or logText(): Info drops both "debug 1" and "debug text".
    const Case cases[] = {
        {LogLevel::Debug, {"debug 1", "info 2", "error 3", "debug text", "error text"}},
        {LogLevel::Info, {"info 2", "error 3", "error text"}},
        {LogLevel::Error, {"error 3", "error text"}},
    };
    for (const Case& c : cases) {
        log.clear();
        engine::setLogThreshold(c.threshold);
        EXPECT_EQ(c.threshold, engine::logThreshold());
        writeAll();
        EXPECT_EQ(c.written, log.lines()) << static_cast<int>(c.threshold);
    }
}

// Lines longer than the stack buffer, and lines at its edge, arrive whole.
TEST_F(LogTest, LongLinesArriveWhole) {
    // The format adds the two characters "|7", so lengths 510 to 513 make lines of 512 to 515. The
    // 7 at the end shows that the tail arrived.
    for (size_t length : {size_t{0}, size_t{1}, size_t{510}, size_t{511}, size_t{512}, size_t{513}, size_t{5000}}) {
        log.clear();
        const std::string text(length, 'x');
        engine::log("%s|%d", text.c_str(), 7);
        ASSERT_EQ(1u, log.lines().size()) << length;
        EXPECT_EQ(text + "|7", log.lines()[0]) << length;
    }
}

TEST(LogLevelNames, AreReadInAnyCase) {
    // Starts at Error so that the first success has to change it; each later success changes it
    // again, so a call that left it untouched would show.
    engine::LogLevel level = engine::LogLevel::Error;
    EXPECT_TRUE(engine::logLevelFromName("DEBUG", &level));
    EXPECT_EQ(engine::LogLevel::Debug, level);
    EXPECT_TRUE(engine::logLevelFromName("info", &level));
    EXPECT_EQ(engine::LogLevel::Info, level);
    EXPECT_TRUE(engine::logLevelFromName("Error", &level));
    EXPECT_EQ(engine::LogLevel::Error, level);
    EXPECT_FALSE(engine::logLevelFromName("verbose", &level));
    EXPECT_FALSE(engine::logLevelFromName("", &level));
    EXPECT_EQ(engine::LogLevel::Error, level) << "unchanged by a name that is not a level";
}

} // namespace
