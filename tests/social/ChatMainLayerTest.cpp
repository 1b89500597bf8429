/*
 * Exercises the chat window from end to end: incoming lines, tab changes, sending, name links and
 * the script binding. Server messages go through the dispatch into the global list and on to the
 * open window, while taps and typed text go the other way and are checked as recorded requests.
 * Much of the state lives in the shared store, such as the tab, the private partner, the team and
 * the line lists, so tests set it before opening or refilling the window. Pointers to local
 * objects placed there are cleared before those objects go out of scope.
 */
#include "app/ScriptStartup.h"
#include "data/RichTextHelper.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ToggleMenuItem.h"
#include "friend.pb.h"
#include "records/ChatObject.h"
#include "records/TeamDataObject.h"
#include "social/ChatInputEditText.h"
#include "social/ChatPersonInfoLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/XDataArray.h"
#include "tests/social/ChatFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/InputMethodInjector.h"
#include "ui/BaseTipLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/SubFullScreenLayer.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace {

class ChatMainLayerTest : public chattest::ChatTest {
protected:
    float offset(ChatMainLayer* chat) const { return chat->scrollView()->getScrollView()->contentOffset().y; }
    // Types into the window's input field through the input method.
    void type(ChatMainLayer* chat, const std::string& text) {
        // The field takes typed text only while its input method is open; what it already holds
        // stays in front of the new text.
        chat->input()->OpenIME();
        ime.type(text);
    }
    // Decodes the recorded channel sends in the order they were made; whispers are a different
    // request and do not appear here.
    std::vector<game::GChat::Msg_60_1> channelSends() {
        std::vector<game::GChat::Msg_60_1> out;
        for (const auto& request : sent(60, 1)) {
            game::GChat::Msg_60_1 body;
            EXPECT_TRUE(body.ParseFromString(request.body));
            out.push_back(body);
        }
        return out;
    }
    testsupport::InputMethodInjector ime;
};

TEST_F(ChatMainLayerTest, LinesFillFromTheTopThenTheOldestNodeTakesTheNewestLine) {
    setCapacity(3);
    connect();
    ChatMainLayer* chat = openChat(0);
    ASSERT_NE(nullptr, chat);
    EXPECT_EQ(1, chat->channelType());
    // Three lines of 50 make a content 150 high in a view of 425, so an offset of 275 puts its top
    // edge at the top of the view.
    EXPECT_FLOAT_EQ(425.f - 150.f, offset(chat));
    for (int i = 1; i <= 3; ++i) {
        say(1, 2000 + i, "p" + std::to_string(i), "line" + std::to_string(i));
        EXPECT_FLOAT_EQ(275.f, offset(chat)) << i;
    }
    RichTextOneLine* first = chat->lineNodes().front();
    // The oldest line is centred in the topmost row, at 150 - 25 = 125.
    EXPECT_FLOAT_EQ(125.f, first->positionY());
    say(1, 2004, "p4", "line4");
    say(1, 2005, "p5", "line5");
    const std::vector<RichTextOneLine*> nodes = chat->lineNodes();
    // Five lines went through three nodes: line4 took the node of line1 and line5 that of line2.
    // From old to new the list now holds line3, line4 and line5, so the first node is at index 1.
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ(3u, testsupport::nodesOfType<RichTextOneLine>(chat->content()).size());
    EXPECT_EQ(5, chat->linesAdded());
    // With more lines than rows the view rests at the bottom, where the newest line is.
    EXPECT_FLOAT_EQ(0.f, offset(chat));
    EXPECT_FLOAT_EQ(25.f, nodes.back()->positionY());
    EXPECT_FLOAT_EQ(75.f, nodes[1]->positionY());
    EXPECT_FLOAT_EQ(125.f, nodes[0]->positionY());
    EXPECT_EQ(first, nodes[1]) << "the first node was reused for the fourth line";
    std::string link;
    for (const TextInfo& unit : nodes.back()->units())
        if (unit.kind == TextInfo::kClickable)
            link += unit.text;
    EXPECT_EQ("p5", link);

    // Lines of other channels reach the all tab once each; a refill starts from the global list.
    say(2, 2006, "g", "guild");
    EXPECT_EQ(6, chat->linesAdded());
    say(0, 2007, "x", "private type on the channel path");
    EXPECT_EQ(6, chat->linesAdded()) << "the handler appended nothing, so neither does the window";
    screenkit::store()->teamdata = nullptr;
    chat->setSelectTab(4);
    // Selecting a tab refills it and restarts the count; no loudspeaker line had arrived yet, so
    // it is 0.
    EXPECT_EQ(0, chat->linesAdded());
    say(4, 2008, "loud", "hear me");
    // The loudspeaker tab takes lines of type 4; the all-channel line and the whisper that follow
    // leave its count alone.
    EXPECT_EQ(1, chat->linesAdded());
    say(1, 2009, "a", "all only");
    EXPECT_EQ(1, chat->linesAdded());
    whisper(2010, 1001, "w", "psst");
    EXPECT_EQ(1, chat->linesAdded());
}

