// Renders the chat window at 1280 x 960 with the software rasteriser (the all tab with lines of the all,
// guild and loudspeaker channels, name links, a system line and an animated emote) and compares it with the
// committed reference tests/fixtures/render/chat_window.png, checked by eye. GAME_UPDATE_GOLDEN=1 writes it again.

#include "records/ChatObject.h"
#include "tests/social/ChatFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

class ChatGoldenTest : public chattest::ChatTest {
protected:
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(ChatGoldenTest, AllTabWithThreeChannels) {
    frame("ani_005_0.png", 36, 36, engine::Color4(250, 200, 40, 255));
    frame("ani_005_1.png", 36, 36, engine::Color4(250, 120, 40, 255));
    frame("chat_btn_biaoqing_n.png", 50, 50, engine::Color4(240, 210, 60, 255));
    connect();
    screenkit::store()->chatInfoAllArray->addObject(new ChatObject(3, "</cgre Server opens at 20:00>"));
    ChatMainLayer* chat = openChat(0);
    ASSERT_NE(nullptr, chat);
    say(1, 2001, "Ana", "hello all</e005>");
    say(2, 2002, "Bo", "guild meets tonight");
    say(4, 2003, "Cy", "selling a sword");
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "chat_window.png");
}

} // namespace
