// Role creation driven by taps on the frame loop, with the request sent to the test game server
// over a real connection and its replies passing the global handlers.
#include "world/CreateRoleSceneNew.h"

#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/scene/Sprite.h"
#include "tests/support/InputMethodInjector.h"
#include "tests/world/LoginFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/XLoadingBox.h"
#include "ui/YesNoDialog.h"
#include "world/LoginScene.h"

#include "account.pb.h"
#include "main.pb.h"

namespace {

using logintest::LoginTest;
using testserver::Script;
using testserver::TestServer;
using namespace std::chrono_literals;

// Adds the random name lists and the helpers for finding, tapping and waiting on a
// CreateRoleSceneNew to the login fixture. The lists are filled in the constructor, so they exist
// before a test opens the scene.
class CreateRoleTest : public LoginTest {
protected:
    // Row order matters: the first row feeds the dice for sex 1, the second for sex 2. Entries are
    // split at semicolons, and the trailing one after the second surname must not yield an empty
    // surname, since the dice test accepts just the four full combinations.
    CreateRoleTest() {
        addNames("张;李;", "三;四");
        addNames("王", "芳");
    }
    // Appends one row in the shape of the design table, with surnames under key "a" and given
    // names under "b". Each call adds another row, so the number of calls decides which sex a list
    // belongs to.
    void addNames(const char* first, const char* second) {
        auto* row = new XDataDictionary();
        auto* a = new XDataDictElement();
        a->setString(first);
        row->setObject(a, "a");
        auto* b = new XDataDictElement();
        b->setString(second);
        row->setObject(b, "b");
        config()->randomNameArray->addObject(row);
    }
    // The generator is static and shared between scenes, so it is seeded before create(); whatever
    // the scene draws while it is being built then repeats from run to run.
    CreateRoleSceneNew* openScene(unsigned seed = 7) {
        CreateRoleSceneNew::generator().seed(seed);
        return show(CreateRoleSceneNew::create());
    }
    // Looks through the menu items below the scene and returns the first with the tag, or nullptr
    // if none has it.
    engine::Node* button(CreateRoleSceneNew* scene, int tag) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(scene))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    // Turns the carousel with the right arrow until the slot is in front.
    void turnTo(CreateRoleSceneNew* scene, int slot) {
        // With six slots, five taps to the right reach the farthest one; the bound ends the loop
        // if taps have no effect.
        for (int i = 0; i < 6 && scene->selectedSlot() != slot; ++i)
            tap(button(scene, CreateRoleSceneNew::kRightArrowTag));
        // A fatal assertion leaves just this helper, which is why it returns void; the calling
        // test goes on after the failure.
        ASSERT_EQ(slot, scene->selectedSlot());
    }
    // Looks at direct children and skips the box with the long loading tag, because that one is
    // also an XLoadingBox and would be mistaken for the scene's own.
    static bool hasReplyBox(engine::Node* scene) {
        for (engine::Node* child : scene->children())
            if (dynamic_cast<XLoadingBox*>(child) && child->tag() != SceneManager::kLongLoadingTag)
                return true;
        return false;
    }
    // The visible area need not start at zero, so its origin is added; the expected figure places
    // and tap points are offsets from here.
    engine::Point centre() const {
        const engine::Size size = engine::Director::shared().visibleSize();
        return engine::Director::shared().visibleOrigin() + engine::Point(size.width / 2.f, size.height / 2.f);
    }
};