// The design file's maxChatNum sizes the window and the kept lines only up to the documented most:
// a value past it (here one whose 50-pixel lines overflow an int) is cut with one log line.
TEST_F(ChatMainLayerTest, TheDesignFilesLineCountIsBoundedBeforeItSizesTheWindow) {
    // The rows cover a value below the limit, the limit itself, one above it and a huge one:
    // 50000000 lines of 50 would need a height of 2500000000, past the 2147483647 of a 32-bit int.
    struct Case {
        int maxChatNum, lines;
        bool logged;
    } cases[] = {{30, 30, false}, {GlobalDataObject::kMostChatLines, GlobalDataObject::kMostChatLines, false},
                 {GlobalDataObject::kMostChatLines + 1, GlobalDataObject::kMostChatLines, true},
                 {50000000, GlobalDataObject::kMostChatLines, true}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxChatNum);
        // An earlier case's message would otherwise count for this one.
        log.clear();
        // Each load adds its rows to the table; the switches come from its first row.
        if (XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->globalDataArray)
            table->removeAllObjects(true);
        testsupport::loadDesignTables(
            assets, {testsupport::designTable("GlobalData", {{'c', configwriter::kIntegerColumn}}, {{c.maxChatNum}})});
        EXPECT_EQ(c.lines, screenkit::store()->globalDataObject->maxChatNum);
        EXPECT_EQ(c.logged, log.contains("GlobalData: maxChatNum " + std::to_string(c.maxChatNum) +
                                         " is above the most of 200 chat lines; 200 are kept"));
        ChatMainLayer* chat = openChat(0);
        ASSERT_NE(nullptr, chat);
        EXPECT_EQ(c.lines, chat->lineCapacity());
        // The height follows the bounded count, so 30 lines give 1500 and 200 give 10000.
        EXPECT_FLOAT_EQ(float(c.lines * ChatMainLayer::kLineHeight), chat->content()->contentSize().height);
        // Two lines more than the capacity fill the global list whatever the previous case left in
        // it, and show that the oldest records are dropped.
        for (int i = 0; i < c.lines + 2; ++i)
            say(1, 3000 + i, "p", "line");
        EXPECT_EQ(c.lines, screenkit::store()->chatInfoAllArray->count());
        // The next openChat returns the first window it finds, so this one must be gone by then.
        chat->removeFromParent(true);
        driver.step();
    }
}

