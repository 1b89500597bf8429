/*
 * Checks the guild information page from the outside: a test opens it in the guild window or a tab
 * strip, feeds it server replies, taps its buttons, and then reads the labels, the shared records,
 * the log and the requests sent. The fixture supplies tables, texts and one ready-made guild
 * answer, so most expected values trace back to those few numbers. A page has to be open before a
 * reply is delivered, and it takes its values from the first information reply alone, which is why
 * a test that needs another post opens a new page. Layout tests compare rectangles in world space,
 * and the last test compares a rendered frame with a stored picture.
 */
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"

#include "data/ConfigDataHelper.h"
#include "engine/input/InputMethod.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TextField.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/Replies.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "social/GangChange.h"
#include "tests/support/GoldenImage.h"
#include "tests/social/GuildFixture.h"
#include "ui/FunctionLayer.h"
#include "ui/LeftTabLayer.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins whole copies of the piece, so a multi-byte character is never split: 59 copies of a
// three-byte character give 177 bytes but 59 characters. Zero or fewer times gives an empty
// string.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Adds to the guild fixture a page opener, a builder for the guild answer and readers for values,
// menu items and rich texts. The numbers in the constructor and in guildInfo belong together;
// changing one side alone breaks the expected strings.
class GangInforLayerTest : public guildtest::GuildTest {
protected:
    // Plain pictures of the buttons the tests tap; the golden test draws its own.
    explicit GangInforLayerTest(bool plainButtons = true) {
        // The %s places take the guild's name, so the tests look for the finished sentence:
        // GangInfo_10 with 天下会 becomes 你已离开天下会.
        texts({{"GangInfo_1", "帮会名称:"}, {"GangInfo_2", "帮主:"},     {"GangInfo_3", "等级:"},
               {"GangInfo_4", "人数:"},     {"GangInfo_5", "资金:"},     {"GangInfo_7", "贡献:"},
               {"GangInfo_8", "请输入宣言"}, {"GangInfo_9", "退出帮会"},  {"GangInfo_10", "你已离开%s"},
               {"GangInfo_11", "保存成功"}, {"GangInfo_12", "解散%s?"}, {"GangInfo_13", "退出%s?"}});
        // Post 1 edits the declaration and dissolves the guild, post 2 edits it, post 4 has no row.
        loadTables({guildtest::levelTable({{3, 40}}),
                    guildtest::permissionTable({{1, "5_1,8_1", "4,6"}, {2, "5_1", "0"}})});
        // Guild 42 is also the id in guildInfo and the one expected in the leave request. The 120
        // contribution is the first half of the "120/300" the page shows; the 300 comes from the
        // reply.
        screenkit::role()->gangId = 42;
        screenkit::role()->familyContribute = 120;
        // The input method is shared by the whole process, so a field left attached by one test
        // would receive the text typed in the next. Resetting here and in the destructor keeps the
        // tests independent of their order.
        engine::InputMethod::shared().resetForTests();
        if (plainButtons) {
            frames({"gang_infor_circle_n.png", "gang_infor_circle_s.png", "btn_icon_ok.png"});
            frames({"gang_infor_xuanyan.png"}, 540, 110);
        }
    }
    ~GangInforLayerTest() override { engine::InputMethod::shared().resetForTests(); }

