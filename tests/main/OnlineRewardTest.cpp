// The online-reward icon of the main interface and its popup: the countdown, the light, the award
// messages, the press, the popup's texts and buttons, and the claim against a real server.

#include "award.pb.h"
#include "data/XDataArray.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUiRewardTimeNode.h"
#include "main/OnlineRewardLayer.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/RewardDataObject.h"
#include "records/ServerObject.h"
#include "tests/main/MainUIFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

// Milliseconds, the unit of both the server clock and the due times; each due time below is kNow
// plus or minus an offset, so no result depends on the real date.
constexpr std::int64_t kNow = 1'700'000'000'000;

// The reward list, the due time, the clock and the message center are process-wide, so a test
// states the rewards it needs through setRewards before it creates an icon or a popup.
class OnlineRewardTest : public MainUITest {
protected:
    OnlineRewardTest() {
        LocalizeUtil::resetForTests();
        // The expected texts come from these strings, not from the shipped ones: 61 seconds, for
        // example, go through "%d min" and read "1 min". A change here has to be matched in the
        // expectations.
        assets.write("content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "  <key>MainUiRewardTimeNode_1</key><string>ready</string>\n"
                                         "  <key>OnlineRewardLayer_3</key><string>%d min</string>\n"
                                         "  <key>OnlineRewardLayer_4</key><string>%d s</string>\n"
                                         "  <key>OnlineRewardLayer_5</key><string>claim now</string>\n"
                                         "  <key>OnlineRewardLayer_6</key><string>%s%s x%d</string>\n"
                                         "</dict>\n</plist>\n");
        frame("funcbtn_3700.png", 80, 80);
        for (const char* name : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png"})
            picture(name, 60, 60);
        frame("btn_close_n.png", 50, 50);
        frame("btn_close_s.png", 50, 50);
        // The clock is pinned to the base of the due times, so that setRewards(goods, 30) really
        // means 30 seconds from now.
        store()->serverTime = kNow;
        MessageCenter::shared()->removeAllMessage();
        // The hook only writes its name down. Tests compare the whole steps vector, so a missing,
        // doubled or misplaced call fails.
        services().continueAutoTask = [this]() { steps.push_back("continueAutoTask"); };
    }
    ~OnlineRewardTest() override { MessageCenter::shared()->removeAllMessage(); }

    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static GameHelper::Services& services() { return GameHelper::sharedGameHelper()->services(); }

    // The shared online reward: goods (id, amount) due `seconds` after now.
    static void setRewards(const std::vector<std::pair<int, int>>& goods, long long seconds) {
        // Emptied first, so a test can call this once per case and the goods given are the whole
        // list.
        store()->awardList->removeAllObjects(true);
        for (const auto& [id, amount] : goods) {
            auto* reward = new RewardDataObject();
            reward->goodId = id;
            reward->amount = amount;
            store()->awardList->addObject(reward);
        }
        // Seconds become milliseconds: 30 gives kNow + 30,000. Zero or a negative number makes the
        // reward due already; -20 lies 20,000 ms in the past.
        store()->onLineAwardDaojishi = kNow + seconds * 1000;
    }
    // Hands the serialized message straight to the dispatcher without a socket, so the effects can
    // be checked on the next line. A message with no field set serializes to zero bytes, which is
    // how the tests send a reply without awards.
    static void deliver(int module, int command, const google::protobuf::MessageLite& body) {
        const std::string bytes = body.SerializeAsString();
        MessageCenter::shared()->dealMessage(ResponseData::create(module, command, 0, int(bytes.size()), bytes.data()));
    }
    // The due time is absolute, in milliseconds, unlike the seconds from now that setRewards
    // takes. With no goods the message has an empty award list, which is the signal to hide the
    // icon.
    static game::GAward::Msg_250_9_ push(const std::vector<std::pair<int, int>>& goods, std::int64_t due) {
        game::GAward::Msg_250_9_ message;
        for (const auto& [id, amount] : goods) {
            game::MAwardData* award = message.add_awardlist();
            award->set_goodid(id);
            award->set_amount(amount);
        }
        message.set_daojishi(due);
        return message;
    }

    // The icon gets no reward data as an argument and shows what the shared store holds, so
    // setRewards comes first.
    MainUiRewardTimeNode* addIcon() {
        MainUiRewardTimeNode* icon = MainUiRewardTimeNode::create(40);
        scene()->addChild(icon);
        driver.step();
        return icon;
    }
    // A stand-in for the main interface: a plain layer on the game scene.
    engine::Node* addHudStandIn() {
        engine::Layer* hud = engine::Layer::create();
        scene()->addChild(hud, 6, 6);
        // Registering the layer makes addMainUILayer put popups among its children, where the
        // tests look them up by tag 13.
        SceneManager::sharedSceneManager()->setMainUILayer(hud);
        return hud;
    }
    // Needs addHudStandIn first, as the popup is attached to the registered main layer. Returns
    // null when creation fails, and callers that test for this do so themselves.
    OnlineRewardLayer* openPopup() {
        auto* popup = OnlineRewardLayer::createWithData(store()->onLineAwardDaojishi, store()->awardList);
        if (popup)
            SceneManager::sharedSceneManager()->addMainUILayer(popup, 13);
        driver.step();
        return popup;
    }
    // False for a missing node as well as for a hidden one, so a false result alone does not prove
    // that the node exists.
    static bool visible(engine::Node* parent, int tag) {
        engine::Node* node = parent->childByTag(tag);
        return node && node->isVisible();
    }
    // Zero while there is no tip view yet. Earlier tips may still be counted, so compare the
    // number before and after an action.
    std::size_t tipCount() {
        XTipView* view = SceneManager::sharedSceneManager()->quickTipView();
        return view ? view->strips().size() : 0;
    }
};

TEST_F(OnlineRewardTest, IconCountsDownInHoursMinutesAndSeconds) {
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05; 36061 covers an hour of two
    // digits. At 0 the ready text replaces the digits.
    struct Case {
        long long seconds;
        const char* shown;
    } cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {36000 + 61, "10:01:01"}, {1, "00:00:01"}, {0, "ready"}};
    for (const Case& c : cases) {
        setRewards({{46001, 2}}, c.seconds);
        MainUiRewardTimeNode* icon = addIcon();
        EXPECT_EQ(icon->timeLabel()->string(), c.shown) << c.seconds;
        // The light belongs to the reached time: with 1 second left there is none, with 0 it is
        // there from the start, without waiting for a tick.
        EXPECT_EQ(icon->light() != nullptr, c.seconds <= 0) << c.seconds;
        icon->removeMyself();
    }

