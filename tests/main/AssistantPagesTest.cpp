// The assistant pages: the assessment list and the world-experience page, driven on the scene with
// their replies delivered through the message registry and their requests read by a real server.

#include "engine/image/TextureLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "findExp.pb.h"
#include "main/AssistantAssessLayer.h"
#include "main/AssistantWorldExpLayer.h"
#include "ui/FuBenScrollView.h"
#include "ui/XLoadingBox.h"
#include "main/MainWindows.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/ServerObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/XLoadingBox.h"
#include "tools/testserver/TestServer.h"
#include "ui/LittlePointNode.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

// Fixture for pages that get their data from server messages. A test opens a page through the
// registry, hands it replies with deliver and then reads labels, buttons and sprites from the node
// tree. The page has to be open before a reply is delivered, since the reply reaches it through
// the shared MessageCenter.
class AssistantPagesTest : public MainUITest {
protected:
    AssistantPagesTest() {
        LocalizeUtil::resetForTests();
        // Texts with a %d get a value filled in, such as "world 55". Keys not listed here appear
        // on the labels as the key itself, which is how the tests recognise the states of a
        // button.
        assets.write("content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "  <key>AssWorldExp_4</key><string>pay %d?</string>\n"
                                         "  <key>AssWorldExp_5</key><string>silver %d?</string>\n"
                                         "  <key>AssWorldExp_6</key><string>gold %d?</string>\n"
                                         "  <key>AssWorldExp_17</key><string>total %d</string>\n"
                                         "  <key>AssWorldExp_18</key><string>world %d</string>\n"
                                         "</dict>\n</plist>\n");
        for (const char* name : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png"})
            picture(name, 60, 60);
        for (const char* name : {"assistant_worldexp _btn_70_n.png", "assistant_worldexp _btn_70_s.png",
                                 "assistant_worldexp _btn_100_n.png", "assistant_worldexp _btn_100_s.png",
                                 "funcbtn_3630.png", "funcbtn_btn_bg.png", "com_lost.png"})
            frame(name, 40, 40);
        // The MessageCenter is shared by all tests. It is emptied here and again in the
        // destructor, so that no registration of one test's page is still there for another's.
        MessageCenter::shared()->removeAllMessage();
        MainWindows::registerAll();
    }
    ~AssistantPagesTest() override { MessageCenter::shared()->removeAllMessage(); }

    // Serialises the message and passes it to the MessageCenter directly, without a socket. The
    // page handles it during this call, so a test can check the outcome on the next line.
    static void deliver(int module, int command, const google::protobuf::MessageLite& body) {
        const std::string bytes = body.SerializeAsString();
        MessageCenter::shared()->dealMessage(ResponseData::create(module, command, 0, int(bytes.size()), bytes.data()));
    }
    static std::vector<std::string> labels(engine::Node* root) {
        std::vector<std::string> found;
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(root))
            found.push_back(label->string());
        return found;
    }
    static bool hasLabel(engine::Node* root, const std::string& text) {
        const std::vector<std::string> all = labels(root);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Returns the first menu item with this tag, or null, which tests use to show that a button is
    // absent. The option buttons have tags 100 to 103; the list entries use 1000 and 2000 plus the
    // index of the record.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        for (auto* found : testsupport::nodesOfType<engine::MenuItem>(root))
            if (found->tag() == tag)
                return found;
        return nullptr;
    }
    // Matches by texture, and an unknown frame name counts as not found.
    static bool hasFrame(engine::Node* root, const char* frameName) {
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(frameName);
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->texture() == wanted->texture())
                return true;
        return false;
    }

    // The states are read by position as free, low, mid and high, so the vector needs four values.
    // The amounts are appended in the same order as the options.
    static game::GFindExp::Msg_300_1_ worldData(const std::vector<int>& states,
                                                const std::vector<std::int64_t>& amounts) {
        game::GFindExp::Msg_300_1_ message;
        message.set_worldlevel(55);
        game::GFindExp::MWorldExpData* world = message.mutable_worldexp();
        world->set_type(1);
        world->set_free(states[0]);
        world->set_low(states[1]);
        world->set_mid(states[2]);
        world->set_high(states[3]);
        for (std::int64_t amount : amounts)
            world->add_values(amount);
        return message;
    }
    // The costs are derived from the id so that records differ: id 7 costs 707 silver or 107
    // yuanbao.
    static void addRecord(game::GFindExp::Msg_300_1_& message, int id, std::int64_t exp, std::int64_t time = 0) {
        game::GFindExp::MFindExpData* entry = message.add_explist();
        entry->set_id(id);
        entry->set_level(33);
        entry->set_exp(exp);
        entry->set_time(time);
        entry->set_silvercost(700 + id);
        entry->set_yuanbaocost(100 + id);
    }
    // Returns null when the registry gives another type, after the step has run. The page is on
    // the scene for one step before the test delivers anything.
    AssistantWorldExpLayer* openWorldExp() {
        auto* page = dynamic_cast<AssistantWorldExpLayer*>(WindowRegistry::shared().createTab(4160));
        if (page)
            scene()->addChild(page);
        driver.step();
        return page;
    }
    XYesNoTipDialog* shownDialog() { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
};

