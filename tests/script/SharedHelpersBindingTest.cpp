// The shared helpers of the game as the scripts reach them: record splitting, plain splitting,
// quality colours, the music level and frame look-ups.
#include "engine/audio/AudioEngine.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/GameAudioManager.h"

#include <string>

namespace {

// Runs short Lua chunks against the shared helpers and compares what comes back as text. run
// returns the error message of a chunk, empty on success; eval returns the value of an expression
// as a string, so numbers and nil are compared as words. The audio singletons outlive a test, so
// TearDown resets both before the base fixture goes down.
class SharedHelpersBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
    }
    void TearDown() override {
        GameAudioManager::sharedManager()->resetForTests();
        engine::AudioEngine::shared().resetForTests();
        ScriptFixture::TearDown();
    }
};

TEST_F(SharedHelpersBindingTest, CompoundCellSplitsIntoRecordsWhoseFieldsTheScriptReads) {
    // Empty records and empty fields are skipped, so "7" is field 1 of the second record.
    ASSERT_EQ(run("local rows = GameHelper:sharedGameHelper():cutStringToArray('1001_5,,1002__7')\n"
                  "local second = tolua.cast(rows:at(1), 'engine::IntDictionary')\n"
                  "result = rows:count() .. '|' .. second:stringFor(0) .. '|' .. second:stringFor(1)"),
              "");
    // rows and second were local to the chunk above; result is a global, which lets this separate
    // eval read it.
    EXPECT_EQ(eval("result"), "2|1002|7");
}

// An empty piece keeps its place here, unlike in cutStringToArray: 'a,,b' gives a, an empty text
// and b, so the two bars side by side are piece 1.
TEST_F(SharedHelpersBindingTest, PlainSplitKeepsTheEmptyPiece) {
    ASSERT_EQ(run("local pieces = StringSplitHelper:sharedHelper():split('a,,b', ',')\n"
                  "local function piece(i) return tolua.cast(pieces:at(i), 'engine::StringValue'):text() end\n"
                  "result = pieces:count() .. '|' .. piece(0) .. '|' .. piece(1) .. '|' .. piece(2)"),
              "");
    EXPECT_EQ(eval("result"), "3|a||b");
}

TEST_F(SharedHelpersBindingTest, QualityTagAndUnknownFrame) {
    EXPECT_EQ(eval("GameHelper:sharedGameHelper():getItemColorStr(4)"), "pur");
    EXPECT_EQ(eval("TextureHelper:shared():getSpriteFrameByName('no_such_frame.png')"), "nil");
}

TEST_F(SharedHelpersBindingTest, MusicLevelSetFromTheScriptReachesTheAudioEngine) {
    ASSERT_EQ(run("GameAudioManager:sharedManager():setBackgroundMusicVolume(15)"), "");
    EXPECT_EQ(eval("GameAudioManager:sharedManager():getBackgroundMusicLevel()"), "15");
    // Script level and engine volume use different scales: 15 reads back as 15 but arrives as 0.5.
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().backgroundMusicVolume(), 0.5f);
}

TEST_F(SharedHelpersBindingTest, DigestOfAText) {
    // The well-known MD5 test value for abc, in lower-case hex.
    EXPECT_EQ(eval("MD5:hex('abc')"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