    // One second later the label follows the clock; the light comes once the time is reached and
    // stays single however many ticks pass.
    setRewards({{46001, 2}}, 2);
    MainUiRewardTimeNode* icon = addIcon();
    // Puts the clock back to the base whatever the first frames did to it, so exactly 2 seconds
    // remain before the advance.
    store()->serverTime = kNow;
    // Slightly more than a second: enough for one tick of the countdown, too short for a second
    // one, so 2 seconds become 1.
    driver.advance(1.05f);
    EXPECT_EQ(icon->timeLabel()->string(), "00:00:01");
    driver.advance(5.f);
    EXPECT_EQ(icon->timeLabel()->string(), "ready");
    ASSERT_NE(icon->light(), nullptr);
    // The light hangs on the label, so a single child shows that the later ticks did not add
    // another.
    EXPECT_EQ(icon->timeLabel()->children().size(), 1u);
    EXPECT_FLOAT_EQ(icon->light()->scale(), 1.5f);
}

TEST_F(OnlineRewardTest, AwardMessagesHideAndShowTheIcon) {
    setRewards({}, 100);
    MainUiRewardTimeNode* icon = addIcon();
    // With an empty list the icon is done from the start, although the due time is still 100
    // seconds away: the list decides, not the time.
    EXPECT_TRUE(icon->isDone());
    EXPECT_FALSE(icon->menu()->isVisible());
    EXPECT_EQ(icon->timeLabel()->string(), "");

    // A push with awards brings the icon back with the new due time and the new list.
    store()->serverTime = kNow;
    deliver(250, 9, push({{46001, 1}, {46002, 3}}, kNow + 90'000));
    EXPECT_FALSE(icon->isDone());
    EXPECT_TRUE(icon->menu()->isVisible());
    // No popup is open in this test, so handling the push is by itself enough to replace the
    // shared list and the due time.
    EXPECT_EQ(store()->awardList->count(), 2);
    EXPECT_EQ(store()->onLineAwardDaojishi, kNow + 90'000);
    driver.advance(1.05f);
    // 90,000 ms are 90 seconds; one tick later 89 remain, which is 00:01:29.
    EXPECT_EQ(icon->timeLabel()->string(), "00:01:29");

    // An empty push hides it for good (ticks change nothing) and empties the list.
    deliver(250, 9, push({}, 0));
    EXPECT_TRUE(icon->isDone());
    EXPECT_EQ(store()->awardList->count(), 0);
    driver.advance(3.f);
    EXPECT_EQ(icon->timeLabel()->string(), "");
    EXPECT_FALSE(icon->menu()->isVisible());

    // Claim replies: awards show the icon, none hide it; a broken body is logged and changes nothing.
    game::GAward::Msg_250_2_ claimed;
    // One award without an amount or a due time is enough to bring the icon back.
    claimed.add_awardlist()->set_goodid(46003);
    deliver(250, 2, claimed);
    EXPECT_FALSE(icon->isDone());
    deliver(250, 2, game::GAward::Msg_250_2_());
    EXPECT_TRUE(icon->isDone());
    testsupport::LogCapture log;
    // Both bytes have the continuation bit set, so the first field tag never ends and protobuf
    // cannot parse the body.
    MessageCenter::shared()->dealMessage(ResponseData::create(250, 9, 0, 2, "\xff\xff"));
    EXPECT_TRUE(log.contains("parse game::GAward::Msg_250_9_ error"));
    EXPECT_TRUE(icon->isDone());

    // Once gone, the icon stops observing.
    const std::size_t observing = MessageCenter::shared()->observersFor(2500009).size();
    // The observer key joins module and command as 250 * 10000 + 9. At least one observer must
    // exist here, otherwise the unsigned subtraction below would wrap around.
    ASSERT_GT(observing, 0u);
    icon->removeMyself();
    EXPECT_EQ(MessageCenter::shared()->observersFor(2500009).size(), observing - 1);
}

TEST_F(OnlineRewardTest, PressOpensThePopupOnceAndNotOverTheSignInPage) {
    engine::Node* hud = addHudStandIn();
    setRewards({{46001, 2}}, 30);
    MainUiRewardTimeNode* icon = addIcon();
    icon->setPosition(300.f, 300.f);
    driver.step();
    // A window already open under tag 12, placed here to show that the press removes it before the
    // popup takes its place under tag 13.
    hud->addChild(engine::Node::create(), 12, 12);

    tapButton(icon->menu()->children().at(0));
    EXPECT_NE(dynamic_cast<OnlineRewardLayer*>(hud->childByTag(13)), nullptr);
    EXPECT_EQ(hud->childByTag(12), nullptr);
    // The order counts: auto-questing stops before the walking does.
    EXPECT_EQ(steps, (std::vector<std::string>{"stopAutoTask", "stopMainRoleMove"}));

    // A sign-in page under tag 13 is left alone, and no popup joins it.
    hud->removeChildByTag(13, true);
    engine::Node* signIn = engine::Node::create();
    hud->addChild(signIn, 13, 13);
    // Called directly, since the tap itself has been covered above and only the decision about tag
    // 13 matters here.
    icon->onlineRewardMenuCallback();
    EXPECT_EQ(hud->childByTag(13), signIn);
    // Counting the children also catches a popup that was added under some other tag.
    EXPECT_EQ(hud->children().size(), 1u);
}

TEST_F(OnlineRewardTest, PopupTextsFollowTheRemainingTime) {
    engine::Node* hud = addHudStandIn();
    struct Case {
        long long seconds;
        const char* text;
        bool claimable;
    } cases[] = {{59, "59 s", false}, {61, "1 min", false},   {3600, "60 min", false}, {3700, "61 min", false},
                 {1, "1 s", false},   {0, "claim now", true}, {-20, "claim now", true}};
    // Below a minute the text gives seconds, above it whole minutes rounded down: 3700 / 60 is
    // 61.67 and reads "61 min". There is no hour form, so 3600 stays "60 min". Zero and a time
    // already past both read as claimable.
    for (const Case& c : cases) {
        setRewards({{46001, 2}, {46002, 1}}, c.seconds);
        OnlineRewardLayer* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->countdownText(), c.text) << c.seconds;
        EXPECT_EQ(visible(popup->content(), OnlineRewardLayer::kClaimTag), c.claimable) << c.seconds;
        // Exactly one of the two buttons shows at a time, the opposite of the line above.
        EXPECT_EQ(visible(popup->content(), OnlineRewardLayer::kWaitTag), !c.claimable) << c.seconds;
        // Cells are tagged kCellTag plus their index, so with two goods the second is at + 1.
        EXPECT_NE(popup->content()->childByTag(OnlineRewardLayer::kCellTag + 1), nullptr);
        // Frees tag 13 for the popup of the next case.
        popup->close();
    }

    // The wait button turns into the claim button at the tick after the time is reached.
    setRewards({{46001, 2}}, 1);
    OnlineRewardLayer* popup = openPopup();
    store()->serverTime = kNow;
    driver.advance(1.05f);
    EXPECT_TRUE(visible(popup->content(), OnlineRewardLayer::kClaimTag));
    EXPECT_EQ(popup->countdownText(), "claim now");

    // The close button closes the popup and resumes auto-questing.
    steps.clear();
    // The tagged node is a menu and its first child is the button to tap.
    tapButton(popup->content()->childByTag(OnlineRewardLayer::kCloseTag)->children().at(0));
    EXPECT_EQ(hud->childByTag(13), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"continueAutoTask"}));
}

