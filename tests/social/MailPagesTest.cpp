// The mail pages opened as their left tabs: 20 sample mails whatever the inbox kind, the details of
// the touched row, a touch outside a row's background that selects without redrawing, the log lines
// of the buttons, and the write page's friends and its pair of mail-kind toggles.

#include "data/XDataArray.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/MailLayer.h"
#include "social/MailWriteLayer.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"

#include "object.pb.h"

#include <string>

namespace {

// Joins the text units of a rich text and skips units of other kinds. A null node or one of
// another type gives an empty string, which fails against the non-empty texts the tests expect.
std::string shownText(engine::Node* node) {
    auto* rich = dynamic_cast<XColorText*>(node);
    std::string text;
    if (rich)
        for (const TextInfo& unit : rich->units())
            if (unit.isText())
                text += unit.text;
    return text;
}

// The marker for a missing label differs from every expected text, so the comparison fails without
// a null access.
std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::SystemFontLabel*>(node);
    return label ? label->string() : std::string("<none>");
}

class MailPagesTest : public testsupport::ScreenTest {
protected:
    // The words for the buttons are needed by the log checks too, because the page logs the
    // button's word followed by the row number. The pictures get fixed sizes since touches are
    // tested against their bounds.
    MailPagesTest() {
        texts({{"MailLayer_1", "系统奖励"},
               {"MailLayer_2", "掌门"},
               {"MailLayer_3", "发件人"},
               {"MailLayer_4", "领取"},
               {"MailLayer_5", "退回"},
               {"MailLayer_6", "回复"},
               {"MailLayer_7", "成长"},
               {"MailLayer_9", "时间:%s"},
               {"MailLayer_10", "发件人:%s %d"}});
        // The row touches below are worked out from this size: placed at 15, 10 the background
        // reaches to 515 across and 130 up. Changing it moves the points that count as beside it.
        picture(mailpages::kRowBackground, 500, 120);
        picture("ui/func/friends/friend_search_normal.png", 20, 20);
        for (const char* file : {"ui/func/mail/switch-on.png", "ui/func/mail/switch-off.png",
                                 "ui/func/mail/switch-mask.png", "ui/func/mail/switch-thumb.png"})
            picture(file, 40, 20);
    }
    // Taps a shown row at a point of the row.
    template <class Page> void tapRow(Page* page, unsigned row, const engine::Point& inRow) {
        // A row outside the visible part may have no cell. The assertion then leaves only this
        // helper, and the calling test goes on with a failure recorded.
        engine::TableCell* cell = page->table()->cellAtIndex(row);
        ASSERT_NE(nullptr, cell) << row;
        tapAt(cell, inRow);
    }
    engine::NineSliceButton* button(engine::Node* page, int tag) {
        return dynamic_cast<engine::NineSliceButton*>(page->childByTag(tag));
    }
};

TEST_F(MailPagesTest, TwentyMailsWhateverTheInboxKind) {
    for (int tab : {30, 31, 32}) {
        SCOPED_TRACE(tab);
        MailLayer* page = openTab<MailLayer>(tab);
        ASSERT_NE(nullptr, page);
        // The inbox kind counts from 1 while the tabs start at 30, so tab 30 logs type 1 and tab
        // 32 logs type 3.
        EXPECT_TRUE(log.contains("type:" + std::to_string(tab - 29)));
        EXPECT_EQ(20u, page->numberOfCellsInTableView(nullptr));
        // No row was touched, so the page has to show the mail of row 0 by itself.
        EXPECT_EQ("content0", shownText(page->childByTag(mailpages::kContentTag)));
        EXPECT_EQ("发件人:掌门 0", labelText(page->childByTag(mailpages::kSenderTag)));
        // The page goes before the next tab opens, so two mail pages do not stand in the scene
        // together.
        page->removeFromParent();
    }
}

// On a 720-high screen the window shrinks its page's lists; the mail list still starts with its
// first row at the top of its window, with no empty band above it.
TEST_F(MailPagesTest, OnAShortScreenTheListStartsWithItsFirstRowAtTheTop) {
    // The size is set before the window is created, so that the window is laid out for the short
    // screen from the start.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    SceneManager::sharedSceneManager()->openFullScreenLayer(TabLayer::create(1420, 30), 0);
    driver.step();
    MailLayer* page = testsupport::firstNodeOfType<MailLayer>(scene());
    ASSERT_NE(nullptr, page);
    engine::TableView* table = page->table();
    // The scale explains the row height used below: 140 * 0.9375 = 131.25.
    ASSERT_FLOAT_EQ(0.9375f, table->zoomScale());
    engine::TableCell* first = table->cellAtIndex(0);
    ASSERT_NE(nullptr, first);
    // Both rectangles are taken to world coordinates, which brings in the scale of the list, so
    // their top edges can be compared directly.
    const engine::Rect window = table->viewRectInWorld();
    const engine::Rect row =
        first->transformToWorld().applyToRect({0.f, 0.f, mailpages::kRowWidth, mailpages::kRowHeight});
    EXPECT_NEAR(window.maxY(), row.maxY(), 0.5f);
    // 560 points hold four rows of 131.25 and a part of the fifth.
    std::vector<unsigned> shown;
    // Four rows take 525 of the 560 points and the fifth starts in the remaining 35. Row 5 would
    // start at 656.25, out of view, and must not hold a cell.
    for (engine::TableCell* cell : table->cellsInUse())
        shown.push_back(cell->index());
    EXPECT_EQ((std::vector<unsigned>{0, 1, 2, 3, 4}), shown);
}

