// The tip row of the main interface: which buttons the game state shows, what the notice messages
// change, the world-notice texts, and the presses of the announcement and attack buttons.

#include "main/MainUITipsNode.h"
#include "battle/ZhanbaoLayer.h"
#include "chat.pb.h"
#include "configwriter/ConfigWriter.h"
#include "data/RichTextHelper.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/Menu.h"
#include "marry.pb.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/ActivityRewardObject.h"
#include "records/FriendsBlessObject.h"
#include "records/TaskObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/HelpLayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

// Server time in milliseconds. The marriage cases add 3000 to it and expect the button to be gone
// after 3.2 seconds of frames.
constexpr std::int64_t kNow = 1'700'000'000'000;

// The store, the message centre and the user defaults are shared singletons that outlive a test,
// so the fixture sets what it needs on the way in. Messages are cleared at both ends, so that an
// observer left behind by one test is not called in the next.
class MainUITipsNodeTest : public MainUITest {
protected:
    MainUITipsNodeTest() {
        // Has to come before today() is called below, which takes its day from the server time.
        store()->serverTime = kNow;
        MessageCenter::shared()->removeAllMessage();
        startScripts();
        // The announcement was read today unless a test says otherwise.
        engine::UserDefaults::shared().setInteger(MainUITipsNode::kAnnouncementDayKey, today());
    }
    ~MainUITipsNodeTest() override { MessageCenter::shared()->removeAllMessage(); }

    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    // A day of the month, 1 to 31. The announcement key stores this number, so a stored 0 matches
    // no day and means unread.
    static int today() { return GameHelper::sharedGameHelper()->getLocatTimeFromServerTime().tm_mday; }
    // Sends a message through the same dispatch as a server reply. The length is passed along
    // because serialized bytes may contain zeros, and the string stays alive until dealMessage
    // returns.
    static void deliver(int module, int command, const google::protobuf::MessageLite& body) {
        const std::string bytes = body.SerializeAsString();
        MessageCenter::shared()->dealMessage(ResponseData::create(module, command, 0, int(bytes.size()), bytes.data()));
    }
    // The row is built by an explicit updateTipsUI and one frame step. The scene holds the node,
    // so a test that wants a fresh row removes the old one first.
    MainUITipsNode* addRow_(bool giftMode = false) {
        MainUITipsNode* node = MainUITipsNode::create(40, giftMode);
        scene()->addChild(node);
        node->updateTipsUI();
        driver.step();
        return node;
    }
    // The parameters keep their order, since the first one fills the first placeholder of the
    // notice text.
    static game::GChat::Msg_60_4_ fightNotice(int id, std::int64_t file, std::vector<std::string> parameters) {
        game::GChat::Msg_60_4_ message;
        message.set_id(id);
        message.set_battlefileid(file);
        for (const std::string& parameter : parameters)
            message.add_paramvalue(parameter);
        return message;
    }
};

TEST_F(MainUITipsNodeTest, WorldNoticeTextsFillTheirPlaceholders) {
    const std::string notices = "世界公告表";
    // Column a is the notice id that getstring looks up, column b its text.
    designRow(notices, {{"a", "7"}, {"b", "{XXX} beat {XXX}!"}});
    // With too few parameters the remaining placeholders stay in the text, and surplus parameters
    // are dropped.
    struct Case {
        std::vector<std::string> parameters;
        std::string text;
    } cases[] = {
        {{}, "{XXX} beat {XXX}!"},
        {{"Ann"}, "Ann beat {XXX}!"},
        {{"Ann", "Bob"}, "Ann beat Bob!"},
        {{"Ann", "Bob", "Cid"}, "Ann beat Bob!"},
        // A parameter that looks like a placeholder is not filled again.
        {{"{XXX}", "Bob"}, "{XXX} beat Bob!"},
        // Mark-up in a name stays literal text.
        {{"<cred>Eve", "Bob"}, RichTextHelper::escapeText("<cred>Eve") + " beat Bob!"},
    };
    for (const Case& c : cases) {
        // getstring hands over a heap string that the caller has to delete, hence the unique_ptr.
        std::unique_ptr<std::string> text(getstring(7, c.parameters));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.text);
    }
    // An id without a row gives null, not an empty string, so callers must check before they
    // dereference.
    EXPECT_EQ(getstring(8, {"Ann"}), nullptr);
}

