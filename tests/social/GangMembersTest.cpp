// The guild's member page (left tab 48) and its two member popups: the list of (120, 19) with its
// columns, the highlight and the own row, the post buttons of the viewer's post in the permission
// table, the relation buttons, what each button sends, and the replies that reload the list.

#include "competition/RoleInfoLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "social/ChatMainLayer.h"
#include "social/GangMemberActions.h"
#include "social/GangMemberLayer.h"
#include "social/GangTipLayer.h"
#include "social/GangTipNewlayer.h"
#include "tests/social/GuildFixture.h"
#include "ui/BaseTipLayer.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"

#include "friend.pb.h"
#include "object.pb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using guildtest::GuildMemberPagesTest;

// Decodes the bodies of recorded requests as one message type, in the order they were sent. The
// parse check is EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function
// that returns a value. A body that fails to parse marks the test as failed but still adds an
// element, so the result is as long as the input.
template <class Message> std::vector<Message> bodies(const std::vector<testserver::Request>& requests) {
    std::vector<Message> out;
    for (const auto& request : requests) {
        Message message;
        EXPECT_TRUE(message.ParseFromString(request.body));
        out.push_back(message);
    }
    return out;
}

// Puts a role on the viewer's friend list, with nothing but its id filled in. Call it before the
// popup of that role is opened, as the tests read the popup's buttons right after opening.
void befriend(std::int64_t rid) {
    game::MFriendData data;
    data.set_rid(rid);
    screenkit::store()->friendsList->addObject(new FriendObject(data));
}

// The blacklist counterpart. A blocked role is a third relation beside friend and stranger, and
// both popups show a different set of buttons for it.
void block(std::int64_t rid) {
    game::MFriendData data;
    data.set_rid(rid);
    screenkit::store()->friendBlackList->addObject(new FriendObject(data));
}

class GangMemberLayerTest : public GuildMemberPagesTest {
protected:
    GangMemberLayer* show() { return openTab<GangMemberLayer>(); }
    // Feeds the list as the server's answer to 120/19, keeping the given order, so the index in
    // the argument is the row index in the checks. An empty argument gives a valid message without
    // entries, which is a different case from bytes that do not decode.
    void members(const std::vector<game::GFamily::MFamilyMember>& list) {
        game::GFamily::Msg_120_19_ message;
        for (const auto& m : list)
            *message.add_memberlist() = m;
        reply(120, 19, message);
    }
    // Looks the cell up again at each use, so no check holds a cell pointer across a new list or a
    // moved highlight.
    static engine::TableCell* row(GangMemberLayer* page, unsigned index) {
        return page->table()->getTableView()->cellAtIndex(index);
    }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // touch. The point is in the cell's own space, so the same numbers hit any row.
    void tapRow(GangMemberLayer* page, unsigned index) {
        engine::TableCell* cell = row(page, index);
        ASSERT_NE(cell, nullptr);
        tapAt(cell, {500.f, 38.f});
    }
    // Null when no popup stands anywhere in the running scene. The checks use that to show that a
    // touch opened nothing.
    static GangTipNewlayer* popup() {
        return testsupport::firstNodeOfType<GangTipNewlayer>(engine::Director::shared().runningScene());
    }
};