// Slots come in pairs per job, with sex 1 on the odd slot and sex 2 on the even one: slot 3 is job
// 2, sex 1 and slot 4 is job 2, sex 2. Neighbours wrap, so 6 is followed by 1.
TEST(CreateRoleSlots, JobSexAndWrapAround) {
    struct Case {
        int slot, job, sex, next, previous;
    };
    const Case cases[] = {{1, 1, 1, 2, 6}, {2, 1, 2, 3, 1}, {3, 2, 1, 4, 2},
                          {4, 2, 2, 5, 3}, {5, 3, 1, 6, 4}, {6, 3, 2, 1, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.job, CreateRoleSceneNew::jobOfSlot(c.slot)) << c.slot;
        EXPECT_EQ(c.sex, CreateRoleSceneNew::sexOfSlot(c.slot)) << c.slot;
        EXPECT_EQ(c.next, CreateRoleSceneNew::nextSlot(c.slot)) << c.slot;
        EXPECT_EQ(c.previous, CreateRoleSceneNew::previousSlot(c.slot)) << c.slot;
        // The second argument is the slot in front. Positions count from it in the direction of
        // nextSlot, so the previous slot is five places on: with 1 in front, slot 6 is at position
        // 5.
        EXPECT_EQ(0, CreateRoleSceneNew::carouselPosition(c.slot, c.slot));
        EXPECT_EQ(1, CreateRoleSceneNew::carouselPosition(c.next, c.slot));
        EXPECT_EQ(5, CreateRoleSceneNew::carouselPosition(c.previous, c.slot));
    }
}

TEST(CreateRoleNames, Checks) {
    using Check = CreateRoleSceneNew::NameCheck;
    struct Case {
        std::string name;
        int limit;
        Check result;
    };
    // The limit counts characters, not bytes: five Chinese characters take 15 bytes and still pass
    // a limit of 5. The name with a zero byte is built with an explicit length of 4, three bytes
    // for the first character plus the zero; without the length the string would end before the
    // zero and the case would test nothing.
    const Case cases[] = {
        {"大侠", 5, Check::Accepted},
        {"张三丰", 5, Check::Accepted},
        {"Li3", 5, Check::Accepted},
        {"", 5, Check::Empty},
        {"a b", 5, Check::Refused},
        {"张.三", 5, Check::Refused},
        {"张_三", 5, Check::Refused},
        {"张\t三", 5, Check::Refused},
        {std::string("张\0三", 4), 5, Check::Refused},
        {"张\x7f", 5, Check::Refused},
        {"张\xc2\x85", 5, Check::Refused},   // a C1 control
        {"\xe5\xbc", 5, Check::Refused},     // cut short
        {"\xc0\xaf", 5, Check::Refused},     // an overlong form
        {"\xed\xa0\x80", 5, Check::Refused}, // a surrogate
        {"\xff", 5, Check::Refused},
        {"一二三四五", 5, Check::Accepted},
        {"一二三四五六", 5, Check::TooLong},
        {"abcdefghij", 10, Check::Accepted},
        {"abcdefghijk", 10, Check::TooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, CreateRoleSceneNew::checkName(c.name, c.limit)) << c.name;
}

TEST_F(CreateRoleTest, CarouselTurnsByArrowsAndFigures) {
    CreateRoleSceneNew* scene = openScene();
    // The opening slot is not fixed by the test, so the checks below are relative to it.
    const int first = scene->selectedSlot();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 6);
    tap(button(scene, CreateRoleSceneNew::kRightArrowTag));
    EXPECT_EQ(CreateRoleSceneNew::nextSlot(first), scene->selectedSlot());
    // Both left controls step back by one. Starting from slot 1 the taps give 2, then 1, then 6,
    // and the right figure brings 1 back to the front.
    tap(button(scene, CreateRoleSceneNew::kLeftFigureTag));
    tap(button(scene, CreateRoleSceneNew::kLeftArrowTag));
    EXPECT_EQ(CreateRoleSceneNew::previousSlot(first), scene->selectedSlot());
    tap(button(scene, CreateRoleSceneNew::kRightFigureTag));
    EXPECT_EQ(first, scene->selectedSlot());

    // Slot 4 in front: its node comes to the front place in 0.2 s, the title shows job 2.
    turnTo(scene, 4);
    // Waits a little longer than the turn lasts, so the final place and scale can be compared
    // exactly.
    driver.advance(0.25f);
    engine::Node* front = scene->roleNode(4);
    EXPECT_FLOAT_EQ(centre().x, front->position().x);
    EXPECT_FLOAT_EQ(centre().y - 110.f, front->position().y);
    EXPECT_FLOAT_EQ(1.f, front->scale());
    EXPECT_EQ(4, front->zOrder());
    engine::Node* behind = scene->roleNode(1); // position 3, straight behind
    EXPECT_FLOAT_EQ(centre().y + 130.f, behind->position().y);
    EXPECT_FLOAT_EQ(0.45f, behind->scale());
    auto* title = dynamic_cast<engine::Sprite*>(scene->childByTag(CreateRoleSceneNew::kJobTitleTag));
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(engine::FrameAtlas::shared().frameNamed("nCreateroleRes_Text_2.png"), title->shownFrame());
}