TEST_F(ChatMainLayerTest, TabChangesFollowGuildAndTeamMembership) {
    // A null tip means the tab may be opened; otherwise the tip names the text shown while the
    // window stays on tab 0. The team row without a team has a guild, which shows that the two
    // memberships are checked separately.
    struct Case {
        const char* name;
        std::int64_t gangId;
        bool inTeam;
        int tab;
        const char* tip;
        int expectedTab;
    };
    const Case cases[] = {
        {"guild tab without a guild", 0, false, 1, "没有帮会", 0},
        {"team tab without a team", 5, false, 3, "没有队伍", 0},
        {"guild tab in a guild", 5, false, 1, nullptr, 1},
        {"team tab in a team", 0, true, 3, nullptr, 3},
        {"private tab", 0, false, 2, nullptr, 2},
    };
    connect();
    say(1, 2001, "a", "hello");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screenkit::role()->gangId = c.gangId;
        // The store keeps a plain pointer to this local object, so it is reset before the end of
        // the loop body.
        TeamDataObject team;
        screenkit::store()->teamdata = c.inTeam ? &team : nullptr;
        screenkit::store()->chatTabIndex = 0;
        ChatMainLayer* chat = openChat(0);
        ASSERT_NE(nullptr, chat);
        // The line arrived before the window existed, so it was filled in from the global list.
        EXPECT_EQ(1, chat->linesAdded());
        tap(chat->tabItem(c.tab));
        EXPECT_EQ(c.expectedTab, chat->tab());
        EXPECT_EQ(c.expectedTab, screenkit::store()->chatTabIndex);
        // Index 1 is the selected face of a toggle. A refused tab must fall back to 0 and tab 0
        // must show 1 again, although the tap itself landed on the other toggle.
        EXPECT_EQ(c.tip ? 0u : 1u, chat->tabItem(c.tab)->selectedIndex());
        EXPECT_EQ(c.tip ? 1u : 0u, chat->tabItem(0)->selectedIndex());
        if (c.tip) {
            EXPECT_TRUE(tipShown(c.tip));
            EXPECT_EQ(1, chat->linesAdded()) << "no refill";
        }
        // The selected tab again: no refill, the toggle stays selected.
        RichTextOneLine* before = chat->lineNodes().empty() ? nullptr : chat->lineNodes().front();
        tap(chat->tabItem(chat->tab()));
        EXPECT_EQ(1u, chat->tabItem(chat->tab())->selectedIndex());
        // The same node pointer shows that the lines were not rebuilt; on a tab without lines both
        // sides are null.
        EXPECT_EQ(before, chat->lineNodes().empty() ? nullptr : chat->lineNodes().front());
        screenkit::store()->teamdata = nullptr;
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(ChatMainLayerTest, SendsGoToTheChannelOfTheTab) {
    connect();
    // A guild id other than 0 and a team are needed, or tabs 1 and 3 would refuse to open and the
    // sends below would go elsewhere.
    screenkit::role()->gangId = 9;
    TeamDataObject team;
    screenkit::store()->teamdata = &team;
    ChatMainLayer* chat = openChat(0);
    ASSERT_NE(nullptr, chat);
    engine::MenuItem* send = buttonWithText("发送");
    ASSERT_NE(nullptr, send);

    tap(send); // empty input: nothing
    for (int tab : {0, 1, 3}) {
        chat->setSelectTab(tab);
        type(chat, "hi" + std::to_string(tab));
        tap(send);
        // Sending empties the field, so each round's text starts from nothing.
        EXPECT_EQ("", chat->input()->text());
    }
    const auto lines = channelSends();
    // Three requests for four presses: the press on the empty field sent none. Tabs 0, 1 and 3 map
    // to types 1, 2 and 3.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(1, lines[0].type());
    EXPECT_EQ("hi0", lines[0].chatdata());
    EXPECT_EQ(2, lines[1].type());
    EXPECT_EQ(3, lines[2].type());
    EXPECT_EQ("hi3", lines[2].chatdata());

    // Private: to the partner, or to receiver 0 without one.
    chat->setSelectTab(2);
    type(chat, "to nobody");
    tap(send);
    // The partner is read from the store; the tab is selected again after setting it, as a name
    // link's private chat would do.
    screenkit::store()->chatrid = 4242;
    screenkit::store()->chatRoleName = "阿牛";
    chat->setSelectTab(2);
    type(chat, "to you");
    tap(send);
    const auto whispers = sent(60, 2);
    ASSERT_EQ(2u, whispers.size());
    game::GChat::Msg_60_2 a, b;
    ASSERT_TRUE(a.ParseFromString(whispers[0].body));
    ASSERT_TRUE(b.ParseFromString(whispers[1].body));
    EXPECT_EQ(0, a.receiver());
    EXPECT_EQ("to nobody", a.chatdata());
    EXPECT_EQ(4242, b.receiver());
    // The team is a local object, so the store must not keep pointing to it after the test.
    screenkit::store()->teamdata = nullptr;
}

TEST_F(ChatMainLayerTest, TheLoudspeakerAsksFirstAndSendsOnceOnYes) {
    // The row with 19 in column a holds the price in column b; its 50 replaces the %d of the
    // question.
    testsupport::designRow("参数常量表", {{"a", "19"}, {"b", "50"}});
    connect();
    ChatMainLayer* chat = openChat(4);
    ASSERT_NE(nullptr, chat);
    engine::MenuItem* send = buttonWithText("发送");
    type(chat, "buy now");
    tap(send);
    tap(send); // a double press asks once
    auto dialogs = testsupport::nodesOfType<XYesNoTipDialog>(scene());
    ASSERT_EQ(1u, dialogs.size());
    EXPECT_TRUE(shows(dialogs.front(), "花费50元宝发送喇叭?"));
    EXPECT_EQ(0u, sent(60, 1).size());
    // Answering no sends nothing and leaves the typed text in place for another try.
    tap(byTag(XYesNoTipDialog::kNoButtonTag, dialogs.front()));
    EXPECT_EQ(0u, sent(60, 1).size());
    EXPECT_EQ("buy now", chat->input()->text());

    tap(send);
    // The first dialog is gone after its answer, so the list is fetched again instead of using the
    // old pointer.
    dialogs = testsupport::nodesOfType<XYesNoTipDialog>(scene());
    ASSERT_EQ(1u, dialogs.size());
    tap(byTag(XYesNoTipDialog::kYesButtonTag, dialogs.front()));
    // Yes has already sent the text and emptied the field, so this press neither asks nor sends,
    // and the total stays at one.
    tap(send); // the input is empty now
    const auto lines = channelSends();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(4, lines[0].type());
    EXPECT_EQ("buy now", lines[0].chatdata());
}

TEST_F(ChatMainLayerTest, PlayersTextIsEscapedAroundItsEmotesAndLinksAreCopies) {
    setCapacity(2);
    connect();
    ChatMainLayer* chat = openChat(0);
    // Both the name and the text imitate colour mark-up, and the text ends in a real emote: the
    // first two must be drawn as plain characters, the last as an animation.
    say(1, 2001, "</cred X>", "</cred FAKE></e005>");
    ASSERT_EQ(1u, chat->lineNodes().size());
    RichTextOneLine* line = chat->lineNodes().front();
    std::string plain;
    int animations = 0;
    for (const TextInfo& unit : line->units()) {
        if (unit.isText())
            plain += unit.text;
        if (unit.kind == TextInfo::kAnimation)
            ++animations;
        // If either tag had been parsed, a red text run would show up here.
        EXPECT_FALSE(unit.isText() && unit.color == RichTextHelper::getColor("red")) << "no red run";
    }
    EXPECT_NE(std::string::npos, plain.find("</cred X>")) << plain;
    EXPECT_NE(std::string::npos, plain.find("</cred FAKE>")) << plain;
    EXPECT_EQ(1, animations);

    // The global list drops the record; the line's link still knows its sender.
    say(1, 2002, "second", "b");
    say(1, 2003, "third", "c");
    // Destroys the records as well as emptying the list, so a link that still pointed into them
    // could not answer the tap below.
    screenkit::store()->chatInfoAllArray->removeAllObjects(true);
    engine::MenuItem* link = linkOf(chat->lineNodes().back());
    ASSERT_NE(nullptr, link);
    tap(link);
    auto* popup = dynamic_cast<ChatPersonInfoLayer*>(chat->childByTag(ChatPersonInfoLayer::kTag));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(2003, popup->roleId());
    EXPECT_EQ("third", popup->name());
}

TEST_F(ChatMainLayerTest, OwnAndSystemLinesOpenNoPopup) {
    connect();
    ChatMainLayer* chat = openChat(0);
    say(1, 1001, "me", "my own line");
    tap(linkOf(chat->lineNodes().back()));
    EXPECT_EQ(nullptr, chat->childByTag(ChatPersonInfoLayer::kTag));
    EXPECT_TRUE(tipShown("不能和自己聊天"));

    // A system line is drawn as it comes (its colours are mark-up) and has no link.
    screenkit::store()->chatInfoAllArray->addObject(new ChatObject(3, "</cred 活动开始>"));
    chat->updateSelectTab();
    RichTextOneLine* system = chat->lineNodes().back();
    EXPECT_EQ(nullptr, linkOf(system));
    bool red = false;
    // The text may be split into several units, so the test looks for the one holding the first
    // character and checks its colour.
    for (const TextInfo& unit : system->units())
        red = red || (unit.text.find("活") != std::string::npos && unit.color == RichTextHelper::getColor("red"));
    EXPECT_TRUE(red);
}

TEST_F(ChatMainLayerTest, TheNamePopupActs) {
    connect();
    ChatMainLayer* chat = openChat(0);
    say(1, 3003, "阿牛", "hello");
    engine::MenuItem* link = linkOf(chat->lineNodes().back());
    // Looked up by tag on each call, because every action closes the popup and a kept pointer
    // would be stale.
    auto popup = [&] { return chat->childByTag(ChatPersonInfoLayer::kTag); };

    tap(link);
    ASSERT_NE(nullptr, popup());
    tap(buttonWithText("查看", popup()));
    EXPECT_EQ(nullptr, popup());
    EXPECT_NE(nullptr, dynamic_cast<BaseTipLayer*>(chat->childByTag(ChatPersonInfoLayer::kInfoFrameTag)));
    // No reply is fed for this request, so the test itself takes away the info frame and the
    // loading sign before using the link again.
    chat->removeChildByTag(ChatPersonInfoLayer::kInfoFrameTag, true);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    driver.step();

    tap(link);
    tap(buttonWithText("加为好友", popup()));
    tap(link);
    tap(buttonWithText("拉黑", popup()));
    // Adding a friend is request 50/1 and blocking is 50/5; each button sent exactly one.
    ASSERT_EQ(1u, sent(50, 1).size());
    ASSERT_EQ(1u, sent(50, 5).size());
    game::GFriend::Msg_50_1 add;
    ASSERT_TRUE(add.ParseFromString(sent(50, 1)[0].body));
    EXPECT_EQ(3003, add.rid());
    EXPECT_EQ(nullptr, popup());

    // A touch outside closes it without an action; one on the background keeps it.
    tap(link);
    ASSERT_NE(nullptr, popup());
    // The popup's background picture is 400 high, so half of it reaches 200 above the middle at
    // (640, 480), and a touch 180 above is still inside.
    touch.tap(at(640.f, 480.f + 180.f));
    driver.step();
    ASSERT_NE(nullptr, popup()) << "inside the background";
    touch.tap(at(100.f, 100.f));
    driver.step();
    EXPECT_EQ(nullptr, popup());

    // Private chat switches to the private tab, and keeps it when already there.
    for (int round = 0; round < 2; ++round) {
        tap(link);
        tap(buttonWithText("私聊", popup()));
        EXPECT_EQ(2, chat->tab());
        EXPECT_EQ(3003, screenkit::store()->chatrid);
        EXPECT_EQ("阿牛", screenkit::store()->chatRoleName);
        // The switch leaves the private tab without a line of this sender, so a whisper supplies
        // one whose link the second round can tap.
        if (round == 0)
            whisper(3003, 1001, "阿牛", "back to you");
        // The tab change refilled the window, so the link is taken from the newest line instead of
        // the one drawn before.
        link = linkOf(chat->lineNodes().back());
        ASSERT_NE(nullptr, link);
    }
    // Only the whisper was added; choosing private chat again on the private tab neither refilled
    // nor repeated it.
    EXPECT_EQ(1, chat->linesAdded());
}

TEST_F(ChatMainLayerTest, TheChatButtonOpensTheWindowOnItsOwnAndInsideAFrame) {
    connect();
    screenkit::store()->chatTabIndex = 4;
    ChatMainLayer* alone = openChat(4);
    ASSERT_NE(nullptr, alone);
    EXPECT_EQ(4, alone->tab());
    // With no frame open, the window gets a full-screen frame of its own.
    EXPECT_NE(nullptr, dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()));
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();

    // Inside an open frame: the frame's preview opens the window in a sub-frame; a tab change
    // redraws the preview.
    engine::Node* holder = engine::Layer::create();
    SceneManager::sharedSceneManager()->openFullScreenLayer(holder, 5);
    driver.step();
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    auto* preview = dynamic_cast<MainUIChatNode*>(frame->chatPreview());
    ASSERT_NE(nullptr, preview);
    say(1, 2001, "a", "hi</e005>");
    // This record bypasses the dispatch, so the preview learns of it only when the tab change
    // below makes it redraw.
    screenkit::store()->chatInfoAllArray->addObject(new ChatObject(3, "</cred 开服>"));
    screenkit::store()->chatTabIndex = 2;
    preview->chatMenuCallback();
    driver.step();
    auto* inFrame = testsupport::firstNodeOfType<ChatMainLayer>(frame);
    ASSERT_NE(nullptr, inFrame);
    // The frame already open stays, and the window goes into a sub-frame inside it.
    EXPECT_NE(nullptr, dynamic_cast<SubFullScreenLayer*>(inFrame->parent()));
    EXPECT_EQ(2, inFrame->tab());
    inFrame->setSelectTab(0);
    // Index 0 is the newer of the two lines and index 1 the older; shownText gives the text with
    // its mark-up.
    EXPECT_NE(std::string::npos, preview->shownText(1).find("</e005>")) << preview->shownText(1);
    EXPECT_NE(std::string::npos, preview->shownText(0).find("</cred 开服>")) << preview->shownText(0);
}

