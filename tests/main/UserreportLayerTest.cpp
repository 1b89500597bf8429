/*
 * Drives the feedback page with taps, typed text and frames while a local HTTP server stands in
 * for customer service and records what it receives. A page test routes a canned reply, opens the
 * page, steps frames until it is signed in or a tip shows, then checks the request bodies, the
 * page's state and the text kept in UserDefaults. The fixture fixes the player, server number,
 * clock and salt, since the expected signature depends on them. Two tests without a scene cover
 * character counting and the report's signing, encoding and answer parsing.
 */
#include "main/UserreportLayer.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/CustomerServiceReport.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/main/SettingsFixture.h"
#include "tests/support/InputMethodInjector.h"
#include "tests/support/NodeQueries.h"
#include "ui/FullScreenLayer.h"
#include "ui/SceneManager.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

namespace {

using httptest::LocalHttpServer;

const char* const kSalt = "test-salt-0123456789abcdefgh"; // 28 characters, like the real one
// In milliseconds. The expected signature was computed with this value, so changing it, the salt,
// the name, the rid or the server number breaks the hash in two tests.
constexpr long long kServerTime = 1700000000000LL;

LocalHttpServer::Reply json(const std::string& body) {
    LocalHttpServer::Reply reply;
    reply.body = body;
    return reply;
}

// The body would count as a successful sign-in if it arrived whole, so a page that ignored the
// transfer error would be caught storing its token.
LocalHttpServer::Reply brokenTransfer() {
    LocalHttpServer::Reply reply;
    reply.body = R"({"s":1,"d":"never-read"})";
    reply.kind = LocalHttpServer::Reply::Kind::CloseMidBody;
    return reply;
}

class UserreportLayerTest : public settingstest::SettingsTest {
protected:
    UserreportLayerTest() {
        GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
        state->mainRoleObject->name = "A&B=C";
        state->mainRoleObject->rid = 77;
        state->serverTime = kServerTime;
        SocketHelper::sharedSocketHelper()->getCurrServer()->setServerNum(12);
        // Members are constructed before this body runs, so the server already has its address.
        // This replaces the empty settings written by the base constructor and must precede
        // open().
        useSettings(R"({"customerServiceHost": ")" + server.url("") +
                    R"(", "customerServiceAllowHttp": true, "customerServiceSalt": ")" + kSalt + R"("})");
    }

    UserreportLayer* open() {
        UserreportLayer* layer = UserreportLayer::create();
        scene()->addChild(layer);
        return layer;
    }
    std::size_t requests() const { return server.received().size(); }
    // at() throws on a missing index, so tests assert the number of requests before they read a
    // body.
    std::string body(std::size_t index) const { return server.received().at(index).body; }
    // The tap gives the text area the keyboard, and without it the typed text has no receiver.
    // Call it only once the loading box is gone.
    void typeIntoField(const std::string& text) {
        touch.tap(at(600, 400));
        ime.type(text);
    }
    void pressSubmit() { touch.tap(at(1025, 260)); }

    // Destroyed before the base destructor runs, so the server is already gone when the HTTP
    // client is reset there.
    LocalHttpServer server;
    testsupport::InputMethodInjector ime;
};