TEST_F(OnlineRewardTest, EmptyListClosesAtOnce) {
    engine::Node* hud = addHudStandIn();
    setRewards({}, 10);
    // Creation succeeds even with nothing to show; the popup then removes itself once it is on the
    // interface, and resumes auto-questing just as a close by button does.
    OnlineRewardLayer* popup = OnlineRewardLayer::createWithData(0, store()->awardList);
    ASSERT_NE(popup, nullptr);
    SceneManager::sharedSceneManager()->addMainUILayer(popup, 13);
    driver.advance(1.05f);
    EXPECT_EQ(hud->childByTag(13), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"continueAutoTask"}));
}

TEST_F(OnlineRewardTest, ClaimRepliesShowTipsAndMoveToTheNextStage) {
    engine::Node* hud = addHudStandIn();
    // Only 46001 gets an item row. 99999 has none and still has to earn its tip.
    designRow("401Item", {{"a", "46001"}, {"n", "3"}});

    // With awards: tips for the claimed goods, the new cells and time, closed one second later.
    setRewards({{46001, 2}, {99999, 5}}, 0);
    OnlineRewardLayer* popup = openPopup();
    const std::size_t tipsBefore = tipCount();
    game::GAward::Msg_250_2_ next;
    // Three goods follow a popup that had two, so a cell at index 2 can only come from rebuilding
    // the cells.
    for (int id : {46010, 46011, 46012}) {
        game::MAwardData* award = next.add_awardlist();
        award->set_goodid(id);
        award->set_amount(4);
    }
    next.set_daojishi(kNow + 600'000);
    deliver(250, 2, next);
    // Two tips, for the two goods that were on show, not three for the reply's. The old list
    // therefore has to be read before the reply replaces it.
    EXPECT_EQ(tipCount(), tipsBefore + 2);
    EXPECT_EQ(store()->awardList->count(), 3);
    EXPECT_EQ(store()->onLineAwardDaojishi, kNow + 600'000);
    EXPECT_NE(popup->content()->childByTag(OnlineRewardLayer::kCellTag + 2), nullptr);
    // 600,000 ms are 600 seconds, or 10 minutes.
    EXPECT_EQ(popup->countdownText(), "10 min");
    // The popup is still there right after the reply, so the player sees the next stage before it
    // closes.
    EXPECT_EQ(hud->childByTag(13), popup);
    driver.advance(1.05f);
    EXPECT_EQ(hud->childByTag(13), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"continueAutoTask"}));

    // Without awards: the tips, an empty list, closed at once.
    steps.clear();
    setRewards({{46001, 1}}, 0);
    popup = openPopup();
    deliver(250, 2, game::GAward::Msg_250_2_());
    EXPECT_EQ(store()->awardList->count(), 0);
    // No frame runs between the reply and this check: the close happens while the message is
    // handled.
    EXPECT_EQ(hud->childByTag(13), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"continueAutoTask"}));

    // A body that does not decode leaves the popup as it was.
    setRewards({{46001, 1}}, 0);
    popup = openPopup();
    testsupport::LogCapture log;
    MessageCenter::shared()->dealMessage(ResponseData::create(250, 2, 0, 2, "\xff\xff"));
    EXPECT_TRUE(log.contains("parse game::GAward::Msg_250_2_ error"));
    EXPECT_EQ(hud->childByTag(13), popup);
    // The stored list is replaced only after a successful parse, so the one reward is still there.
    EXPECT_EQ(store()->awardList->count(), 1);
}

// The claim button sends the body-less 250/2 over a real connection.
TEST_F(OnlineRewardTest, ClaimButtonSendsTheRequest) {
    testsupport::ServerConnection connection(testserver::Script().expectNoBody(250, 2).hold(), true);
    ASSERT_TRUE(connection.open(driver));
    testserver::TestServer& server = connection.server();

    addHudStandIn();
    // Due now, because the claim button is visible only once the time is reached.
    setRewards({{46001, 2}}, 0);
    OnlineRewardLayer* popup = openPopup();
    tapButton(popup->content()->childByTag(OnlineRewardLayer::kClaimTag)->children().at(0));
    // The request travels over a socket and arrives some time after the tap, so the test waits for
    // it instead of looking once.
    const bool sent = server.waitUntil([&server]() {
        for (const testserver::Request& request : server.requests()) {
            if (request.module == 250 && request.command == 2)
                return true;
        }
        return false;
    });
    ASSERT_TRUE(sent);
    // The search above compares only module and command; the script's demand for an empty body is
    // checked through this list.
    EXPECT_TRUE(server.failures().empty());
}

} // namespace