// The connection is made before the page is opened, because the page sends its request on entering
// and the count below expects to find it. Then one list covers three kinds of row: online, offline
// with a last login, and values the page has no text for.
TEST_F(GangMemberLayerTest, EnteringAsksForTheMembersAndRowsShowTheirColumns) {
    connect();
    GangMemberLayer* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1u, sent(120, 19).size());
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches()) << "nothing to touch before the list";

    // The last two arguments are post 2 and online state 2. That state makes the last column show
    // the day of the last login instead of a word.
    game::GFamily::MFamilyMember offline = member(2, "李四", 2, 2);
    // The value is in milliseconds and falls on noon UTC, so a time zone less than twelve hours
    // away gives the same calendar day.
    offline.set_lastlogintime(1767182400000LL); // 2025-12-31 20:00 in Shanghai
    members({member(1, "张三", 1), offline, member(3, "王五", 9, 0)});
    ASSERT_EQ(3, page->memberCount());
    // textBelow joins the labels without separators: name, post, level 30, contribution 120, total
    // 900, online state. A missing or swapped column therefore changes the whole string.
    EXPECT_EQ("张三帮主30120900在线", textBelow(row(page, 0)));
    EXPECT_EQ("李四副帮主301209002025-12-31", textBelow(row(page, 1)));
    EXPECT_EQ("王五30120900", textBelow(row(page, 2))) << "an unknown post and online state show nothing";
    EXPECT_EQ(engine::Color3(0, 255, 0), byText("在线", row(page, 0))->color());
    EXPECT_TRUE(page->table()->getTableView()->receivesTouches());
    EXPECT_NE(nullptr, row(page, 0)->childByTag(GangMemberLayer::kHighlightTag)) << "the first row starts selected";

    // A list that does not decode leaves the rows; an empty one takes the touches away.
    replyBytes(120, 19, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_19_ error"));
    EXPECT_EQ(3, page->memberCount());
    members({});
    EXPECT_EQ(0, page->memberCount());
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());
    // The table may have no thumb at all or a hidden one, and both are accepted for an empty list.
    EXPECT_FALSE(page->table()->thumb() && page->table()->thumb()->isVisible());
}

// Twelve rows make the list long enough to scroll. The test compares world heights, because a cell
// sits in the scrolled content while the view's frame stays in place.
TEST_F(GangMemberLayerTest, ALongListStartsWithItsFirstRowAtTheTop) {
    GangMemberLayer* page = show();
    ASSERT_NE(page, nullptr);
    std::vector<game::GFamily::MFamilyMember> list;
    for (int i = 0; i < 12; ++i)
        list.push_back(member(100 + i, "成员" + std::to_string(i), 4));
    members(list);
    engine::TableView* view = page->table()->getTableView();
    engine::TableCell* first = row(page, 0);
    ASSERT_NE(first, nullptr);
    // Local y grows upwards, so the upper edge of a cell lies at its full height and that of the
    // view at the table height. With the list scrolled to its other end the two would differ.
    const float rowTop = first->localToWorld({0.f, GangMemberLayer::kCellHeight}).y;
    const float viewTop = view->localToWorld({0.f, GangMemberLayer::kTableHeight}).y;
    EXPECT_FLOAT_EQ(viewTop, rowTop);
}

// The viewer stands in the middle row, so the first touch moves the highlight away from the row
// selected at the start and the second moves it on again. The own row is selected like the others
// but answers with a tip in place of the popup.
TEST_F(GangMemberLayerTest, TouchingARowMovesTheHighlightAndOpensThePopupForOthersOnly) {
    GangMemberLayer* page = show();
    ASSERT_NE(page, nullptr);
    members({member(1, "张三", 1), member(kSelf, "我", 4), member(3, "王五", 4)});

    tapRow(page, 1);
    EXPECT_EQ(1, page->selectedRow());
    EXPECT_EQ(nullptr, row(page, 0)->childByTag(GangMemberLayer::kHighlightTag));
    EXPECT_NE(nullptr, row(page, 1)->childByTag(GangMemberLayer::kHighlightTag));
    EXPECT_TRUE(tipShown("这是你自己"));
    EXPECT_EQ(nullptr, popup());

    tapRow(page, 2);
    EXPECT_EQ(2, page->selectedRow());
    ASSERT_NE(nullptr, popup());
    EXPECT_EQ(3, popup()->memberId());
    EXPECT_EQ("王五", popup()->memberName());
    // The search starts at the page and not at the scene, which shows that the popup's side frame
    // hangs below the page and goes away with it.
    BaseTipLayer* frame = testsupport::firstNodeOfType<BaseTipLayer>(page);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(kBaseTipRight, frame->side());
}