    // The page as the guild window shows it first.
    GangInforLayer* openPage() {
        // Opening is followed by one driver step before the scene is searched. The result is null
        // when the window shows no such page, so callers assert on it before going on.
        gangchange::openGuildWindow();
        driver.step();
        return testsupport::firstNodeOfType<GangInforLayer>(scene());
    }
    // Level 3 is the default because the level table built above has a row for it, with a member
    // limit of 40; another level has none. The duty goes into the member part of the answer, not
    // the family part, and chooses the permission row.
    static game::GFamily::Msg_120_2_ guildInfo(const std::string& name, int duty, int level = 3) {
        game::GFamily::Msg_120_2_ info;
        game::MFamilyObj* family = info.mutable_family();
        family->set_id(42);
        family->set_name(name);
        family->set_leader("萧峰");
        family->set_level(level);
        family->set_membercount(25);
        family->set_riches(8800);
        family->set_message("同心协力");
        family->set_leaderreward(1);
        game::GFamily::MFamilyMember* member = info.mutable_rolemember();
        member->set_rid(7);
        member->set_name("阿朱");
        member->set_duty(duty);
        member->set_totalcontribute(300);
        return info;
    }
    // A missing label gives "-" and an existing but blank one gives "", so a test can tell a page
    // without labels from a page whose values are not filled in yet.
    std::string value(GangInforLayer* page, int index) const {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(index, byTag(GangInforLayer::kValuesTag, page)));
        return label ? label->string() : std::string("-");
    }
    // The menu and the item inside it carry the same tag, so the lookup takes two steps: first the
    // page's child, then the child of that menu. A missing menu or a child that is no menu item
    // gives null.
    static engine::MenuItem* item(GangInforLayer* page, int tag) {
        engine::Node* menu = page->childByTag(tag);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)) : nullptr;
    }
    // The text a rich-text node shows, unit by unit.
    static std::string shownText(XColorText* rich) {
        std::string text;
        // The pointer is tested in the loop condition, so a null rich text reads as an empty
        // string.
        for (std::size_t i = 0; rich && i < rich->labelCount(); ++i)
            text += rich->label(i)->string();
        return text;
    }
    // Whether a rich text of the scene (a quick tip, a dialog) shows the text.
    bool richTextShown(const std::string& text, engine::Node* root = nullptr) const {
        // The whole text has to match, not a part of it. Passing a dialog as root keeps a quick
        // tip elsewhere in the scene from satisfying the check.
        for (XColorText* rich : testsupport::nodesOfType<XColorText>(root ? root : scene()))
            if (shownText(rich) == text)
                return true;
        return false;
    }
    // The text arrives as one delivery, however many characters it has, and one frame passes
    // before the caller looks at the result.
    void type(const std::string& text) {
        engine::InputMethod::shared().deliverText(text);
        driver.step();
    }
};

// Follows one page through four answers: the first fills it, a second leaves it alone, the reward
// answer changes the shared record, and a broken one is logged.
TEST_F(GangInforLayerTest, ShowsTheFirstReplyAndKeepsItsLabels) {
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, sent(120, 2).size());
    EXPECT_FALSE(page->firstReplySeen());

    reply(120, 2, guildInfo("天下会", 1));
    EXPECT_TRUE(page->firstReplySeen());
    // In the order of the value tags 0 to 5. "25/40" joins the member count of the reply with the
    // limit in the level 3 row, and "120/300" joins the role's own contribution with the member's
    // total.
    const char* shown[] = {"天下会", "萧峰", "3", "25/40", "8800", "120/300"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown[i], value(page, i)) << i;
    EXPECT_EQ("同心协力", page->declarationField()->string());
    EXPECT_EQ(1, screenkit::store()->gangDuty);

    // Later answers belong to other guild screens.
    reply(120, 2, guildInfo("逍遥派", 1));
    EXPECT_EQ("天下会", value(page, 0));

    // The leader reward taken: the one number the merge never lowers.
    reply(120, 47, game::GFamily::Msg_120_2_());
    EXPECT_EQ(0, screenkit::store()->gangObject->leaderReward);

    // Both bytes have the continuation bit set, so the protobuf field number never ends and
    // parsing must fail.
    replyBytes(120, 2, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_2_ error"));
}

// In the guild window's tab strip the page's captions, values and declaration stand right of the tabs.
TEST_F(GangInforLayerTest, TheLeftColumnStandsClearOfTheTabStrip) {
    frames({"com_tab_n.png", "com_tab_s.png"}, 150, 60);
    // The strip builds the page through this factory, so the registration has to come before
    // createWithArray; openPage is not used here.
    WindowRegistry::shared().registerTab(71, [] { return GangInforLayer::create(); });
    LeftTabLayer* strip = LeftTabLayer::createWithArray({71, 48, 72, 73}, 0);
    ASSERT_NE(nullptr, strip);
    scene()->addChild(strip);
    driver.step();
    auto* page = testsupport::firstNodeOfType<GangInforLayer>(strip);
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("青石武馆", 1));
    auto worldRect = [](engine::Node* node) {
        // Takes the node's own rectangle from its origin to world space, so nodes under different
        // parents can be compared.
        return node->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), node->contentSize()));
    };
    std::vector<engine::Node*> texts;
    for (engine::SystemFontLabel* label : testsupport::nodesOfType<engine::SystemFontLabel>(page))
        texts.push_back(label);
    for (engine::TextField* field : testsupport::nodesOfType<engine::TextField>(page))
        texts.push_back(field);
    // Six captions, six values and the declaration field make 13. Without this minimum the overlap
    // check below could pass simply because few texts were found.
    ASSERT_GE(texts.size(), 13u);
    for (int i = 0; strip->tabButton(i); ++i) {
        const engine::Rect tab = worldRect(strip->tabButton(i));
        // A tab without width could hardly overlap a text, so the check below would prove nothing.
        ASSERT_GT(tab.size.width, 0.f);
        for (engine::Node* text : texts)
            EXPECT_FALSE(tab.intersects(worldRect(text))) << "tab " << i;
    }
}