TEST(UserreportLayerCount, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        // The escaped case is one four-byte character followed by "!", five bytes that count as 2.
        // A null pointer counts as 0.
        int characters;
    } cases[] = {{"", 0}, {"abc", 3}, {"中文", 2}, {"a中b文c", 5}, {"\xF0\x9F\x98\x80!", 2}, {nullptr, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(UserreportLayer::calcCharCount(c.text), c.characters) << (c.text ? c.text : "null");
}

TEST(CustomerServiceReportForm, SignsAndEncodesAsTheServerExpects) {
    // The name goes into the signature raw, with its & and =. The sign-in test expects the same
    // hash in a request whose uname is percent-encoded.
    EXPECT_EQ(CustomerServiceReport::signature("A&B=C", 77, 12, kServerTime, kSalt),
              "a4a41b48da57388835683028d2e07c1e");
    // A space becomes +, the three UTF-8 bytes of 中 are escaped one by one, and * stays while ~
    // becomes %7E, which differs from plain URI escaping.
    EXPECT_EQ(CustomerServiceReport::formEncode("a b&c=d/中*-._~"), "a+b%26c%3Dd%2F%E4%B8%AD*-._%7E");
    EXPECT_EQ(CustomerServiceReport::formBody({{"ac", "5"}, {"content", "x=1&y"}}), "ac=5&content=x%3D1%26y");
    EXPECT_TRUE(CustomerServiceReport::parseAnswer(R"({"s":1,"d":"t"})").succeeded());
    EXPECT_EQ(CustomerServiceReport::parseAnswer(R"({"s":"1","d":"t"})").data, "t");
    EXPECT_FALSE(CustomerServiceReport::parseAnswer(R"({"s":0})").succeeded());
    // Two ways to be unparsed: text that is not JSON, and valid JSON whose top level is not an
    // object. The {"s":0} answer above is a refusal instead.
    EXPECT_FALSE(CustomerServiceReport::parseAnswer("<html>").parsed);
    EXPECT_FALSE(CustomerServiceReport::parseAnswer("[1]").parsed);
}

TEST_F(UserreportLayerTest, TextEntryKeepsToTheLimitInCharacters) {
    std::string saved;
    // 40 characters are 120 bytes, already over 100, so a limit counted in bytes would show up at
    // once.
    for (int i = 0; i < 40; ++i)
        saved += "中";
    engine::UserDefaults::shared().setString(UserreportLayer::kSavedTextKey, saved);
    server.route(CustomerServiceReport::kPath, json(R"({"s":1,"d":"tok"})"));
    UserreportLayer* layer = open();
    EXPECT_EQ(layer->characterCount(), 40);
    EXPECT_EQ(layer->textField()->string(), saved);
    // The long loading box of the sign-in takes every touch until the answer came.
    ASSERT_TRUE(stepUntil([&] { return layer->isSignedIn(); }));

    // 40 + 58 = 98 leaves room for two more characters.
    typeIntoField(std::string(58, 'x'));
    ASSERT_TRUE(ime.isKeyboardRequested());
    EXPECT_EQ(layer->characterCount(), 98);
    ime.type("一二三四五"); // five more would make 103: refused as a whole
    EXPECT_EQ(layer->characterCount(), 98);
    ime.type("一二");
    EXPECT_EQ(layer->characterCount(), 100);
    EXPECT_EQ(layer->text(), saved + std::string(58, 'x') + "一二");

    ime.deleteBackward(); // one 3-byte character
    EXPECT_EQ(layer->characterCount(), 99);
    EXPECT_EQ(layer->text(), saved + std::string(58, 'x') + "一");
    EXPECT_EQ(layer->textField()->string(), layer->text());
    ime.deleteBackwardBytes(1); // a delete of one byte still takes the whole character
    EXPECT_EQ(layer->text(), saved + std::string(58, 'x'));
    EXPECT_EQ(layer->characterCount(), 98);
    ime.type("一");

    ime.pressReturn(); // closes the keyboard, adds nothing
    EXPECT_FALSE(ime.isKeyboardRequested());
    EXPECT_EQ(layer->characterCount(), 99);

    // Every change is saved at once: a game killed now keeps the text.
    engine::UserDefaults::shared().reloadFromFile();
    EXPECT_EQ(engine::UserDefaults::shared().getString(UserreportLayer::kSavedTextKey), layer->text());
}

TEST_F(UserreportLayerTest, InItsFrameTheBackButtonClosesItAndTheTextAreaStillTakesTouches) {
    FullScreenLayer::registerPart();
    // The base fixture does not make the back button's pictures, so this test adds them.
    frame("com_btn_back_n.png", 80, 80);
    frame("com_btn_back_s.png", 80, 80);
    server.route(CustomerServiceReport::kPath, json(R"({"s":1,"d":"tok"})"));
    auto* layer = UserreportLayer::create();
    // Opened through the scene manager instead of open(), so that the page sits inside the frame
    // that owns the back button.
    SceneManager::sharedSceneManager()->openFullScreenLayer(layer, 0);
    ASSERT_TRUE(stepUntil([&] { return layer->isSignedIn(); }));
    typeIntoField("ab");
    EXPECT_EQ(layer->textField()->string(), "ab");

    engine::Node* frameNode = SceneManager::sharedSceneManager()->getFullScreenLayer();
    ASSERT_NE(nullptr, frameNode);
    engine::Node* menu = frameNode->childByTag(FullScreenLayer::kBackMenuTag);
    // The null check lets a missing menu fail the assertion below instead of crashing.
    auto* back = menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(FullScreenLayer::kBackItemTag)) : nullptr;
    ASSERT_NE(nullptr, back);
    const engine::Size size = back->contentSize();
    // The tap point is worked out from the button's own centre, so the test does not depend on
    // where the frame places it.
    touch.tap(testsupport::TouchInjector::screenPointFor(back->localToWorld({size.width / 2, size.height / 2})));
    driver.step();
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    // The text not sent is kept for the next time.
    EXPECT_EQ(engine::UserDefaults::shared().getString(UserreportLayer::kSavedTextKey), "ab");
}