class GangTipNewlayerTest : public GuildMemberPagesTest {
protected:
    // The member page with the popup of the member open in its side frame, as a touch on the row opens it.
    GangTipNewlayer* openFor(std::int64_t rid, const std::string& name) {
        // The page is built at the first call and reused afterwards, so a test can open several
        // popups in turn and count the page's own list request once.
        if (!page_) {
            page_ = GangMemberLayer::create();
            page_->setPosition(screenkit::visibleCentre());
            scene()->addChild(page_, 3);
        }
        // The record lives on the stack and ends with this call, while the popup stays in the
        // scene and is pressed later. Whatever the popup needs from the record must be taken
        // during create().
        GangMemberObject record(member(rid, name, 4));
        BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
        GangTipNewlayer* popup = GangTipNewlayer::create(&record);
        frame->addSubLayer(popup);
        page_->addChild(frame, 10);
        driver.step();
        return popup;
    }
    // Collects the post and relation buttons in tree order, leaving out menu items with lower
    // tags. The order counts, since the expected lists are compared element by element.
    static std::vector<int> tags(GangTipNewlayer* popup) {
        std::vector<int> shown;
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(popup))
            if (item->tag() >= GangTipNewlayer::kHandOverTag)
                shown.push_back(item->tag());
        return shown;
    }
    // Returns null for a button that this viewer and member do not get, so a test must open the
    // popup with a fitting post and relation before pressing.
    engine::MenuItem* button(GangTipNewlayer* popup, int tag) const {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(popup))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    // Looks for any popup of the type in the scene and does not use its argument, which may point
    // to a popup already removed. Keep it that way, as the tests call it right after a close.
    static bool open(GangTipNewlayer*) {
        return testsupport::firstNodeOfType<GangTipNewlayer>(engine::Director::shared().runningScene()) != nullptr;
    }

    // A plain pointer that owns nothing; the page belongs to its parent node. Null makes openFor
    // build a new page, so a test that lets the page go has to clear it.
    GangMemberLayer* page_ = nullptr;
};

TEST_F(GangTipNewlayerTest, ThePostButtonsComeFromTheViewersRowAndTheRelationButtonsFromTheRelation) {
    befriend(21);
    block(22);
    // The tags of 100 and up depend on the post, those of 200 and up on the relation. Role 20 is a
    // stranger (200, 201, 205, 204), 21 a friend (200, 201, 204, 206) and 22 blocked (200, 205,
    // 206). Post 2 with the friend thus gives 102 to 105 followed by the friend's four.
    const struct {
        int post;
        std::int64_t member;
        std::vector<int> tags;
    } cases[] = {
        {1, 20, {100, 101, 102, 103, 104, 105, 106, 200, 201, 205, 204}},
        {2, 21, {102, 103, 104, 105, 200, 201, 204, 206}},
        {4, 22, {200, 205, 206}},      // "0" first in column "f"
        {5, 20, {200, 201, 205, 204}}, // nothing in column "f"
        {3, 20, {200, 201, 205, 204}}, // no row for the post
        {0, 21, {200, 201, 204, 206}},
    };
    for (const auto& c : cases) {
        viewerPost(c.post);
        GangTipNewlayer* popup = openFor(c.member, "甲");
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(c.tags, tags(popup)) << "post " << c.post << ", member " << c.member;
        // Removing the frame takes the popup with it. Without this the popups of earlier rounds
        // would pile up on the shared page.
        gangmember::frameOf(popup)->removeFromParent(true);
    }
    viewerPost(1);
    GangTipNewlayer* popup = openFor(20, "甲");
    for (const char* text : {"转让帮主", "任命副帮主", "任命长老", "任命战神", "任命帮众", "禁言", "踢出", "查看",
                             "私聊", "加为好友", "拉黑"})
        EXPECT_NE(nullptr, buttonWithText(text, popup)) << text;
}

