// The recharge page's bill request against a loopback HTTP server, the payment kit's callback, and
// the first-recharge bonus screen, driven as the game opens them.

#include "activity.pb.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "lianyun.pb.h"
#include "main/MainUITLHeadNode.h"
#include "net/AndroidSDKHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "platform/RecordingHostBridge.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "shop/ShouChongLayer.h"
#include "shop/VipChargeLayer.h"
#include "shop/VipMainLayer.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/XLoadingBox.h"
#include "data/GameSettings.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XItemView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Reply = httptest::LocalHttpServer::Reply;
using configwriter::Cell;
constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;
// Written into the settings file by useApi. BillReplies expects this text in the request's target
// and expects it to be absent from the log, so it must be a string that nothing else prints.
constexpr const char* kApiKey = "k3y-of-the-test";

// Points the game's settings at a loopback server and fills in the server, role and open id that
// end up in the bill request and in the payment call. Tests open the page, tap a pack through buy,
// and then read both ends: api.received() for what was asked and pays() for what reached the
// payment kit.
class RechargeTest : public testsupport::ScreenTest {
protected:
    RechargeTest() {
        texts({{"VipChargeLayer_1", "%d元宝"}, {"VipChargeLayer_2", "充值"}, {"VipChargeLayer_5", "充值失败"}});
        frames({"vip_bottom_bg.png", "vip_yb1.png", "shouchong_cz_n.png", "shouchong_cz_s.png", "shouchong_lq_n.png",
                "shouchong_lq_s.png", "btn_close_n.png", "btn_close_s.png"});
        useApi(api.port());
        // The open id holds & and = on purpose. The request has to carry it percent-encoded, as
        // o%26p%3D1, or it would split the query, while the payment kit gets it unencoded.
        ConfigDataHelper::sharedConfigDataHelper()->setOpenId("o&p=1");
        ServerObject server;
        server.setServerNum(7);
        server.setServerName("七区");
        SocketHelper::sharedSocketHelper()->setServerInfo(&server);
        // These values come back in the expected payment call: 50, 2 and 30 are yuanBao, vipLevel
        // and level, followed later by the name.
        RoleObject* role = screenkit::role();
        role->name = "侠客";
        role->yuanBao = 50;
        role->vipLevel = 2;
        role->level = 30;
    }
    // Writes a settings file naming the given port and makes the shared settings read it again. It
    // can be called in the middle of a test, as BillReplies does to reach a port without a server
    // and then to return to the real one.
    void useApi(int port) {
        const std::string path = writable.write(
            "test-settings.json", "{\"serverApiAddress\": \"http://127.0.0.1:" + std::to_string(port) +
                                      "/openapi.php\", \"serverApiKey\": \"" + kApiKey + "\", \"randnum\": \"4242\"}");
        GameSettings::shared()->useFile(path);
        GameSettings::shared()->reload();
    }
    // The settings object is shared and outlives the fixture, so the path set by useApi is
    // replaced and the settings are reloaded before another test runs.
    ~RechargeTest() override {
        GameSettings::shared()->useFile("");
        GameSettings::shared()->reload();
    }
    // Runs frames until the condition holds, or returns false after five seconds of real time.
    // Real time is needed because the answer comes over a socket, which the driver's own clock
    // does not move. The condition is tested before the first frame, so one that already holds
    // costs only the two closing frames.
    bool pumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(1));
        }
        // Two more frames let work queued by the last step run before the caller looks at the
        // result.
        driver.steps(2);
        return true;
    }
    // Taps pack n and waits for the bill reply to be handled.
    void buy(VipChargeLayer* page, int pack) {
        tap(dynamic_cast<engine::MenuItem*>(byTag(pack, page)));
        // No pending request also holds when the tap sent nothing, so a caller that needs proof of
        // a request has to check api.received(). A failed assertion leaves this helper only; the
        // calling test goes on.
        ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; }));
    }
    static std::vector<std::string> pays(const platform::RecordingHostBridge& bridge) {
        std::vector<std::string> found;
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // recorded order of the calls is kept, so back() is the latest payment.
        for (const std::string& call : bridge.calls)
            if (call.rfind("sdkPay(", 0) == 0)
                found.push_back(call);
        return found;
    }
    // Built before the constructor's body runs, which is why api.port() can be used there, and
    // destroyed after the destructor's body has reset the settings.
    httptest::LocalHttpServer api;
};