TEST_F(ChatMainLayerTest, ScriptsOpenTheWindowAndSwitchItsTab) {
    lua_State* L = ScriptStartup::startScriptEngine()->state();
    // The store outlives a single step of the test, so no team may be left in it before the script
    // opens the window.
    screenkit::store()->teamdata = nullptr;
    ASSERT_EQ(0, luaL_dostring(L, R"lua(
local chat = ChatMainLayer:create(false, 0)
chatType = tolua.type(chat)
chat:setSelectTab(4)
chat:updateSelectTab()
width = ChatMainLayer:getCharlen("阿牛好")
)lua")) << lua_tostring(L, -1);
    lua_getglobal(L, "chatType");
    EXPECT_STREQ("ChatMainLayer", lua_tostring(L, -1));
    lua_getglobal(L, "width");
    // The three characters take nine bytes in UTF-8, so a result of 3 shows that characters are
    // counted, not bytes.
    EXPECT_EQ(3, lua_tointeger(L, -1));
    // Removes the two globals read above, which leaves the script stack as it was.
    lua_pop(L, 2);
    EXPECT_EQ(4, screenkit::store()->chatTabIndex);
    // Ends the shared engine and with it the state behind L, so that later tests do not see this
    // test's globals.
    engine::ScriptEngine::purgeSharedEngine();
}

} // namespace