// The member's name carries colour markup on purpose: the confirmation at the end has to print the
// tags as plain characters instead of colouring the name.
TEST_F(GangTipNewlayerTest, PostButtonsSendTheirRequestsAndWaitForTheReply) {
    connect();
    viewerPost(1);
    GangTipNewlayer* popup = openFor(20, "<c=ff0000>甲</c>");
    for (int tag : {101, 102, 103, 104})
        press(button(popup, tag));
    std::vector<int> duties;
    for (const auto& body : bodies<game::GFamily::Msg_120_9>(sent(120, 9))) {
        EXPECT_EQ(20, body.roleid());
        duties.push_back(body.duty());
    }
    // The posts sent do not follow the order of the tags: 101 sends 2, 102 sends 5, 103 sends 3
    // and 104 sends 4. Each press goes through because press() first takes away the loading box of
    // the request before it.
    EXPECT_EQ((std::vector<int>{2, 5, 3, 4}), duties);
    press(button(popup, 105));
    press(button(popup, 106));
    ASSERT_EQ(1u, sent(120, 54).size());
    EXPECT_EQ(20, bodies<game::GFamily::Msg_120_54>(sent(120, 54)).front().rid());
    ASSERT_EQ(1u, sent(120, 26).size());
    EXPECT_EQ(20, bodies<game::GFamily::Msg_120_26>(sent(120, 26)).front().rid());
    EXPECT_TRUE(open(popup)) << "a post button leaves the popup until its reply";

    // Handing over the master post asks first, naming the member as text.
    press(button(popup, GangTipNewlayer::kHandOverTag));
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    // Still the four appointments from above, so the press alone has sent nothing. The fifth
    // request, with post 1, goes out after the yes button.
    EXPECT_EQ(4u, sent(120, 9).size());
    EXPECT_NE(std::string::npos, textBelow(dialog).find("确定把帮主转让给<c=ff0000>甲</c>吗?")) << textBelow(dialog);
    // A plain tap is enough here: press() has already removed the loading boxes, and opening the
    // dialog sent no request that would raise a new one.
    tap(byTag(YesNoDialog::kYesButtonTag, dialog));
    ASSERT_EQ(5u, sent(120, 9).size());
    EXPECT_EQ(1, bodies<game::GFamily::Msg_120_9>(sent(120, 9)).back().duty());
}

// Follows the replies rather than the requests. Refusal, appointment, expulsion and the action of
// 120/54 differ in two points: whether the popup closes and whether the list is asked for again.
TEST_F(GangTipNewlayerTest, AnAppointmentReloadsTheListAndClosesThePopup) {
    connect();
    viewerPost(1);
    GangTipNewlayer* popup = openFor(20, "甲");
    press(button(popup, GangTipNewlayer::kViceMasterTag));
    // Taken as a baseline, so the later checks count added requests and do not depend on how many
    // the page sent on entering.
    const std::size_t asked = sent(120, 19).size(); // the page's own request on entering

    replyBytes(120, 9, "", Replies::kRefusedState);
    EXPECT_TRUE(open(popup)) << "a refused appointment leaves the popup";
    EXPECT_TRUE(log.contains("GangTipNewlayer: the post change was refused"));

    replyBytes(120, 9, "");
    EXPECT_FALSE(open(popup));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BaseTipLayer>(page_));
    EXPECT_EQ(asked + 1, sent(120, 19).size());
    game::GFamily::Msg_120_19_ list;
    *list.add_memberlist() = member(20, "甲", 2);
    reply(120, 19, list);
    EXPECT_EQ(2, page_->memberAt(0)->duty);

    // Expelling does the same; the member action only says it was done.
    popup = openFor(20, "甲");
    // No button was pressed on this new popup. The reply alone closes it and asks for the list,
    // which brings the count to two above the baseline.
    replyBytes(120, 26, "");
    EXPECT_FALSE(open(popup));
    EXPECT_EQ(asked + 2, sent(120, 19).size());
    popup = openFor(20, "甲");
    replyBytes(120, 54, "");
    EXPECT_FALSE(open(popup));
    EXPECT_TRUE(tipShown("操作成功"));
    EXPECT_EQ(asked + 2, sent(120, 19).size());
}