// Sends one bill request per kind of answer and checks the failure tip, the loading box and the
// payment call after each. The last case is the only one that pays, so the closing checks read its
// request and its call.
TEST_F(RechargeTest, BillReplies) {
    platform::RecordingHostBridge bridge;
    auto* page = openTab<VipChargeLayer>();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(PlatformHelper::shared()->isRechargeScreenShown());
    EXPECT_EQ(page, AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate());

    // No server on the port: the transport fails.
    useApi(1);
    buy(page, 2);
    EXPECT_TRUE(tipShown("充值失败"));
    EXPECT_TRUE(log.contains("response failed"));
    useApi(api.port());

    // For one answer: whether the failure tip is expected, and whether that answer starts a
    // payment.
    struct Case {
        Reply reply;
        bool tip;
        bool paid;
    };
    // Only status 200 with a numeric ret of 0 and a text rst pays. A 500 shows the tip even though
    // its body looks good, and so does ret as the text "0". A body that is not JSON, or a numeric
    // rst, gives neither tip nor payment.
    const Case cases[] = {
        {{500, "{\"ret\":0,\"rst\":\"B-1\"}"}, true, false},
        {{200, "not json"}, false, false},
        {{200, "{\"ret\":1,\"rst\":\"B-2\"}"}, true, false},
        {{200, "{\"ret\":\"0\",\"rst\":\"B-3\"}"}, true, false},
        {{200, "{\"ret\":0,\"rst\":12345}"}, false, false},
        {{200, "{\"ret\":0,\"rst\":\"B-77\"}"}, false, true},
    };
    // A running total, because the bridge keeps its calls from one case to the next: it stays 0
    // through the first five cases and becomes 1 at the last.
    std::size_t paid = 0;
    for (const Case& c : cases) {
        api.route("/openapi.php", c.reply);
        driver.advance(6.f); // the last tip has gone
        buy(page, 2);
        EXPECT_EQ(c.tip, tipShown("充值失败")) << c.reply.status << " " << c.reply.body;
        // The box may be gone or merely hidden after the answer; both count as not loading.
        engine::Node* loading = byTag(SceneManager::kLongLoadingTag);
        EXPECT_TRUE(!loading || !loading->isVisible()) << c.reply.body;
        paid += c.paid ? 1 : 0;
        EXPECT_EQ(paid, pays(bridge).size()) << c.reply.body;
    }
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was paid.
    ASSERT_FALSE(pays(bridge).empty());
    // Price 10 for 100 yuanbao, pack 1 (0-based), zone 7, the role's values, the current server's name.
    EXPECT_EQ("sdkPay(10,1,7,o&p=1,66,B-77,50,2,30,,侠客,七区)", pays(bridge).back());

    const auto requests = api.received();
    ASSERT_FALSE(requests.empty());
    // The target of the last case's request. Tag 2 asks for yuanbao=100, and the payment call
    // above shows the price 10 that belongs to it.
    const std::string target = requests.back().target;
    EXPECT_NE(std::string::npos, target.find("mod=shouyoupay&op=gamepp&&yuanbao=100&openid=o%26p%3D1&zoneid=7&sdk=100"))
        << target;
    EXPECT_NE(std::string::npos, target.find(kApiKey));
    // Neither the key, the open id, the bill number nor the body reaches the log.
    for (const char* secret : {kApiKey, "o&p=1", "o%26p%3D1", "B-77", "4242"})
        EXPECT_FALSE(log.contains(secret)) << secret;
    // The line names the request, not its address or query.
    std::size_t urlLines = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("url = ") == std::string::npos)
            continue;
        ++urlLines;
        for (const char* part : {"127.0.0.1", "openapi.php", "cmd=101002", "mod=shouyoupay", "yuanbao="})
            EXPECT_EQ(std::string::npos, line.find(part)) << line;
    }
    // Without at least one such line the loop above would have compared nothing and still passed.
    EXPECT_LT(0u, urlLines);

    // Other tags do nothing.
    page->menuCallBack(nullptr);
    // The null sender leaves the index at 2, the pack bought last.
    EXPECT_EQ(2, page->chargePackIndex());
}