// With the package's pictures the two columns, the declaration and the leave button stand inside the
// page's bottom panel without running into each other: the values and the circles each inside their
// column, the 550-point declaration below both.
TEST_F(GangInforLayerTest, ColumnsAndDeclarationStandApartInsideTheBottomPanel) {
    // The sizes are set before openPage so that the page is built with them; the declaration and
    // circle pictures replace the plain ones of the fixture.
    frames({"com_bottom_bg.png"}, 1020, 560);
    frames({"gang_infor_left_bg.png"}, 420, 330);
    frames({"gang_infor_right_bg.png"}, 520, 330);
    frames({"gang_infor_xuanyan.png"}, 560, 110);
    frames({"gang_infor_circle_n.png", "gang_infor_circle_s.png"}, 90, 90);
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("青石武馆", 1));
    auto worldRect = [](engine::Node* node) {
        return node->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), node->contentSize()));
    };
    // Finds sprites by the frame they show. The first test leaves out sprites without a frame,
    // which would otherwise match a name that has no frame either, null being equal to null.
    auto pictureOf = [&](const char* frame) {
        std::vector<engine::Rect> found;
        for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(page))
            if (sprite->shownFrame() && sprite->shownFrame() == screenkit::frameNamed(frame))
                found.push_back(worldRect(sprite));
        return found;
    };
    // Touching edges count as inside, so a part may lie flush with the panel's border.
    auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    };
    ASSERT_EQ(1u, pictureOf("com_bottom_bg.png").size());
    const engine::Rect panel = pictureOf("com_bottom_bg.png")[0];
    const engine::Rect left = pictureOf("gang_infor_left_bg.png").at(0);
    const engine::Rect right = pictureOf("gang_infor_right_bg.png").at(0);
    const engine::Rect declaration = pictureOf("gang_infor_xuanyan.png").at(0);
    const engine::Rect leave = worldRect(buttonWithText("退出帮会", page));
    for (const engine::Rect& part : {left, right, declaration, leave})
        EXPECT_TRUE(inside(part, panel)) << part.minX() << "," << part.minY();
    EXPECT_FALSE(left.intersects(right));
    EXPECT_FALSE(declaration.intersects(left));
    EXPECT_FALSE(declaration.intersects(right));
    EXPECT_FALSE(leave.intersects(declaration));
    EXPECT_TRUE(inside(worldRect(testsupport::nodesOfType<engine::TextField>(page).at(0)), panel));
    const std::vector<engine::Rect> circles = pictureOf("gang_infor_circle_n.png");
    // The count is fixed first, since the loop below would pass over an empty list without
    // checking anything.
    ASSERT_EQ(8u, circles.size());
    for (const engine::Rect& circle : circles)
        EXPECT_TRUE(inside(circle, right)) << circle.minX() << "," << circle.minY();
    for (engine::SystemFontLabel* label :
         testsupport::nodesOfType<engine::SystemFontLabel>(byTag(GangInforLayer::kValuesTag, page)))
        EXPECT_TRUE(inside(worldRect(label), left)) << label->string();
}

// The counterpart of the accepted reward answer in the first test, which sets the reward to 0:
// with the refused state the record must keep its 1.
TEST_F(GangInforLayerTest, ARefusedLeaderRewardKeepsTheReward) {
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("天下会", 1));
    ASSERT_EQ(1, screenkit::store()->gangObject->leaderReward);
    replyBytes(120, 47, "", Replies::kRefusedState);
    EXPECT_EQ(1, screenkit::store()->gangObject->leaderReward);
}