TEST_F(UserreportLayerTest, SignsInThenReportsAndCoolsDown) {
    server.route(CustomerServiceReport::kPath, json(R"({"s":1,"d":"tok-9","m":"ok"})"));
    UserreportLayer* layer = open();
    EXPECT_FALSE(layer->submitItem()->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return layer->isSignedIn(); }));
    ASSERT_EQ(requests(), 1u);
    EXPECT_EQ(server.received()[0].target, CustomerServiceReport::kPath);
    EXPECT_EQ(body(0),
              "ac=1001&uid=77&uname=A%26B%3DC&sid=12&time=1700000000000&sign=a4a41b48da57388835683028d2e07c1e");

    // An empty text is not sent.
    driver.advance(1.f);
    // The press must reach an enabled button, or the missing request below would prove nothing
    // about the empty text.
    ASSERT_TRUE(layer->submitItem()->isEnabled());
    pressSubmit();
    EXPECT_TRUE(tipShown("UserreportLayer_10"));
    EXPECT_EQ(requests(), 1u);

    typeIntoField("bug & fix = 1");
    touch.tap(at(510, 690));
    // The selected kind counts from 0 but is sent counting from 1: index 1 goes out as ptype=2 in
    // the report.
    EXPECT_EQ(layer->selectedKind(), 1);
    pressSubmit();
    // No frame is stepped after the press, so the button must go off at once and not when the
    // answer arrives. A second tap in between cannot send twice.
    EXPECT_FALSE(layer->submitItem()->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return tipShown("UserreportLayer_13"); }));
    ASSERT_EQ(requests(), 2u);
    EXPECT_EQ(body(1), "ac=5&sinfo=tok-9&ptype=2&title=UserreportLayer_3&content=bug+%26+fix+%3D+1");
    EXPECT_EQ(layer->text(), "");
    EXPECT_EQ(layer->characterCount(), 0);
    EXPECT_EQ(engine::UserDefaults::shared().getString(UserreportLayer::kSavedTextKey), "");

    // The cool-down: the button shows the seconds left and stays off for a minute of server time.
    GlobalDataHelper* state = GlobalDataHelper::sharedGlobalDataHelper();
    const long long end = state->sendBugCDTime; // the server clock runs on with the frames
    // The moment the cool-down began is not known exactly, only that it lies between the fixture's
    // start time and now. Adding 60000 ms to both gives the bounds.
    EXPECT_GE(end, kServerTime + 60000);
    EXPECT_LE(end, state->serverTime.value() + 60000);
    driver.advance(1.f);
    EXPECT_NE(layer->buttonLabel()->string(), "UserreportLayer_8");
    EXPECT_FALSE(layer->submitItem()->isEnabled());
    // With 3000 ms left and one second advanced, about two seconds remain, so the button is still
    // off. Setting the clock to the end itself then turns it on.
    state->serverTime = end - 3000;
    driver.advance(1.f);
    EXPECT_FALSE(layer->submitItem()->isEnabled());
    state->serverTime = end;
    driver.advance(1.f);
    EXPECT_EQ(layer->buttonLabel()->string(), "UserreportLayer_8");
    EXPECT_TRUE(layer->submitItem()->isEnabled());
}