// The bill request goes out once until its answer: again at once (the long box takes the tap, the
// action itself runs a second time) and after the long box has given up, 35 s later.
TEST_F(RechargeTest, OneBillRequestUntilItsAnswer) {
    platform::RecordingHostBridge bridge;
    auto* page = openTab<VipChargeLayer>();
    ASSERT_NE(nullptr, page);
    // Slow enough that the frames below run before the answer.
    api.route("/openapi.php", {200, "{\"ret\":0,\"rst\":\"B-9\"}", Reply::Kind::Normal, 4000});
    auto* pack = dynamic_cast<engine::MenuItem*>(byTag(2, page));
    ASSERT_NE(nullptr, pack);
    tap(pack);
    tap(pack);
    page->menuCallBack(pack);
    EXPECT_EQ(1u, engine::HttpClient::shared().pendingCount());
    // This moves the driver's clock, not real time, so the box gives up while the server is still
    // holding back its answer.
    driver.advance(XLoadingBox::kLongTimeout + 1.f);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<XLoadingBox>(scene()));
    tap(pack);
    EXPECT_EQ(1u, engine::HttpClient::shared().pendingCount());
    EXPECT_TRUE(log.contains("VipChargeLayer: a bill request is still waiting for its answer"));

    // The delay set on the route has to end within the five seconds of pumpUntil, or this fails.
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; }));
    EXPECT_EQ(1u, api.received().size());
    EXPECT_EQ(1u, pays(bridge).size());
    // Answered: the next tap asks again, also after a failed answer.
    api.route("/openapi.php", {500, ""});
    buy(page, 2);
    EXPECT_FALSE(page->billPending());
    buy(page, 2);
    // One request from the first half and one for each buy, 1 + 2 = 3. The second buy follows a
    // 500, so a failed answer frees the page as well.
    EXPECT_EQ(3u, api.received().size());
}

// Compares the pack prices with a tenth of their yuanbao, then follows the recharge flag and the
// kit's delegate from the page's opening to its removal.
TEST_F(RechargeTest, PricesAndTheRechargeFlagFollowThePage) {
    for (int pack = 0; pack < VipChargeLayer::kPacks; ++pack)
        EXPECT_FLOAT_EQ(float(VipChargeLayer::kPackYuanbao[pack] / 10), VipChargeLayer::priceOf(VipChargeLayer::kPackYuanbao[pack]));
    // A fixed number beside the loop, which works out its expected values by the same division:
    // 10000 yuanbao cost 1000.
    EXPECT_FLOAT_EQ(1000.f, VipChargeLayer::priceOf(10000));
    auto* page = openTab<VipChargeLayer>();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(PlatformHelper::shared()->isRechargeScreenShown());
    page->removeFromParent();
    EXPECT_FALSE(PlatformHelper::shared()->isRechargeScreenShown());
    // A delegate left behind would point at a page that has been removed, and a late payment
    // callback would reach it.
    EXPECT_EQ(nullptr, AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate());
}