TEST_F(CreateRoleTest, RandomNamesFollowTheFrontSlotsSex) {
    // A name background wider than the field, as the artwork has it.
    frame("nCreateroleRes_InputBg.png", 400, 60);
    testsupport::InputMethodInjector keyboard;
    CreateRoleSceneNew* scene = openScene();
    const float bottom = engine::Director::shared().visibleOrigin().y;
    // Points are given in scene coordinates and converted, because the injector taps in screen
    // coordinates.
    auto tapAt = [&](float x, float y) { touch.tap(testsupport::TouchInjector::screenPointFor({x, y})); };
    const auto dice = [&] { tapAt(centre().x + 120.f, bottom + 140.f); };
    turnTo(scene, 1);
    dice();
    const std::string odd = scene->nameField()->string();
    // Any pairing from the first row is accepted, so the test does not depend on which numbers the
    // seed produces.
    EXPECT_TRUE(odd == "张三" || odd == "张四" || odd == "李三" || odd == "李四") << odd;
    // Turning keeps the name; the dice then draws from the other sex's lists.
    turnTo(scene, 2);
    EXPECT_EQ(odd, scene->nameField()->string());
    dice();
    // The second row holds one surname and one given name, so this draw has a single possible
    // result.
    EXPECT_EQ("王芳", scene->nameField()->string());
    // The name background outside the field draws as well; a tap on the field itself does not.
    scene->nameField()->setString("x");
    // The field holds "x" beforehand, so a fresh draw can be told from the name left by the last
    // one. This point is 150 left of the centre, on the background but beside the field.
    tapAt(centre().x - 150.f, bottom + 140.f);
    EXPECT_EQ("王芳", scene->nameField()->string());
    scene->nameField()->setString("x");
    tapAt(centre().x, bottom + 140.f);
    EXPECT_EQ("x", scene->nameField()->string());
    // That tap opened the keyboard: typing stops at the limit of five characters.
    EXPECT_TRUE(keyboard.isKeyboardRequested());
    // Emptied first, as the "x" would count towards the five characters.
    scene->nameField()->setString("");
    for (const char* character : {"一", "二", "三", "四", "五", "六"})
        keyboard.type(character);
    EXPECT_EQ("一二三四五", scene->nameField()->string());
    // Without lists the name stays.
    config()->randomNameArray->removeAllObjects(true);
    scene = openScene();
    // The new scene starts with an empty field, and a draw without rows must leave it so.
    dice();
    EXPECT_EQ("", scene->nameField()->string());
}