// Level 9 has no row in the level table, so there is no member limit to show. The name is expected
// as "" and not "-": the labels exist, but the reply fills none of them, nor the declaration.
TEST_F(GangInforLayerTest, ALevelWithoutABaseRowLeavesTheValuesUnshown) {
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("天下会", 1, 9));
    EXPECT_EQ("", value(page, 0));
    EXPECT_EQ("", page->declarationField()->string());
}

// The limit counts characters, not bytes, and applies on saving, not while typing. Each case goes
// through the whole path of opening the field, clearing it, typing, saving, and reading both the
// request and the field.
TEST_F(GangInforLayerTest, TheSavedDeclarationIsCutToFiftyNineCharactersAtACharacterStart) {
    const std::string three = "会";
    struct Case {
        std::string typed;
        std::string sent;
    };
    // Texts just below, at and above the limit, in one-byte and three-byte characters. In the
    // fourth, 58 letters, one three-byte character and "bc" make 61 characters; the cut keeps 59,
    // which is 61 bytes, and so falls after the whole character and not inside it.
    const Case cases[] = {
        {repeated("a", 58), repeated("a", 58)},
        {repeated(three, 59), repeated(three, 59)},
        {repeated("a", 60), repeated("a", 59)},
        {repeated("a", 58) + three + "bc", repeated("a", 58) + three},
        {repeated(three, 70), repeated(three, 59)},
    };
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // Post 2 may edit the declaration without being the leader, so the field and the save button
    // must be open to it.
    reply(120, 2, guildInfo("天下会", 2));
    ASSERT_TRUE(item(page, GangInforLayer::kDeclarationTag)->isEnabled());
    ASSERT_TRUE(page->childByTag(GangInforLayer::kSaveTag)->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        tap(item(page, GangInforLayer::kDeclarationTag));
        ASSERT_TRUE(page->declarationField()->isAttachedWithInputMethod());
        // Each case starts with the text the previous one left, at first the four characters of
        // the reply. The bound of 80 exceeds the longest typed text of 70 characters, and it ends
        // the loop even if deleting stops working.
        for (int i = 0; i < 80 && !page->declaration().empty(); ++i)
            engine::InputMethod::shared().deliverDeleteBackward();
        ASSERT_EQ("", page->declaration()) << page->declarationField()->string();
        type(c.typed);
        // Typing is not cut: 70 characters stay 70 here, and become 59 in the request and in the
        // field after the save.
        EXPECT_EQ(c.typed, page->declaration());
        // Requests of earlier cases stay in the list, so the test expects one more than before and
        // reads the last.
        const std::size_t before = sent(120, 20).size();
        tap(item(page, GangInforLayer::kSaveTag));
        const auto saves = sent(120, 20);
        ASSERT_EQ(before + 1, saves.size());
        game::GFamily::Msg_120_20 request;
        ASSERT_TRUE(request.ParseFromString(saves.back().body));
        EXPECT_EQ(c.sent, request.message());
        EXPECT_EQ(c.sent, page->declarationField()->string());
        // No answer arrives inside the loop, so the quick loading is taken down by hand before the
        // next case taps the page.
        SceneManager::sharedSceneManager()->hideQuickLoading();
    }
    reply(120, 20, game::GFamily::Msg_120_20());
    EXPECT_TRUE(richTextShown("保存成功"));
}

TEST_F(GangInforLayerTest, EditingTakesLineBreaksAsCloseAndDeletesWholeCharacters) {
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("天下会", 1));
    tap(item(page, GangInforLayer::kDeclarationTag));
    // The placeholder is expected to go once the keyboard is reported as shown; it comes back at
    // the end, when the text is empty.
    engine::InputMethod::shared().reportKeyboardDidShow({});
    EXPECT_EQ("", page->declarationField()->placeHolder());
    type("帮");
    // A line break closes the field and does not enter the text, so the declaration ends with the
    // character typed before it.
    type("\n");
    EXPECT_FALSE(page->declarationField()->isAttachedWithInputMethod());
    EXPECT_EQ("同心协力帮", page->declaration());

    tap(item(page, GangInforLayer::kDeclarationTag));
    // Starting from 同心协力帮, five deletions leave four, three, two, one and no characters. Each
    // takes away all three bytes of a character; removing a single byte would leave a broken one
    // and fail the comparison.
    for (const char* left : {"同心协力", "同心协", "同心", "同", ""}) {
        engine::InputMethod::shared().deliverDeleteBackward();
        EXPECT_EQ(left, page->declaration());
        EXPECT_EQ(left, page->declarationField()->string());
    }
    EXPECT_EQ("请输入宣言", page->declarationField()->placeHolder());
}