// Only a payment the kit reports as done sends the receipt, and only on the channel that needs it.
TEST_F(RechargeTest, TheReceiptGoesOutOnlyOnSuccessOnTheChannelThatNeedsIt) {
    // The receipt travels to the game server as message 670/1, so a connection has to exist before
    // the callback.
    connect();
    platform::RecordingHostBridge bridge;
    auto* page = openTab<VipChargeLayer>();
    ASSERT_NE(nullptr, page);
    struct Case {
        int channel;
        bool ok;
        bool sent;
    };
    // Total of receipts over all cases, since sent() returns every 670/1 so far. Only the first
    // case adds one, so it stays at 1 afterwards.
    std::size_t expected = 0;
    for (const Case& c :
         {Case{10001, true, true}, Case{10001, false, false}, Case{12001, true, false}, Case{0, false, false}}) {
        // The channel is taken from the host's answer to this call, so changing the answer changes
        // the channel for the next callback.
        bridge.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(c.channel);
        // The callback is made from a second thread, and the join makes sure it has returned
        // before the frames run on this one.
        std::thread kit([&] { AndroidSDK::AndroidSDKHelper::postPaySuccess(c.ok, "receipt-secret"); });
        kit.join();
        ASSERT_TRUE(pumpUntil([] { return true; }));
        // A receipt that must not be sent gives no event to wait for, so a few extra frames give a
        // wrong one time to show up.
        for (int i = 0; i < 5; ++i) {
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(1));
            driver.step();
        }
        expected += c.sent ? 1 : 0;
        const auto receipts = sent(670, 1);
        ASSERT_EQ(expected, receipts.size()) << c.channel;
        if (c.sent) {
            game::GLianYun::Msg_670_1 request;
            ASSERT_TRUE(request.ParseFromString(receipts.back().body));
            EXPECT_EQ("receipt-secret", request.data());
        }
    }
    EXPECT_FALSE(log.contains("receipt-secret"));
}

// Gives the bonus screen its button pictures and a gift table with one row, for award 1. Tests set
// the award's state with award() and open the screen with openScreen(); claimed() builds the
// server's answer to a claim.
class FirstRechargeTest : public testsupport::ScreenTest {
protected:
    FirstRechargeTest() {
        frames({"shouchong_cz_n.png", "shouchong_cz_s.png", "shouchong_lq_n.png", "shouchong_lq_s.png",
                "btn_close_n.png", "btn_close_s.png"});
        testsupport::loadDesignTables(assets, {testsupport::designTable(ShouChongLayer::kGiftTable, {{'a', I}, {'d', T}},
                                                                        {{1, "1_40001_0_0_2,1_40002_0_0_5"}})});
    }
    // Adds a record of award 1 to the store. Status 0 can be claimed and 1 is already claimed. The
    // record is handed to the array and is not deleted here.
    static void award(int status) {
        auto* record = new ActiveOpenAwardObject();
        record->awardId = 1;
        record->status = status;
        screenkit::store()->openActiveAwardArray->addObject(record);
    }
    ShouChongLayer* openScreen() {
        auto* screen = ShouChongLayer::create();
        SceneManager::sharedSceneManager()->addMainUILayer(screen, ShouChongLayer::kMainUITag);
        driver.step();
        return screen;
    }
    static game::GActivity::Msg_370_2_ claimed(int id, int status) {
        game::GActivity::Msg_370_2_ reply;
        reply.mutable_mactiveawarddata()->set_awardid(id);
        reply.mutable_mactiveawarddata()->set_status(status);
        return reply;
    }
};

// The guide's pointer, drawn above the main interface that holds the screen, is hidden while the
// screen is up and comes back when it leaves.
TEST_F(FirstRechargeTest, TheGuidesPointerIsHiddenWhileTheScreenIsUp) {
    std::vector<std::string> steps;
    // Both hooks note their call in the same vector, so the comparison checks their order as well
    // as their number.
    GlobalHandlerViews::shared().tutorialHidePointNode = [&steps] { steps.push_back("hide"); };
    GameHelper::sharedGameHelper()->services().tutorialShowPointNode = [&steps] { steps.push_back("show"); };
    screenkit::store()->isTutorial = true;
    screenkit::role()->level = 10;
    ShouChongLayer* screen = openScreen();
    EXPECT_EQ((std::vector<std::string>{"hide"}), steps);
    screen->removeFromParent();
    driver.step();
    EXPECT_EQ((std::vector<std::string>{"hide", "show"}), steps);
    // Without a guide nothing is hidden.
    screenkit::store()->isTutorial = false;
    steps.clear();
    openScreen()->removeFromParent();
    EXPECT_TRUE(steps.empty());
    // The hooks sit in shared objects and hold a reference to the local vector, so they have to go
    // before it does.
    GlobalHandlerViews::shared().tutorialHidePointNode = nullptr;
    GameHelper::sharedGameHelper()->services().tutorialShowPointNode = nullptr;
}

