// The chat preview: the newest lines of the selected channel, system lines, private messages,
// redraws on chat messages, and names holding mark-up shown as typed.

#include "main/MainUIChatNode.h"
#include "chat.pb.h"
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/ChatObject.h"
#include "records/ChatPrivateObject.h"
#include "tests/main/MainUIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using mainuitest::MainUITest;

class MainUIChatNodeTest : public MainUITest {
protected:
    // The base constructor has already run, so assets can take the label table here. Entries 1, 2
    // and 3 become the prefixes [All], [Guild] and [Private] that the expected lines below begin
    // with.
    MainUIChatNodeTest() {
        MessageCenter::shared()->removeAllMessage();
        LocalizeUtil::resetForTests();
        assets.write("content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "  <key>MainUIChatNode_1</key><string>[All]</string>\n"
                                         "  <key>MainUIChatNode_2</key><string>[Guild]</string>\n"
                                         "  <key>MainUIChatNode_3</key><string>[Private]</string>\n"
                                         "</dict>\n</plist>\n");
    }
    // The message center is shared and outlives the test. It is cleared here, before the base
    // destructor purges the global data.
    ~MainUIChatNodeTest() override { MessageCenter::shared()->removeAllMessage(); }

    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    // Hands back a raw pointer: a test that only formats a line deletes it itself, while a line
    // added to a store array is left to that array.
    static ChatObject* line(int channel, const std::string& name, const std::string& text, bool system = false) {
        auto* chat = new ChatObject();
        chat->type = channel;
        chat->name = name;
        chat->chatData = text;
        chat->system = system ? 1 : 0;
        return chat;
    }
    MainUIChatNode* addPreview() {
        MainUIChatNode* node = MainUIChatNode::create(59, false);
        scene()->addChild(node);
        driver.step();
        return node;
    }
    // Gives the y of each of the three line slots, or -1 for a slot without a child, so one
    // comparison checks both which lines exist and where they stand.
    static std::vector<float> lineHeights(MainUIChatNode* node) {
        std::vector<float> heights;
        for (int i = 0; i < 3; ++i) {
            engine::Node* shown = node->childByTag(MainUIChatNode::kLineTag + i);
            heights.push_back(shown ? shown->position().y : -1.f);
        }
        return heights;
    }
};

TEST_F(MainUIChatNodeTest, ShowsTheNewestLinesLowest) {
    MainUIChatNode* node = addPreview();
    store()->chatTabIndex = 0;
    store()->chatInfoAllArray->addObject(line(1, "Ann", "hi"));
    node->updateDisplayChatArray(0);
    EXPECT_EQ(lineHeights(node), (std::vector<float>{30.f, -1.f, -1.f}));
    EXPECT_EQ(node->shownText(0), "[All] </cyelAnn>: hi");

    store()->chatInfoAllArray->addObject(line(2, "Bob", "yo"));
    store()->chatInfoAllArray->addObject(line(1, "", "server restarts", true));
    store()->chatInfoAllArray->addObject(line(1, "Cid", "newest"));
    node->updateDisplayChatArray(0);
    // Four messages are stored and three are shown: Cid's, the last added, takes slot 0 at y 30,
    // the system line slot 1 at 70 and Bob's slot 2 at 110, while Ann's drops out.
    EXPECT_EQ(lineHeights(node), (std::vector<float>{30.f, 70.f, 110.f}));
    EXPECT_EQ(node->shownText(0), "[All] </cyelCid>: newest");
    EXPECT_EQ(node->shownText(1), "[All] server restarts");
    // The label follows the type of the message, not the selected channel: type 2 reads [Guild]
    // even under tab 0.
    EXPECT_EQ(node->shownText(2), "[Guild] </cyelBob>: yo");

    // A channel outside 0..4 only takes the lines away.
    node->updateDisplayChatArray(7);
    EXPECT_EQ(lineHeights(node), (std::vector<float>{-1.f, -1.f, -1.f}));
}

TEST_F(MainUIChatNodeTest, NamesAndTextsWithMarkUpStayLiteral) {
    ChatObject* tricky = line(1, "<cred>Boss", "free </cgreen>gold");
    // The colour tag round the name is added outside the escaping. The expectation calls
    // escapeText itself, so it fixes which parts are escaped and leaves the escaped form to that
    // helper.
    const std::string text = MainUIChatNode::lineText(*tricky);
    EXPECT_EQ(text, "[All] </cyel" + RichTextHelper::escapeText("<cred>Boss") +
                        ">: " + RichTextHelper::escapeText("free </cgreen>gold"));
    delete tricky;
    // Emotes stay animated; a system line, composed by the notice handler, keeps its colours.
    ChatObject* emote = line(1, "Ann", "</cred x></e007>");
    EXPECT_EQ(MainUIChatNode::lineText(*emote),
              "[All] </cyelAnn>: " + RichTextHelper::escapeText("</cred x>") + "</e007>");
    delete emote;
    ChatObject* system = line(1, "", "</cred 开服>", true);
    EXPECT_EQ(MainUIChatNode::lineText(*system), "[All] </cred 开服>");
    delete system;
}

TEST_F(MainUIChatNodeTest, ChatMessagesRedrawTheSelectedChannel) {
    MainUIChatNode* node = addPreview();
    // Tab indexes start at 0 and message types at 1, so tab 1 goes with the guild array and its
    // type 2 line, while the type 1 message below belongs to another channel.
    store()->chatTabIndex = 1;
    store()->chatInfoGangArray->addObject(line(2, "Ann", "guild news"));

    // A message of another channel redraws the selected one; the preview does not switch.
    game::GChat::Msg_60_1_ message;
    message.set_type(1);
    message.set_name("Bob");
    message.set_chatdata("to all");
    const std::string bytes = message.SerializeAsString();
    MessageCenter::shared()->dealMessage(ResponseData::create(60, 1, 0, int(bytes.size()), bytes.data()));
    EXPECT_EQ(node->shownText(0), "[Guild] </cyelAnn>: guild news");
    EXPECT_EQ(node->shownText(1), "");

    // Channel 2 shows the private messages.
    auto* whisper = new ChatPrivateObject();
    whisper->name = "Eve";
    whisper->chatData = "psst";
    store()->chatInfoPrivArray->addObject(whisper);
    store()->chatTabIndex = 2;
    // The body is empty because the whisper is already in the store; the arrival of the message is
    // enough to cause the redraw.
    MessageCenter::shared()->dealMessage(ResponseData::create(60, 3, 0, 0, ""));
    EXPECT_NE(node->shownText(0).find("psst"), std::string::npos);
    EXPECT_EQ(node->shownText(0).rfind("[Private]", 0), 0u);

    // Leaving the interface, the preview stops observing.
    const NetObserver* observer = node;
    node->removeFromParent(true);
    const std::vector<NetObserver*> left = MessageCenter::shared()->observersFor(600001);
    EXPECT_EQ(std::find(left.begin(), left.end(), observer), left.end());
}

} // namespace