TEST_F(UserreportLayerTest, FailuresKeepTheTextAndAFailedSignInIsRetriedOnSubmit) {
    server.route(CustomerServiceReport::kPath, brokenTransfer());
    UserreportLayer* layer = open();
    ASSERT_TRUE(stepUntil([&] { return tipShown("UserreportLayer_14"); }));
    EXPECT_FALSE(layer->isSignedIn());

    // The press signs in again and, once that succeeds, sends.
    server.route(CustomerServiceReport::kPath, json(R"({"s":1,"d":"tok-2"})"));
    driver.advance(1.f);
    typeIntoField("lost item");
    pressSubmit();
    // Three requests: the broken sign-in, the sign-in repeated by the press, and the report. The
    // last must carry the token of the second.
    ASSERT_TRUE(stepUntil([&] { return requests() == 3u && tipShown("UserreportLayer_13"); }));
    EXPECT_EQ(body(2).rfind("ac=5&sinfo=tok-2&", 0), 0u) << body(2);

    // A report that fails keeps its text, saved.
    GlobalDataHelper::sharedGlobalDataHelper()->serverTime = kServerTime + 61000;
    driver.advance(1.f);
    server.route(CustomerServiceReport::kPath, brokenTransfer());
    typeIntoField("second");
    pressSubmit();
    ASSERT_TRUE(stepUntil([&] { return tipShown("UserreportLayer_12"); }));
    EXPECT_EQ(layer->text(), "second");
    EXPECT_EQ(engine::UserDefaults::shared().getString(UserreportLayer::kSavedTextKey), "second");
    driver.advance(1.f);
    // A failed report starts no cool-down, so the player can try again right away.
    EXPECT_TRUE(layer->submitItem()->isEnabled());
}

TEST_F(UserreportLayerTest, ARefusedSignInStoresNoToken) {
    // The refusal carries a non-empty d, so a page that looked at d without checking s would count
    // as signed in.
    server.route(CustomerServiceReport::kPath, json(R"({"s":0,"d":"not-a-token"})"));
    UserreportLayer* layer = open();
    ASSERT_TRUE(stepUntil([&] { return tipShown("连接失败"); }));
    EXPECT_FALSE(layer->isSignedIn());
}

TEST_F(UserreportLayerTest, APlainHttpHostIsRefusedUnlessAllowed) {
    // Replaces the fixture's settings with the same host and salt but without the permission for
    // plain HTTP. It must come before open(), which starts the sign-in.
    useSettings(R"({"customerServiceHost": ")" + server.url("") + R"(", "customerServiceSalt": ")" + kSalt + R"("})");
    server.route(CustomerServiceReport::kPath, json(R"({"s":1,"d":"tok"})"));
    open();
    // A fixed number of frames is enough, as no reply is awaited. The route above would have
    // answered with success, so zero requests shows the refusal comes before sending.
    driver.steps(5);
    EXPECT_TRUE(tipShown("UserreportLayer_14"));
    EXPECT_EQ(requests(), 0u);
}

} // namespace