// The notice table as the design file brings it: the loader keeps it in its own member.
TEST_F(MainUITipsNodeTest, WorldNoticeTextsComeFromTheLoadedDesignFile) {
    std::string error;
    // The column types must stand in the order of the row's values: the integer id, then the text.
    ASSERT_TRUE(configwriter::writeFile(assets.path() + "config",
                                        {{MainUITipsNode::kNoticeTable,
                                          {configwriter::kIntegerColumn, configwriter::kTextColumn},
                                          {{9001, "{XXX} ambushed you"}}}},
                                        &error))
        << error;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // startOpenConfigFile returns how many files wait. Each readNextFile call takes one, and
    // endOpenConfigFile follows once the count is used up.
    for (int i = config->startOpenConfigFile(); i > 0; --i)
        config->readNextFile();
    config->endOpenConfigFile();
    std::unique_ptr<std::string> text(getstring(9001, {"Bandit"}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Bandit ambushed you");
}

TEST_F(MainUITipsNodeTest, RowFollowsTheGameState) {
    // arrange runs when the row already exists, so its changes show after the next updateTipsUI.
    // The tags are compared in the order of the buttons.
    struct Case {
        const char* name;
        std::function<void(MainUITipsNode*)> arrange;
        std::vector<int> tags;
    } cases[] = {
        {"nothing waits", [](MainUITipsNode*) {}, {}},
        {"blessings, rewards and a bounty",
         [](MainUITipsNode*) {
             store()->friendsBlessArray->addObject(new FriendsBlessObject());
             store()->activityRewardList->addObject(new ActivityRewardObject());
             auto* task = new TaskObject();
             // Status 3 is the value with which the task adds its button to the row.
             task->status = 3;
             store()->rewardTaskArray->addObject(task);
         },
         {105, 100, 110}},
        {"notices and the unread announcement",
         [](MainUITipsNode* node) {
             // Gives a valid day that is never today: 17 becomes 18, 28 becomes 1 and 31 becomes
             // 4.
             engine::UserDefaults::shared().setInteger(MainUITipsNode::kAnnouncementDayKey, today() % 28 + 1);
             node->addTipToTipsNode("hello");
         },
         {103, 109}},
        {"script counters",
         [this](MainUITipsNode*) {
             setScriptGlobal("g_friendMessageCount = 2");
             setScriptGlobal("g_hasNeedUpdateLookEquipMsg = 1");
             setScriptGlobal("g_hasNeedUpdateFriFightMsg = 1");
             // The script flags must be set before these messages arrive: 40/13 adds no button
             // while its flag is off, as NoticeMessagesChangeTheRow checks.
             deliver(40, 13, game::GChat::Msg_60_4_());
             deliver(50, 21, game::GChat::Msg_60_4_());
         },
         {111, 112, 108}},
    };
    for (const Case& c : cases) {
        MainUITipsNode* node = addRow_();
        c.arrange(node);
        node->updateTipsUI();
        EXPECT_EQ(node->buttonTags(), c.tags) << c.name;
        // Notices kept in the node go with it. The lists, script globals and day key outlive it
        // and are put back by hand, or they would add buttons to the next case.
        node->removeFromParent(true);
        store()->friendsBlessArray->removeAllObjects(true);
        store()->activityRewardList->removeAllObjects(true);
        store()->rewardTaskArray->removeAllObjects(true);
        setScriptGlobal("g_friendMessageCount = 0 g_hasNeedUpdateLookEquipMsg = 0 g_hasNeedUpdateFriFightMsg = 0");
        engine::UserDefaults::shared().setInteger(MainUITipsNode::kAnnouncementDayKey, today());
    }

    // Gift mode shows only the reward button, whatever else waits.
    store()->friendsBlessArray->addObject(new FriendsBlessObject());
    // The loop left the reward list empty, so button 100 comes from the mode and not from a
    // waiting reward.
    MainUITipsNode* gifts = addRow_(true);
    EXPECT_EQ(gifts->buttonTags(), std::vector<int>{100});

    // The notice line carries the server time in red before the text.
    MainUITipsNode* node = addRow_();
    node->addTipToTipsNode("hello");
    ASSERT_EQ(node->notices().size(), 1u);
    // rfind from position 0 can match only at the start, so this tests a prefix. The next check
    // shows that an exclamation mark is added to the text.
    EXPECT_EQ(node->notices()[0].rfind("</cred", 0), 0u);
    EXPECT_NE(node->notices()[0].find("> hello!"), std::string::npos);
    node->closeDialog();
    EXPECT_TRUE(node->notices().empty());
}

TEST_F(MainUITipsNodeTest, NoticeMessagesChangeTheRow) {
    MainUITipsNode* node = addRow_();

    // Fight notices: a replay id shows the attack button 101, id 0 the text-only 102, -1 none.
    struct Fight {
        std::int64_t file;
        std::vector<int> tags;
    } fights[] = {{55, {101}}, {0, {102}}, {-1, {}}};
    // The handler rebuilds the row itself, without updateTipsUI, and each notice replaces the one
    // before: 55 gives 101, then 0 swaps it for 102.
    for (const Fight& f : fights) {
        deliver(60, 4, fightNotice(9, f.file, {"Ann"}));
        EXPECT_EQ(node->buttonTags(), f.tags) << f.file;
    }

    // An accepted marriage shows its button until the end time, then clears it.
    game::GMarry::Msg_270_13_ married;
    married.set_state(1);
    married.set_rid(77);
    married.set_endtime(kNow + 3000);
    deliver(270, 13, married);
    EXPECT_EQ(node->buttonTags(), std::vector<int>{106});
    // The end time also goes to the shared store, where the marriage blessing button of the top
    // row reads it.
    EXPECT_EQ(store()->MarriedEndTime, kNow + 3000);
    // No message arrives here; passing the end time 3 seconds ahead is enough to clear the button.
    driver.advance(3.2f);
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});

    // Another state changes nothing; an end time already passed clears the notice at once.
    married.set_state(2);
    deliver(270, 13, married);
    EXPECT_FALSE(node->marriagePending());
    married.set_state(1);
    married.set_endtime(kNow - 5000);
    deliver(270, 13, married);
    EXPECT_FALSE(node->marriagePending());
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});

    // 270/2 takes a pending proposal away.
    game::GMarry::Msg_270_11_ proposal;
    proposal.set_rid(12);
    proposal.set_endtime(kNow + 60'000);
    deliver(270, 11, proposal);
    EXPECT_EQ(node->buttonTags(), std::vector<int>{106});
    // The proposal still has 60 seconds to run, so it is this message with its empty body, not the
    // clock, that removes the button.
    MessageCenter::shared()->dealMessage(ResponseData::create(270, 2, 0, 0, ""));
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});

    // The look-equip notice needs the script's flag.
    deliver(40, 13, game::GChat::Msg_60_4_());
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});
    setScriptGlobal("g_hasNeedUpdateLookEquipMsg = 1");
    deliver(40, 13, game::GChat::Msg_60_4_());
    EXPECT_EQ(node->buttonTags(), std::vector<int>{108});

    testsupport::LogCapture log;
    // Two 0xff bytes are an unfinished varint and cannot be parsed. The handler has to log this
    // under the message's type name.
    MessageCenter::shared()->dealMessage(ResponseData::create(60, 4, 0, 2, "\xff\xff"));
    EXPECT_TRUE(log.contains("parse game::GChat::Msg_60_4_ error"));
    node->removeFromParent(true);
    // Once removed, the node must no longer be registered for module 60, command 4, or a later
    // notice would reach a dead object.
    EXPECT_TRUE(MessageCenter::shared()->observersFor(600004).empty());
}