TEST_F(CreateRoleTest, RequestRepliesAndRefusal) {
    game::GAccount::Msg_10_1_ created;
    game::GMsg::Msg_2_1 refused;
    // The two keys name the request being refused, command group 10 and command 1, so the notice
    // can be passed on as the answer to it.
    refused.set_key1(10);
    refused.set_key2(1);
    refused.set_mapkey("name_taken");
    refused.set_status(1);
    // The script runs in order: a request without body, a creation that is refused, then a
    // creation that succeeds. The closing hold keeps the connection open while the last reply is
    // handled.
    TestServer game(Script()
                        .expectNoBody(10, 4)
                        .expect(10, 1)
                        .reply(2, 1, refused.SerializeAsString())
                        .expect(10, 1)
                        .reply(10, 1, created.SerializeAsString())
                        .hold());
    ASSERT_TRUE(game.start());
    // The port is known once the server has started, and the entry must be set before the connect
    // thread starts, since that is where the connection is directed.
    setCurrentServer("127.0.0.1_" + std::to_string(game.port()) + "_3_Current_1");
    ASSERT_EQ(0, socket()->startConnectThread());
    GameHelper::sharedGameHelper()->sendTGWMsg();

    CreateRoleSceneNew* scene = openScene();
    // Waits for the opening request first, so that the count of 1 below shows that refused names
    // added nothing.
    ASSERT_TRUE(pumpUntil([&] { return game.requests().size() == 1; }));
    EXPECT_EQ(4, game.requests()[0].command);
    turnTo(scene, 4);

    // Names that are refused send nothing.
    for (const char* name : {"", "a b", "张.三"}) {
        scene->nameField()->setString(name);
        tap(button(scene, CreateRoleSceneNew::kStartTag));
        // An empty name has a tip of its own; the other two share the one for refused characters.
        EXPECT_TRUE(tipShown(*name ? "CreateRole_2" : "CreateRole_1")) << name;
    }
    // A few frames give a wrongly sent request the chance to show up before counting.
    driver.steps(3);
    EXPECT_EQ(1u, game.requests().size());

    scene->nameField()->setString("大侠");
    tap(button(scene, CreateRoleSceneNew::kStartTag));
    ASSERT_TRUE(pumpUntil([&] { return game.requests().size() == 2; }));
    game::GAccount::Msg_10_1 request;
    ASSERT_TRUE(request.ParseFromString(game.requests()[1].body));
    EXPECT_EQ("大侠", request.name());
    // Slot 4 is in front, which stands for job 2 and sex 2.
    EXPECT_EQ(2, request.sex());
    EXPECT_EQ(2, request.job());

    // The refusal comes as a notice re-posted as (10, 1) with the error flag: the scene stays usable.
    ASSERT_TRUE(pumpUntil([&] { return running()->childByTag(SceneManager::kLongLoadingTag) == nullptr; }));
    driver.steps(3);
    EXPECT_FALSE(hasReplyBox(scene));
    EXPECT_FALSE(config()->isRoleCreated);

    // A second try goes out, and its reply puts up the scene's own box and marks the role created.
    tap(button(scene, CreateRoleSceneNew::kStartTag));
    // The field still holds the name from the first try, so tapping start again is enough.
    ASSERT_TRUE(pumpUntil([&] { return hasReplyBox(scene); }));
    EXPECT_TRUE(config()->isRoleCreated);
    // The opening request and two creations.
    EXPECT_EQ(3u, game.requests().size());
    EXPECT_TRUE(game.failures().empty());
}

TEST_F(CreateRoleTest, BackAndLogoutReturnToANewLoginScene) {
    CreateRoleSceneNew* scene = openScene();
    // The open scene registers itself as the SDK delegate, which is how the logout callback
    // further down reaches it.
    EXPECT_EQ(scene, AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate());
    EXPECT_EQ(std::vector<std::string>{"sdkShowFloatButton(false)"}, kitCalls());
    tap(button(scene, CreateRoleSceneNew::kBackTag));
    // The scene change takes effect on the frame after the tap, so one step is needed before the
    // running scene is looked at.
    driver.step();
    EXPECT_NE(nullptr, dynamic_cast<LoginScene*>(running()));
    EXPECT_EQ("sdkShowFloatButton(true)", kitCalls().back());

    scene = openScene();
    // Calls the delegate directly, as the SDK would on a logout; the scene answers with a dialog
    // and is not replaced at once.
    AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate()->onAndroidLogoutCallback();
    YesNoDialog* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene);
    ASSERT_NE(nullptr, dialog);
    EXPECT_NE(nullptr, testsupport::labelWithText(dialog, "您已经注销账号,需要返回游戏登录界面!"));
}

} // namespace