// Post 4 has no permission row, so the item must be disabled and the save button hidden. The tap
// afterwards shows that the field cannot be opened despite being on the page.
TEST_F(GangInforLayerTest, WithoutThePermissionTheDeclarationStaysClosed) {
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("天下会", 4));
    EXPECT_FALSE(item(page, GangInforLayer::kDeclarationTag)->isEnabled());
    EXPECT_FALSE(page->childByTag(GangInforLayer::kSaveTag)->isVisible());
    tap(item(page, GangInforLayer::kDeclarationTag));
    EXPECT_FALSE(page->declarationField()->isAttachedWithInputMethod());
}

TEST_F(GangInforLayerTest, LeavingAsksByPostAndOpensTheListAfterwards) {
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // Before the first answer the guild has no name: the button does nothing.
    tap(buttonWithText("退出帮会"));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));

    struct Case {
        int duty;
        const char* question;
    };
    // Post 1 holds the permission to dissolve the guild and is asked 解散, while post 2 lacks it and
    // is asked 退出. The same button serves both.
    for (const Case& c : {Case{1, "解散天下会?"}, Case{2, "退出天下会?"}}) {
        SCOPED_TRACE(c.duty);
        // A page ignores every information reply after its first, so each post needs a freshly
        // opened window.
        SceneManager::sharedSceneManager()->removeFuncLayer();
        driver.step();
        page = openPage();
        ASSERT_NE(nullptr, page);
        reply(120, 2, guildInfo("天下会", c.duty));
        screenkit::store()->mainGangObject->duty = c.duty;
        tap(buttonWithText("退出帮会"));
        auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
        ASSERT_NE(nullptr, dialog);
        EXPECT_TRUE(richTextShown(c.question, dialog));
        // Answering no must send nothing: the request count after the loop is expected to be
        // exactly one, the one from the yes below.
        tap(byTag(YesNoDialog::kNoButtonTag, dialog));
    }
    // The window of the last case is still open here, so this is post 2 leaving the guild.
    tap(buttonWithText("退出帮会"));
    tap(byTag(YesNoDialog::kYesButtonTag, testsupport::firstNodeOfType<YesNoDialog>(scene())));
    const auto leaving = sent(120, 4);
    ASSERT_EQ(1u, leaving.size());
    game::GFamily::Msg_120_4 request;
    ASSERT_TRUE(request.ParseFromString(leaving[0].body));
    EXPECT_EQ(42, request.familyid());

    replyBytes(120, 4, "");
    driver.step();
    // The tip still names the guild although the record's name is already empty, so the name has
    // to be read before the record is cleared.
    EXPECT_TRUE(richTextShown("你已离开天下会"));
    EXPECT_EQ(0, screenkit::role()->gangId);
    EXPECT_EQ("", screenkit::store()->gangObject->name);
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFuncLayer());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangInforLayer>(scene()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(SceneManager::sharedSceneManager()->getFullScreenLayer()));
}