TEST_F(GangTipNewlayerTest, RelationButtonsSendTheirRequestAndClose) {
    connect();
    befriend(21);
    // Each row uses its own command, so one request per command is expected although all rows
    // share one connection. The unfriend row needs role 21, because a stranger's popup has no such
    // button.
    const struct {
        std::int64_t member;
        int tag;
        int module, command;
    } cases[] = {{20, GangTipNewlayer::kBefriendTag, 50, 1},
                 {20, GangTipNewlayer::kBlacklistTag, 50, 5},
                 {21, GangTipNewlayer::kUnfriendTag, 50, 3}};
    for (const auto& c : cases) {
        // No clean-up follows in the loop, since the popup closes itself as soon as its request is
        // sent.
        GangTipNewlayer* popup = openFor(c.member, "甲");
        press(button(popup, c.tag));
        EXPECT_FALSE(open(popup)) << c.tag;
        const auto requests = sent(c.module, c.command);
        ASSERT_EQ(1u, requests.size()) << c.tag;
        game::GFriend::Msg_50_1 body; // every one carries only the role id in field 1
        ASSERT_TRUE(body.ParseFromString(requests.front().body));
        EXPECT_EQ(c.member, body.rid());
    }
}

TEST_F(GangTipNewlayerTest, LookingOpensTheCardOnThePageAndChattingLeavesTheGuildWindow) {
    connect();
    GangTipNewlayer* popup = openFor(20, "甲");
    press(button(popup, GangTipNewlayer::kLookTag));
    EXPECT_FALSE(open(popup));
    auto* card = testsupport::firstNodeOfType<RoleInfoLayer>(page_);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(20, card->roleId());
    BaseTipLayer* cardFrame = gangmember::frameOf(card);
    ASSERT_NE(nullptr, cardFrame);
    EXPECT_EQ(page_, cardFrame->parent());
    // The card's frame stands at 20 and the popup's at 10, so the card lies above a popup on the
    // same page.
    EXPECT_EQ(20, cardFrame->zOrder());
    cardFrame->removeFromParent(true);

    // The member page stands in the guild window, which the private chat replaces.
    engine::Retained<GangMemberLayer> keep(page_);
    page_->removeFromParent(false);
    engine::Node* guildWindow = engine::Layer::create();
    guildWindow->addChild(page_);
    SceneManager::sharedSceneManager()->addGameSceneLayer(guildWindow, SceneManager::kFuncLayerTag);
    popup = openFor(20, "甲");
    press(button(popup, GangTipNewlayer::kChatTag));
    EXPECT_EQ(20, screenkit::store()->chatrid);
    EXPECT_EQ("甲", screenkit::store()->chatRoleName);
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));
    auto* chat = testsupport::firstNodeOfType<ChatMainLayer>(scene());
    ASSERT_NE(nullptr, chat);
    EXPECT_EQ(GangTipNewlayer::kPrivateChatTab, chat->tab());
    // The window that held the page is gone and the reference above ends with this test, so the
    // pointer must not be used again.
    page_ = nullptr;
}

// This popup is built from a role id alone and stands on a plain layer, which shows that it works
// without the member page. It reads the viewer's post from gangDuty of the store, not from the
// record that viewerPost() writes.
class GangTipLayerTest : public GuildMemberPagesTest {
protected:
    GangTipLayer* openFor(std::int64_t rid) {
        if (!host_) {
            host_ = engine::Layer::create();
            host_->setPosition(screenkit::visibleCentre());
            scene()->addChild(host_, 3);
        }
        BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
        GangTipLayer* popup = GangTipLayer::create(rid);
        frame->addSubLayer(popup);
        host_->addChild(frame, 10);
        driver.step();
        return popup;
    }
    // The tags of the buttons shown, in child order.
    static std::vector<int> shown(GangTipLayer* popup) {
        std::vector<int> tags;
        // Hidden buttons stay in the tree, so the visibility test is what separates the sections
        // shown from the rest.
        for (engine::NineSliceButton* button : testsupport::nodesOfType<engine::NineSliceButton>(popup))
            if (button->isVisible())
                tags.push_back(button->tag());
        return tags;
    }
    engine::Node* host_ = nullptr;
};

