/*
 * Checks the loudspeaker banner's queue and timing on the simulated clock. Texts enter through the
 * scene manager, which keeps one banner in the scene and lets it show them in turn. The helpers
 * look the banner up afresh on each call, because it removes itself after its last text.
 */
#include "social/ChatLoudSpeakerNode.h"
#include "tests/support/ScreenFixture.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ChatLoudSpeakerNodeTest : public testsupport::ScreenTest {
protected:
    ChatLoudSpeakerNode* banner() const { return testsupport::firstNodeOfType<ChatLoudSpeakerNode>(scene()); }
    std::string shown() const {
        std::string text;
        if (ChatLoudSpeakerNode* node = banner())
            for (const TextInfo& unit : node->textLine()->units())
                text += unit.text;
        return text;
    }
    void say(const std::string& text) { SceneManager::sharedSceneManager()->showChatLoudSpeaker(text); }
    // Seconds on the frame clock until the banner shows something else (or is gone).
    int secondsShown() {
        // Counts whole seconds, hence the tolerance of one in the tests, and gives up at 30 so a
        // banner that stays cannot hang the run. Two equal texts in a row would count as one.
        const std::string now = shown();
        int seconds = 0;
        while (banner() && shown() == now && seconds < 30) {
            driver.advance(1.f);
            ++seconds;
        }
        return seconds;
    }
};

TEST_F(ChatLoudSpeakerNodeTest, ShowsTextsInTurnAndGoesWhenItsQueueIsEmpty) {
    say("one");
    ASSERT_NE(nullptr, banner());
    EXPECT_EQ("one", shown());
    const int alone = secondsShown();
    EXPECT_NEAR(10, alone, 1);
    EXPECT_EQ(nullptr, banner());

    say("a");
    say("b");
    say("c");
    ChatLoudSpeakerNode* node = banner();
    ASSERT_NE(nullptr, node);
    // Three texts share one banner: the later ones wait in its queue.
    EXPECT_EQ(1u, testsupport::nodesOfType<ChatLoudSpeakerNode>(scene()).size());
    EXPECT_EQ("a", shown());
    // A text with others waiting gives way after about 3 seconds, while the last one stays about
    // 10.
    EXPECT_NEAR(3, secondsShown(), 1);
    EXPECT_EQ("b", shown());
    EXPECT_NEAR(3, secondsShown(), 1);
    EXPECT_EQ("c", shown());
    EXPECT_NEAR(10, secondsShown(), 1);
    EXPECT_EQ(nullptr, banner());

    // A new banner after the old one removed itself.
    say("again");
    ASSERT_NE(nullptr, banner());
    EXPECT_EQ("again", shown());
}

TEST_F(ChatLoudSpeakerNodeTest, BuildsWithTheAnimatedFramesWhenTheyExist) {
    frames({"loudSpeaker_effect_0.png", "loudSpeaker_effect_1.png", "loudSpeaker_effect_2.png", "banner_bg.png",
            "loudSpeaker_icon.png"},
           600, 60);
    say("</cyel阿牛> : hello");
    ChatLoudSpeakerNode* node = banner();
    ASSERT_NE(nullptr, node);
    // The colour mark-up around the name is not part of the shown text.
    EXPECT_EQ("阿牛 : hello", shown());
    EXPECT_FLOAT_EQ(300.f - 220.f, node->textLine()->positionX());
}

} // namespace