// Each circle is tapped twice, first with a factory that returns null and then with one that makes
// a screen. That covers both the logged failure and the opening over the guild window.
TEST_F(GangInforLayerTest, EachCircleOpensItsScreenOverTheGuildWindowOrLogsOnce) {
    struct Circle {
        int tag;
        int window; // 0: the cultivation part
    };
    const Circle circles[] = {{GangInforLayer::kDonateTag, 9000},
                              {GangInforLayer::kAdventureTag, 7700},
                              {GangInforLayer::kManyHeroesTag, 9900},
                              {GangInforLayer::kXiulianTag, 0},
                              {GangInforLayer::kTasksTag, 4120}};
    WindowRegistry& registry = WindowRegistry::shared();
    // Makes a factory whose screen carries the circle's tag plus 90000, so the test can tell that
    // the screen found in the frame is the one this circle should open.
    auto opened = [](int tag) {
        return [tag]() -> engine::Node* {
            engine::Node* screen = engine::Layer::create();
            screen->setTag(tag + 90000);
            return screen;
        };
    };
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("天下会", 1));
    for (const Circle& c : circles) {
        SCOPED_TRACE(c.tag);
        // Nothing registered yet: one line and nothing opened.
        if (c.window)
            registry.registerWindow(c.window, []() -> engine::Node* { return nullptr; });
        else
            registry.registerPart(WindowRegistry::kGangXiulianPart, [](engine::Node*, int) -> engine::Node* {
                return nullptr;
            });
        const std::string line = c.window ? "no window for id " + std::to_string(c.window)
                                          : std::string("no window for id GangActiveXiulianLayer");
        // The log keeps growing during the test, so the count before the tap is the base; exactly
        // one more line is expected.
        const std::size_t lines = log.count(line);
        tap(byTag(c.tag, page));
        EXPECT_EQ(lines + 1, log.count(line));
        EXPECT_EQ(nullptr, byTag(SceneManager::kFuncFullScreenTag, SceneManager::sharedSceneManager()->getGameScene()));

        if (c.window)
            registry.registerWindow(c.window, opened(c.tag));
        else
            registry.registerPart(WindowRegistry::kGangXiulianPart,
                                  [make = opened(c.tag)](engine::Node*, int) { return make(); });
        tap(byTag(c.tag, page));
        engine::Node* frame = byTag(SceneManager::kFuncFullScreenTag, SceneManager::sharedSceneManager()->getGameScene());
        ASSERT_NE(nullptr, frame);
        EXPECT_NE(nullptr, byTag(c.tag + 90000, frame));
        EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFuncLayer()); // the guild window stays
        // The frame must be gone before the next circle, whose first check expects no full-screen
        // frame in the game scene.
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        driver.step();
    }
    // This circle has no entry in the table above because it is expected to leave a log line, not
    // to open a registered screen.
    tap(byTag(GangInforLayer::kBeastTag, page));
    EXPECT_TRUE(log.contains("openFeedAnimalLayer"));
}

// Passing false leaves out the fixture's plain button pictures, so the test can supply its own
// sizes and colours.
class GangInforGoldenTest : public GangInforLayerTest {
protected:
    GangInforGoldenTest() : GangInforLayerTest(false) {}
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(GangInforGoldenTest, InfoPageWithValuesDeclarationAndActivities) {
    // Every picture is a plain block in a colour of its own, so a swapped, missing or misplaced
    // one shows up in the comparison.
    frame("com_bottom_bg.png", 1020, 560, engine::Color4(40, 30, 20, 255));
    frame("gang_infor_left_bg.png", 420, 330, engine::Color4(70, 50, 30, 255));
    frame("gang_infor_right_bg.png", 520, 330, engine::Color4(50, 40, 60, 255));
    frame("gang_infor_xuanyan.png", 560, 110, engine::Color4(90, 70, 40, 255));
    frame("btn_icon_ok.png", 50, 50, engine::Color4(60, 200, 80, 255));
    frame("gang_infor_circle_n.png", 100, 100, engine::Color4(120, 90, 40, 255));
    frame("gang_infor_circle_s.png", 100, 100, engine::Color4(160, 120, 50, 255));
    frame("gang_infor_circle_lock.png", 40, 50, engine::Color4(90, 90, 90, 255));
    frame("funcbtn_9000.png", 70, 70, engine::Color4(220, 60, 60, 255));
    frame("funcbtn_7700.png", 70, 70, engine::Color4(60, 160, 220, 255));
    frame("funcbtn_9900.png", 70, 70, engine::Color4(220, 180, 60, 255));
    frame("gang_infor_btn_xiulian.png", 70, 70, engine::Color4(120, 220, 120, 255));
    frame("funcbtn_4120.png", 70, 70, engine::Color4(200, 100, 220, 255));
    frame("funcbtn_9700.png", 70, 70, engine::Color4(240, 240, 240, 255));
    connect();
    GangInforLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    reply(120, 2, guildInfo("Heaven Hall", 1));
    // The loading display is taken down and a frame stepped before rendering, so that it cannot be
    // part of the compared picture.
    SceneManager::sharedSceneManager()->hideLongLoading();
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "guild_info_page.png");
}

} // namespace