TEST_F(AssistantPagesTest, AssessmentRowsAndTheirHighlight) {
    picture(AssistantAssessLayer::kNormalBackground, 430, 100);
    picture(AssistantAssessLayer::kSelectedBackground, 430, 100);
    auto* page = dynamic_cast<AssistantAssessLayer*>(WindowRegistry::shared().createTab(4130));
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    driver.step();
    engine::TableView* table = page->table();
    ASSERT_EQ(table->cellCount(), 5u);
    engine::Texture* normal = engine::TextureLibrary::shared().loadTexture(AssistantAssessLayer::kNormalBackground);
    engine::Texture* selected = engine::TextureLibrary::shared().loadTexture(AssistantAssessLayer::kSelectedBackground);
    // Fetches the cell on each call, because a change of the highlight may rebuild the cells. A
    // row that isn't shown gives null, which equals neither of the two textures.
    auto background = [table](unsigned row) {
        engine::TableCell* cell = table->cellAtIndex(row);
        auto* sprite =
            cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(AssistantAssessLayer::kBackgroundTag)) : nullptr;
        return sprite ? sprite->texture() : nullptr;
    };
    for (unsigned row = 0; row < 5; ++row) {
        EXPECT_EQ(background(row), row == 0 ? selected : normal) << row;
        EXPECT_TRUE(hasLabel(table->cellAtIndex(row), "123456")) << row;
        EXPECT_TRUE(hasLabel(table->cellAtIndex(row), "AssistantAss_1")) << row;
    }

    // A tap on row 2 moves the highlight; a second tap on it changes nothing.
    for (int tap = 0; tap < 2; ++tap) {
        engine::TableCell* cell = table->cellAtIndex(2);
        touch.tap(at(cell->localToWorld({200.f, 50.f}).x, cell->localToWorld({200.f, 50.f}).y));
        driver.step();
        EXPECT_EQ(page->selectedRow(), 2);
        EXPECT_EQ(background(0), normal);
        EXPECT_EQ(background(2), selected);
    }
}

// The tabbed window builds a page by its function id, so both pages are windows as well as tabs.
TEST_F(AssistantPagesTest, TheTabbedWindowShowsBothPagesByFunctionId) {
    // Neither window is put on the scene; looking at the current page is enough to show which
    // class the function id leads to.
    TabLayer* assess = TabLayer::create(4130, -1);
    ASSERT_NE(assess, nullptr);
    EXPECT_NE(dynamic_cast<AssistantAssessLayer*>(assess->currentPage()), nullptr);
    TabLayer* worldExp = TabLayer::create(4160, -1);
    ASSERT_NE(worldExp, nullptr);
    EXPECT_NE(dynamic_cast<AssistantWorldExpLayer*>(worldExp->currentPage()), nullptr);
}