TEST_F(MainUITipsNodeTest, AnnouncementAndAttackPresses) {
    designRow("世界公告表", {{"a", "9"}, {"b", "{XXX} attacked you"}});
    // Must precede addRow_, which decides on the announcement button while it builds the row.
    engine::UserDefaults::shared().setInteger(MainUITipsNode::kAnnouncementDayKey, 0);
    MainUITipsNode* node = addRow_();
    ASSERT_EQ(node->buttonTags(), std::vector<int>{109});

    // The announcement opens once on the game scene, is brought forward on a second press, and the
    // button goes until another day.
    node->menuCallback(dynamic_cast<engine::MenuItem*>(node->menu()->children().at(0)));
    // The help layer hangs on the scene and not on the tip row.
    engine::Node* help = scene()->childByTag(MainUITipsNode::kHelpTag);
    ASSERT_NE(dynamic_cast<HelpLayer*>(help), nullptr);
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(MainUITipsNode::kAnnouncementDayKey), today());
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});
    // The first press removed the real button, so a loose item stands in. The callback goes by the
    // item's tag, and 109 is enough to reach the announcement.
    auto* again = engine::MenuItem::create();
    again->setTag(109);
    node->menuCallback(again);
    EXPECT_EQ(testsupport::childrenWithTag(scene(), MainUITipsNode::kHelpTag).size(), 1u);
    // The same pointer shows that the open layer was kept, not closed and built again.
    EXPECT_EQ(scene()->childByTag(MainUITipsNode::kHelpTag), help);

    scene()->removeChildByTag(MainUITipsNode::kHelpTag, true);

    // The attack button hands the notice text and the replay id to the fight report, then goes.
    deliver(60, 4, fightNotice(9, 4455, {"<b>Ann"}));
    ASSERT_EQ(node->buttonTags(), std::vector<int>{101});
    tapButton(node->menu()->children().at(0));
    ZhanbaoLayer* report = testsupport::firstNodeOfType<ZhanbaoLayer>(node);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->recordId(), 4455);
    // Back to -1, the value for no fight notice, so a later rebuild does not bring the button
    // back.
    EXPECT_EQ(node->fightFileId(), -1);
    EXPECT_EQ(node->buttonTags(), std::vector<int>{});
}

} // namespace