TEST_F(MailPagesTest, RowThreeShowsItsDetailsAndATouchBesideTheBackgroundOnlySelects) {
    MailLayer* page = openTab<MailLayer>(30);
    ASSERT_NE(nullptr, page);
    // The middle of the background: 15 + 250 across and 10 + 60 up.
    tapRow(page, 3, {265.f, 70.f});
    EXPECT_EQ(3, page->selected());
    EXPECT_EQ("content3", shownText(page->childByTag(mailpages::kContentTag)));
    // The amount does not fit in 32 bits, so it has to stay a 64-bit number all the way to the
    // label.
    EXPECT_EQ("100000000003", labelText(page->childByTag(mailpages::kMoneyTag)));
    EXPECT_EQ("时间:01-02-21:30", labelText(page->table()->cellAtIndex(3)->childByTag(3)));

    // Row 1 outside its background (which spans 15 to 515 across, 10 to 130 up): selected, not shown.
    tapRow(page, 1, {265.f, 5.f});
    // The touch at height 5 is below the background's lower edge at 10 but still in the row. The
    // selection moves to row 1 while the details stay on row 3.
    EXPECT_EQ(1, page->selected());
    EXPECT_EQ("content3", shownText(page->childByTag(mailpages::kContentTag)));
    // The buttons act on the selected row, not on the one whose details are shown, so every line
    // ends in 1 and not in 3.
    struct Case {
        int tag;
        const char* line;
    } cases[] = {{MailLayer::kClaimTag, "领取1"},
                 {MailLayer::kReturnTag, "退回1"},
                 {MailLayer::kReplyTag, "回复1"},
                 {MailLayer::kFourthTag, "成长1"}};
    for (const Case& c : cases) {
        tap(button(page, c.tag));
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
}

TEST_F(MailPagesTest, TheWritePageListsTheFriendsAndSwitchesItsTogglesAsAPair) {
    // The friends are stored before the page opens, as the page fills its list and its first name
    // from the store.
    for (const char* name : {"Ana", "Bo"}) {
        game::MFriendData data;
        data.set_name(name);
        screenkit::store()->friendsList->addObject(new FriendObject(data));
    }
    MailWriteLayer* page = openTab<MailWriteLayer>(33);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2u, page->numberOfCellsInTableView(nullptr));
    EXPECT_EQ("Bo", labelText(page->table()->cellAtIndex(1)->childByTag(MailWriteLayer::kNameTag)));
    // The first friend is shown without a touch.
    EXPECT_EQ("发件人:   Ana", labelText(page->childByTag(mailpages::kSenderTag)));
    tapRow(page, 1, {265.f, 70.f});
    EXPECT_EQ("发件人:   Bo", labelText(page->childByTag(mailpages::kSenderTag)));
    EXPECT_EQ("邮费:   10001", labelText(page->childByTag(MailWriteLayer::kPostageTag)));

    engine::ToggleMenuItem* ordinary = page->kindToggle(MailWriteLayer::kOrdinaryTag);
    engine::ToggleMenuItem* paid = page->kindToggle(MailWriteLayer::kPaidTag);
    ASSERT_NE(nullptr, ordinary);
    ASSERT_NE(nullptr, paid);
    // Each case gives the toggle touched and the index both must then have, 1 for on and 0 for
    // off. The repeated touches matter: a toggle flips by itself on a touch, but the chosen one
    // has to stay on, or neither kind would be chosen.
    struct Case {
        engine::ToggleMenuItem* touched;
        std::size_t ordinary, paid;
    } cases[] = {{paid, 0, 1}, {paid, 0, 1}, {ordinary, 1, 0}, {ordinary, 1, 0}, {paid, 0, 1}};
    for (const Case& c : cases) {
        tap(c.touched);
        EXPECT_EQ(c.ordinary, ordinary->selectedIndex());
        EXPECT_EQ(c.paid, paid->selectedIndex());
    }
    tap(button(page, MailWriteLayer::kSendTag));
    // The send button logs its word with the selected friend's row, still 1 after the toggles were
    // touched.
    EXPECT_TRUE(log.contains("发送1"));
}

TEST_F(MailPagesTest, TheWritePageWithoutFriendsKeepsItsFirstTexts) {
    MailWriteLayer* page = openTab<MailWriteLayer>(33);
    ASSERT_NE(nullptr, page);
    // With an empty friends list there is no row 0 to take a name from, so the page must open
    // without reading one and keep the texts it was built with.
    EXPECT_EQ(0u, page->numberOfCellsInTableView(nullptr));
    EXPECT_EQ("发件人:     系统", labelText(page->childByTag(mailpages::kSenderTag)));
    EXPECT_EQ("ssssssbhbhhasdgjugjugjj", shownText(page->childByTag(mailpages::kContentTag)));
}

} // namespace