TEST_F(AssistantPagesTest, WorldExperienceOptionsAmountsAndButtons) {
    struct Case {
        std::int64_t amount;
        const char* shown;
    } amounts[] = {{99999, "99999"}, {100000, "10W"}, {250000, "25W"}, {5'000'000'000LL, "500000W"}, {0, "0"}};
    // Amounts from 100000 upwards are given in units of ten thousand with a W: 250000 / 10000
    // gives "25W", while 99999 is still written out. The fourth value doesn't fit into 32 bits, so
    // it checks that the amount stays 64 bits wide on its way to the text.
    for (const Case& c : amounts)
        EXPECT_EQ(AssistantWorldExpLayer::amountText(c.amount), c.shown) << c.amount;

    AssistantWorldExpLayer* page = openWorldExp();
    ASSERT_NE(page, nullptr);
    // One state of each kind: 1 gives a button that can be pressed, 0 and -1 give disabled ones,
    // and 2 gives no button at all.
    deliver(300, 1, worldData({1, 0, -1, 2}, {99999, 100000, 250000, 5'000'000'000LL}));
    engine::Node* part = page->dynamicPart();
    for (const char* text : {"99999", "10W", "25W", "500000W", "world 55"})
        EXPECT_TRUE(hasLabel(part, text)) << text;
    struct Button {
        int tag;
        bool present;
        bool enabled;
    } buttons[] = {{100, true, true}, {101, true, false}, {102, true, false}, {103, false, false}};
    for (const Button& b : buttons) {
        engine::MenuItem* button = item(part, b.tag);
        EXPECT_EQ(button != nullptr, b.present) << b.tag;
        if (button) {
            EXPECT_EQ(button->isEnabled(), b.enabled) << b.tag;
        }
    }
    EXPECT_TRUE(hasLabel(part, "AssWorldExp_7"));
    EXPECT_TRUE(hasLabel(part, "AssWorldExp_12"));
    EXPECT_TRUE(hasLabel(part, "AssWorldExp_11"));

    // A claim reply for option 0 turns it into the disabled "claimed" button.
    game::GFindExp::Msg_300_3_ claimed;
    claimed.set_type(0);
    deliver(300, 3, claimed);
    // The type in the reply is the option's index, and its state goes from 1 to 0. The dynamic
    // part is asked for again after each reply, as it may have been rebuilt.
    EXPECT_EQ(page->optionStates()[0], 0);
    EXPECT_FALSE(item(page->dynamicPart(), 100)->isEnabled());
    EXPECT_FALSE(hasLabel(page->dynamicPart(), "AssWorldExp_7"));

    // Below level 30 every button is disabled, the lower half shows the level note and the total is 0.
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 29;
    // All four states are 1, which would enable every button at a higher level, so the level alone
    // accounts for the disabled ones. The record of 500 likewise must not reach the total.
    game::GFindExp::Msg_300_1_ low = worldData({1, 1, 1, 1}, {1, 2, 3, 4});
    addRecord(low, -1, 500);
    deliver(300, 1, low);
    for (int tag = 100; tag <= 103; ++tag)
        EXPECT_FALSE(item(page->dynamicPart(), tag)->isEnabled()) << tag;
    EXPECT_TRUE(hasLabel(page->dynamicPart(), "AssWorldExp_13"));
    EXPECT_TRUE(hasLabel(page->dynamicPart(), "total 0"));
    testsupport::LogCapture log;
    // The callback is called directly, past the disabled button, to show that the page itself
    // refuses and opens no dialog.
    page->menuCallBack(item(page->dynamicPart(), 100));
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(AssistantPagesTest, WorldExperienceFindBackPagesAndTotal) {
    const std::string table = std::string("经验找回数值表");
    // The only design row is the one for id 7. Record -1 counts without a row of its own, while
    // record 8 has none and is left out of the total.
    designRow(table, {{"a", "7"}, {"g", "3640"}});
    AssistantWorldExpLayer* page = openWorldExp();
    game::GFindExp::Msg_300_1_ message = worldData({1, 1, 1, 1}, {1, 2, 3, 4});
    // Larger than 32 bits, so a total kept in an int would show.
    addRecord(message, -1, 5'000'000'000LL);
    addRecord(message, 7, 1234);
    addRecord(message, 8, 99); // no design row: level only, not in the total
    deliver(300, 1, message);
    // Two records go on a page, so three records need two pages.
    EXPECT_EQ(page->pageCount(), 2);
    // 5000000000 + 1234. The 99 of record 8 is not added, though the record still counts in
    // findExpCount below.
    EXPECT_EQ(page->total(), 5'000'001'234LL);
    EXPECT_TRUE(hasLabel(page->dynamicPart(), "total 5000001234"));
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->findExpCount, 3);
    engine::Node* content = page->pagedList()->container();
    EXPECT_TRUE(hasLabel(content, "5000000000"));
    EXPECT_TRUE(hasLabel(content, "1234"));
    EXPECT_FALSE(hasLabel(content, "99"));
    EXPECT_TRUE(hasFrame(content, "funcbtn_3630.png"));
    // The third record has index 2, hence the tags 1002 and 2002. There is no index 3, so 1003
    // must not exist.
    EXPECT_NE(item(content, 1002), nullptr);
    EXPECT_NE(item(content, 2002), nullptr);
    EXPECT_EQ(item(content, 1003), nullptr);
    EXPECT_FLOAT_EQ(page->pagedList()->scrollContentSize().width, 2000.f);
    auto* dots = dynamic_cast<LittlePointNode*>(page->childByTag(AssistantWorldExpLayer::kDotsTag));
    ASSERT_NE(dots, nullptr);

    // The list pages like the dungeon pages: a 250 px drag turns one page, the dots follow, and the
    // content comes to rest on the page.
    const engine::Rect window = page->pagedList()->viewRectInWorld();
    // The data request's loading box stays up here (the replies go straight to the page).
    if (auto* box = testsupport::firstNodeOfType<XLoadingBox>(scene()))
        box->removeFromParent();
    // Near the top edge, above the entries' buttons (which take their own touches first).
    const engine::Point middle(window.origin.x + window.size.width / 2.f, window.origin.y + window.size.height - 12.f);
    // The finger goes 10 px first and 250 px more after that, ending 260 px to the left of the
    // start.
    touch.begin(at(middle.x, middle.y));
    touch.move(at(middle.x - 10.f, middle.y));
    touch.move(at(middle.x - 260.f, middle.y));
    touch.end(at(middle.x - 260.f, middle.y));
    EXPECT_EQ(page->pagedList()->currentPage, 1);
    EXPECT_EQ(dots->currentIndex(), 1);
    // The page number changes at the release, but the content is still sliding then. The offset is
    // read only after 0.7 seconds, when it has settled at -900 for page 1.
    driver.advance(0.7f);
    EXPECT_FLOAT_EQ(page->pagedList()->contentOffset().x, -900.f);

    // A find-back reply drops the record; with none left the page shows the empty note.
    for (int id : {-1, 7, 8}) {
        game::GFindExp::Msg_300_2_ bought;
        bought.set_id(id);
        deliver(300, 2, bought);
    }
    // Each reply names one id and takes out that record, so after all three the list, the shared
    // count and the dots are gone.
    EXPECT_EQ(page->pageCount(), 0);
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->findExpCount, 0);
    EXPECT_TRUE(hasLabel(page->pagedList()->container(), "AssWorldExp_16"));
    EXPECT_EQ(page->childByTag(AssistantWorldExpLayer::kDotsTag), nullptr);

    // A broken 300/1 is logged and changes nothing.
    testsupport::LogCapture log;
    // Two bytes of 0xff are an unfinished number in the protobuf format, so parsing fails. The
    // length 2 is passed along with them.
    MessageCenter::shared()->dealMessage(ResponseData::create(300, 1, 0, 2, "\xff\xff"));
    EXPECT_TRUE(log.contains("parse game::GFindExp::Msg_300_1_ error"));
    // The four states of the earlier valid message are still in place.
    EXPECT_EQ(page->optionStates().size(), 4u);
}

// The confirmations send what the page shows: the grade of an option, and the record's id, way of
// payment and time for a find-back.
TEST_F(AssistantPagesTest, WorldExperienceRequestsReachTheServer) {
    // The expected bodies are built beforehand, and the script compares them with the bytes that
    // arrive. Option button 102 stands for type 2, and list button 2000 for payment way 2 on the
    // first record.
    game::GFindExp::Msg_300_3 grade;
    grade.set_type(2);
    game::GFindExp::Msg_300_2 gold;
    gold.set_id(7);
    gold.set_payway(2);
    gold.set_time(1'700'000'000'123LL);
    game::GFindExp::Msg_300_3 free;
    free.set_type(0);
    // The requests are expected in exactly this order: the page asks for its data when it opens,
    // without a body, then come the paid grade, the find-back and the free grade. A request sent
    // twice would meet the wrong entry and be recorded as a failure.
    testsupport::ServerConnection connection(testserver::Script()
                                                 .expectNoBody(300, 1)
                                                 .expect(300, 3, grade.SerializeAsString())
                                                 .expect(300, 2, gold.SerializeAsString())
                                                 .expect(300, 3, free.SerializeAsString())
                                                 .hold(),
                                             true);
    // The connection has to stand before the page is opened, because opening it sends the first
    // request.
    ASSERT_TRUE(connection.open(driver));
    testserver::TestServer& server = connection.server();

    AssistantWorldExpLayer* page = openWorldExp();
    game::GFindExp::Msg_300_1_ message = worldData({1, 1, 1, 1}, {1, 2, 3, 4});
    addRecord(message, 7, 1234, 1'700'000'000'123LL);
    // The script sends no data in answer to 300/1, so the reply is delivered by hand. The buttons
    // needed below exist only after it.
    deliver(300, 1, message);

    page->menuCallBack(item(page->dynamicPart(), 102));
    XYesNoTipDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog carries the tag of the button that opened it, and yesNoDialogClicked gets the
    // same number, which tells the page what has been confirmed.
    EXPECT_EQ(dialog->tag(), 102);
    dialog->yesClicked(nullptr);
    driver.step();
    // A paid grade waits for its answer: confirmed again at once and after the loading box has gone,
    // nothing more is sent (the script would take a second grade for the find-back).
    page->yesNoDialogClicked(102);
    // Waits for the spinner's delay and its timeout together, plus half a second, so that the box
    // is certainly gone and can't be what holds back the second request.
    driver.advance(XLoadingBox::kQuickSpinnerDelay + XLoadingBox::kQuickTimeout + 0.5f);
    page->yesNoDialogClicked(102);

    page->menuCallBack(item(page->pagedList()->container(), 2000));
    dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // The find-back uses its button tag in the same way: 2000 is the first record with payment way
    // 2. Its time must come back unchanged in the request, and it needs 64 bits.
    EXPECT_EQ(dialog->tag(), 2000);
    dialog->yesClicked(nullptr);
    driver.step();
    driver.advance(XLoadingBox::kQuickSpinnerDelay + XLoadingBox::kQuickTimeout + 0.5f);
    // The find-back too is waiting for its answer, so confirming it again must send nothing, even
    // without the loading box.
    page->yesNoDialogClicked(2000);

    // The free option is sent straight from the callback, with no dialog to confirm.
    page->menuCallBack(item(page->dynamicPart(), 100));
    // Four requests are the data request, the paid grade, the find-back and the free grade. The
    // wait is needed because the server reads them on its own side of the connection.
    ASSERT_TRUE(server.waitForRequests(4));
    // The streamed part is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
}

} // namespace