TEST_F(GangTipLayerTest, SectionsFollowTheStoredPostAndTheRelation) {
    befriend(21);
    block(22);
    // Posts 1, 2 and 3 have sections starting at 100, 200 and 300, and post 4 has none. The
    // relation adds 400 and up for a friend, 500 and up for a stranger, 600 and up for a blocked
    // role. A friend's 402 and 403 are missing because they are hidden.
    const struct {
        int duty;
        std::int64_t member;
        std::vector<int> tags;
    } cases[] = {
        {1, 21, {100, 101, 102, 103, 104, 400, 401, 404, 405}},
        {2, 22, {200, 201, 202, 600, 601, 602}},
        {3, 20, {300, 500, 501, 504}},
        {4, 20, {500, 501, 504}},
    };
    for (const auto& c : cases) {
        screenkit::store()->gangDuty = c.duty;
        GangTipLayer* popup = openFor(c.member);
        EXPECT_EQ(c.tags, shown(popup)) << "post " << c.duty;
        gangmember::frameOf(popup)->removeFromParent(true);
    }
    // The last actions move up into the row of the hidden ones.
    screenkit::store()->gangDuty = 0;
    GangTipLayer* popup = openFor(21);
    // button() also finds the hidden 402 and 403, whose places serve as the reference: 404 and 405
    // must stand at the same heights, leaving no empty row.
    EXPECT_EQ(popup->button(402)->positionY(), popup->button(404)->positionY());
    EXPECT_EQ(popup->button(403)->positionY(), popup->button(405)->positionY());
    EXPECT_EQ(-40.f, popup->button(400)->positionY());
    EXPECT_EQ(-120.f, popup->button(404)->positionY());
    gangmember::frameOf(popup)->removeFromParent(true);
    popup = openFor(20);
    EXPECT_EQ(-120.f, popup->button(504)->positionY());
    EXPECT_EQ(-100.f, popup->button(504)->positionX());
}

TEST_F(GangTipLayerTest, ButtonsSendTheirRequests) {
    connect();
    screenkit::store()->gangDuty = 1;
    befriend(21);
    GangTipLayer* popup = openFor(21);
    for (int tag : {100, 101, 102, 103, 104})
        press(popup->button(tag));
    std::vector<int> duties;
    for (const auto& body : bodies<game::GFamily::Msg_120_9>(sent(120, 9))) {
        EXPECT_EQ(21, body.roleid());
        duties.push_back(body.duty());
    }
    // Tag 103 sends -1 through the same command as the appointments. Tag 100 sends post 1 at once,
    // without the question the other popup asks before handing over.
    EXPECT_EQ((std::vector<int>{1, 3, 4, -1, 2}), duties);
    press(popup->button(404));
    press(popup->button(405));
    press(popup->button(401)); // does nothing
    EXPECT_EQ(1u, sent(50, 5).size());
    EXPECT_EQ(1u, sent(50, 3).size());
    EXPECT_EQ(5u, sent(120, 9).size());
    replyBytes(120, 9, "");
    // The list is asked for even though no member page is open. The popup is pressed again below,
    // so an accepted change must leave it standing here.
    EXPECT_EQ(1u, sent(120, 19).size());

    press(popup->button(400));
    auto* card = testsupport::firstNodeOfType<RoleInfoLayer>(host_);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(host_, gangmember::frameOf(card)->parent());
    // Clears the popup and the card together while the host stays for the next popup.
    host_->removeAllChildren(true);

    screenkit::store()->gangDuty = 0;
    popup = openFor(20);
    press(popup->button(501));
    press(popup->button(504));
    EXPECT_EQ(1u, sent(50, 1).size());
    // The counts run on from the friend's part: one 50/5 was sent there and the stranger's buttons
    // add another, while 50/1 appears for the first time.
    EXPECT_EQ(2u, sent(50, 5).size());
}

} // namespace