TEST_F(FirstRechargeTest, TheButtonFollowsTheAward) {
    struct Case {
        int status; // -1: no record
        bool recharge, claim;
    };
    for (const Case& c : {Case{-1, true, false}, Case{0, false, true}, Case{1, false, false}}) {
        // Drops the record of the previous case; otherwise the case of status 1 would find two
        // records for the same award.
        screenkit::store()->openActiveAwardArray->removeAllObjects(true);
        if (c.status >= 0)
            award(c.status);
        ShouChongLayer* screen = openScreen();
        EXPECT_EQ(c.recharge, screen->contentNode()->childByTag(ShouChongLayer::kRechargeTag) != nullptr) << c.status;
        EXPECT_EQ(c.claim, screen->contentNode()->childByTag(ShouChongLayer::kClaimTag) != nullptr) << c.status;
        EXPECT_NE(nullptr, byTag(ShouChongLayer::kCellTagBase + 1, screen));
        screen->removeFromParent();
    }
}

TEST_F(FirstRechargeTest, APushMakesItClaimableAndTheClaimCloses) {
    connect();
    ShouChongLayer* screen = openScreen();
    // The accepted claim takes the screen off its parent. This reference keeps it alive so that
    // parent() can still be read afterwards.
    engine::Retained<ShouChongLayer> keep(screen);
    // The screen was opened without a record and so starts with the recharge button; the push
    // below is what makes it change.
    award(0);
    game::GActivity::Msg_370_1_ push;
    push.mutable_mactiveawarddata()->set_awardid(1);
    push.mutable_mactiveawarddata()->set_status(0);
    reply(370, 1, push);
    EXPECT_EQ(nullptr, screen->contentNode()->childByTag(ShouChongLayer::kRechargeTag));
    engine::Node* claimMenu = screen->contentNode()->childByTag(ShouChongLayer::kClaimTag);
    ASSERT_NE(nullptr, claimMenu);
    // The menu and the item inside it carry the same tag, hence the second lookup.
    auto* claim = dynamic_cast<engine::MenuItem*>(claimMenu->childByTag(ShouChongLayer::kClaimTag));
    ASSERT_NE(nullptr, claim);
    tap(claim);
    // The second tap must not send another claim: one 370/2 is expected for both.
    tap(claim);
    ASSERT_EQ(1u, sent(370, 2).size());

    // An answer for award 5 is not this screen's and leaves it open; the one for award 1 closes it
    // and sets the stored status from 0 to 1.
    reply(370, 2, claimed(5, 1));
    EXPECT_NE(nullptr, screen->parent());
    reply(370, 2, claimed(1, 1));
    EXPECT_EQ(nullptr, screen->parent());
    EXPECT_EQ(1, static_cast<ActiveOpenAwardObject*>(screenkit::store()->openActiveAwardArray->objectAtIndex(0))->status);
}

TEST_F(FirstRechargeTest, TheHeadPanelsVipButtonOpensTheVipScreen) {
    MainUITLHeadNode* head = MainUITLHeadNode::create();
    ASSERT_NE(nullptr, head);
    scene()->addChild(head);
    // Calls the button's action directly, then looks for the VIP screen in the full-screen layer,
    // where it should open.
    head->vipClicked();
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<VipMainLayer>(SceneManager::sharedSceneManager()->getFullScreenLayer()));
}

} // namespace
