// The player action popup: the buttons the relation allows in their slots, the actions and their
// confirmations reaching the server, the private chat, the script screens, the card's lines, the
// in-place refresh of list entries on the friend's current data and the blacklisted player's card
// drawn from the role look-up.

#include "competition/RoleInfoLayer.h"
#include "records/CouplesObject.h"
#include "social/ChatMainLayer.h"
#include "tests/social/FriendsFixture.h"
#include "engine/ui/TableCell.h"
#include "social/FriendSendMessageLayer.h"
#include "social/FriendsListLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"

#include "role.pb.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using friendstest::FriendsTest;

// Requests pile up in the recording server during a test, so the helpers and tests here either
// look at the last body or count from a known start.
class FriendsOperateLayerTest : public FriendsTest {
protected:
    // Parses the recorded bodies of one module and command as the given message type, oldest
    // first. The type need not be the one named after the command, as long as the fields read have
    // the same numbers.
    template <class Request> std::vector<Request> sentBodies(int module, int command) {
        std::vector<Request> bodies;
        for (const testserver::Request& request : sent(module, command)) {
            Request body;
            body.ParseFromString(request.body);
            bodies.push_back(body);
        }
        return bodies;
    }
    // The assertion only leaves this helper when the button is missing; the calling test goes on
    // and fails at its next check.
    void tapButton(FriendsOperateLayer* card, int tag) {
        engine::MenuItem* item = button(card, tag);
        ASSERT_NE(nullptr, item) << tag;
        tap(item);
    }
    // Searches the whole scene, since the question is not looked for inside the card's frame. Null
    // means that no question is open.
    YesNoDialog* dialog() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
};

// These values are not the card's mode numbers: the card reports 1 for a friend, 2 for a stranger
// and 3 for a blacklisted player.
enum Relation { Friend, Stranger, Blocked };

// Buttons 101, 103 and 106 are there in each case. Chat and flowers (104, 105) need an online
// player, and flowers also a friend; 109 is for offline friends. 108 belongs to the partner. 107
// needs the player online, both levels at 35 or more, different sexes and no marriage between the
// two: 35 and 35 gives it, 34 and 35 does not.
TEST_F(FriendsOperateLayerTest, ButtonsFollowTheRelationOnlineStatePartnerLevelsAndSexes) {
    struct Case {
        const char* what;
        Relation relation;
        int online;
        bool partner;
        int ownLevel, theirLevel, ownSex, theirSex;
        std::vector<int> tags;
    } cases[] = {
        {"friend online", Friend, 1, false, 30, 30, 1, 2, {101, 103, 106, 104, 105}},
        {"friend offline", Friend, 2, false, 30, 30, 1, 2, {101, 103, 106, 109}},
        {"stranger online", Stranger, 1, false, 30, 30, 1, 2, {101, 103, 106, 104}},
        {"stranger offline", Stranger, 2, false, 30, 30, 1, 2, {101, 103, 106}},
        {"blocked online", Blocked, 1, false, 30, 30, 1, 2, {101, 103, 106}},
        {"partner online", Friend, 1, true, 40, 40, 1, 2, {101, 103, 106, 104, 105, 108}},
        {"partner offline", Friend, 2, true, 40, 40, 1, 2, {101, 103, 106, 109, 108}},
        {"proposal", Friend, 1, false, 35, 35, 1, 2, {101, 103, 106, 104, 105, 107}},
        {"own level 34", Friend, 1, false, 34, 35, 1, 2, {101, 103, 106, 104, 105}},
        {"their level 34", Friend, 1, false, 35, 34, 1, 2, {101, 103, 106, 104, 105}},
        {"same sex", Friend, 1, false, 35, 35, 2, 2, {101, 103, 106, 104, 105}},
        {"offline at 35", Friend, 2, false, 35, 35, 1, 2, {101, 103, 106, 109}},
        {"stranger proposal", Stranger, 1, false, 50, 50, 2, 1, {101, 103, 106, 104, 107}},
        {"blocked proposal", Blocked, 1, false, 50, 50, 2, 1, {101, 103, 106, 107}},
    };
    // The last case expects 107 with a level of 50 in the player's data, although the look-up
    // answered below carries level 30, so the proposal rule goes by the data the card was opened
    // with.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store keeps its entries from one case to the next. Without emptying both lists,
        // player 500 would still be a friend when the stranger cases run.
        screenkit::store()->friendsList->removeAllObjects(true);
        screenkit::store()->friendBlackList->removeAllObjects(true);
        const game::MFriendData data = player(500, "Lan", c.online, c.theirLevel, c.theirSex);
        if (c.relation == Friend)
            befriend(data);
        else if (c.relation == Blocked)
            block(data);
        // The partner is recognised by comparing ids, so 0 stands for being unmarried and must be
        // written back after a partner case.
        screenkit::store()->couplesObject->rid = c.partner ? 500 : 0;
        screenkit::role()->level = c.ownLevel;
        screenkit::role()->sex = c.ownSex;
        FriendsOperateLayer* card = openCard(data);
        ASSERT_NE(nullptr, card);
        EXPECT_EQ(c.relation == Friend ? 1 : c.relation == Stranger ? 2 : 3, card->mode());
        // A blacklisted player's card has no content until the role look-up is answered, so its
        // buttons can be read only after that.
        if (c.relation == Blocked) {
            EXPECT_EQ(nullptr, content(card));
            answerRole(500, "Lan");
        }
        // The comparison is by slot and not by order of creation, so a gap or two swapped buttons
        // fails as well as a wrong set.
        EXPECT_EQ(c.tags, buttonTags(card));
        // The page is reused by the next case, so the old card has to go first. The card pointer
        // must not be used after this.
        page()->removeAllChildren(true);
    }
}

// The same two tags carry different texts for each relation, so a tag alone does not tell what a
// press will do.
TEST_F(FriendsOperateLayerTest, TheFriendAndBlacklistButtonsSpeakTheRelation) {
    const struct {
        Relation relation;
        const char* friendText;
        const char* blackText;
    } cases[] = {{Friend, "删除好友", "拉黑"}, {Stranger, "加为好友", "拉黑"}, {Blocked, "恢复好友", "移出黑名单"}};
    for (const auto& c : cases) {
        screenkit::store()->friendsList->removeAllObjects(true);
        screenkit::store()->friendBlackList->removeAllObjects(true);
        if (c.relation == Friend)
            befriend(player(9, "Mo", 1));
        else if (c.relation == Blocked)
            block(player(9, "Mo", 1));
        FriendsOperateLayer* card = openCard(player(9, "Mo", 1));
        if (c.relation == Blocked)
            answerRole(9, "Mo");
        // Only the start of the text is compared, as the text gathered below the button may go on
        // after the label. The length is in bytes: four Chinese characters in UTF-8 take 12.
        EXPECT_EQ(c.friendText, textBelow(button(card, FriendsOperateLayer::kFriendTag)).substr(0, strlen(c.friendText)));
        EXPECT_EQ(c.blackText, textBelow(button(card, FriendsOperateLayer::kBlackTag)).substr(0, strlen(c.blackText)));
        page()->removeAllChildren(true);
    }
}

// With a stranger or a blacklisted player a press sends the request at once and closes the popup,
// with no question between. For friends the same two tags ask first, as the next test shows.
TEST_F(FriendsOperateLayerTest, StrangerAndBlockedActionsGoStraightToTheServerAndClose) {
    connect();
    struct Case {
        Relation relation;
        // A beFriend of -1 means the field must be absent from the request. Command 6 of module 50
        // serves both blacklist buttons and tells them apart by this field: 1 restores the friend,
        // 0 only takes the player off the blacklist.
        int tag, module, command, beFriend;
    } cases[] = {
        {Stranger, 103, 50, 1, -1}, {Stranger, 106, 50, 5, -1}, {Blocked, 103, 50, 6, 1}, {Blocked, 106, 50, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        screenkit::store()->friendBlackList->removeAllObjects(true);
        if (c.relation == Blocked)
            block(player(77, "Qi", 1));
        FriendsOperateLayer* card = openCard(player(77, "Qi", 1));
        if (c.relation == Blocked)
            answerRole(77, "Qi");
        // Both blacklisted cases use the same command, so the fourth case starts with one request
        // already recorded and expects two.
        const std::size_t before = sent(c.module, c.command).size();
        tapButton(card, c.tag);
        EXPECT_EQ(nullptr, framed<FriendsOperateLayer>());
        EXPECT_EQ(nullptr, dialog());
        // One message type reads the bodies of commands 1, 5 and 6 alike. Its has-check separates
        // a befriend of 0 that was sent from one that was left out.
        const auto bodies = sentBodies<game::GFriend::Msg_50_6>(c.module, c.command);
        ASSERT_EQ(before + 1, bodies.size());
        EXPECT_EQ(77, bodies.back().rid());
        EXPECT_EQ(c.beFriend, bodies.back().has_befriend() ? bodies.back().befriend() : -1);
        SceneManager::sharedSceneManager()->hideQuickLoading();
        page()->removeAllChildren(true);
    }
}

// The name looks like colour markup, and the question has to show it letter for letter instead of
// taking it as a tag.
TEST_F(FriendsOperateLayerTest, FriendActionsAreConfirmedFirstWithTextsOfTheirOwn) {
    connect();
    befriend(player(88, "</credX>", 1));
    // Makes the friend the partner too, without which the card would have no divorce button 108 to
    // press.
    screenkit::store()->couplesObject->rid = 88;
    struct Case {
        int tag;
        std::string question;
        int module, command;
    } cases[] = {
        {103, "确定删除好友</credX>吗？", 50, 3},
        {106, "确定将</credX>拉黑吗？", 50, 5},
        {108, "确定离婚吗？", 270, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        FriendsOperateLayer* card = openCard(player(88, "</credX>", 1));
        tapButton(card, c.tag);
        YesNoDialog* question = dialog();
        ASSERT_NE(nullptr, question);
        EXPECT_NE(std::string::npos, textBelow(question).find(c.question)) << textBelow(question);
        // While the question is open the card stays and nothing has been sent; both change only
        // once yes is pressed.
        EXPECT_NE(nullptr, framed<FriendsOperateLayer>());
        EXPECT_TRUE(sent(c.module, c.command).empty());
        tap(byTag(YesNoDialog::kYesButtonTag, question));
        const std::vector<testserver::Request> requests = sent(c.module, c.command);
        // Each case has a module and command of its own, so exactly one request is right here
        // without a count taken beforehand.
        ASSERT_EQ(1u, requests.size());
        // The two friend requests carry the player's id. The divorce request has an empty body, so
        // it names nobody.
        if (c.module == 50) {
            game::GFriend::Msg_50_3 body;
            body.ParseFromString(requests[0].body);
            EXPECT_EQ(88, body.rid());
        } else {
            EXPECT_TRUE(requests[0].body.empty());
        }
        EXPECT_EQ(nullptr, framed<FriendsOperateLayer>());
        SceneManager::sharedSceneManager()->hideQuickLoading();
        page()->removeAllChildren(true);
    }
}

// Only the dialog's two button texts are supplied here. The expected question is worded
// differently from the fixture's FriOpt_15, which shows that it comes from the code's own fallback
// and still has the name filled in.
TEST_F(FriendsOperateLayerTest, BlacklistQuestionFallsBackWithoutItsText) {
    texts({{"YesNoDialog_1", "确定"}, {"YesNoDialog_2", "取消"}});
    befriend(player(5, "Wu", 1));
    FriendsOperateLayer* card = openCard(player(5, "Wu", 1));
    tapButton(card, FriendsOperateLayer::kBlackTag);
    ASSERT_NE(nullptr, dialog());
    EXPECT_NE(std::string::npos, textBelow(dialog()).find("确定将Wu加入黑名单吗？")) << textBelow(dialog());
}

// The chat partner is handed over through the store's chatrid and chatRoleName, not through the
// window, so both have to be set by the press.
TEST_F(FriendsOperateLayerTest, PrivateChatOpensTheChatWindowOnThePrivateTab) {
    befriend(player(61, "Su", 1));
    FriendsOperateLayer* card = openCard(player(61, "Su", 1));
    tapButton(card, FriendsOperateLayer::kChatTag);
    EXPECT_EQ(61, screenkit::store()->chatrid);
    EXPECT_EQ("Su", screenkit::store()->chatRoleName);
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(FriendsOperateLayer::kChatFrameKind, frame->layoutType());
    auto* chat = testsupport::firstNodeOfType<ChatMainLayer>(frame);
    ASSERT_NE(nullptr, chat);
    EXPECT_EQ(2, chat->tab());
    // The whole function layer goes, taking the card and the page with it. The card pointer is no
    // longer usable, and a later call of page() would build a new layer.
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));
}

// The expected calls fix the order of the script arguments: the flower screen gets the intimacy
// 520 and job 3 first, the proposal screen the level 36, and both end with the id and the name.
TEST_F(FriendsOperateLayerTest, FlowersAndProposalOpenTheScriptScreens) {
    // The script functions have to be in place before a button is pressed, as they are what
    // records the calls.
    startScripts();
    // Level 40 against 36 and sex 2 against 1 meet the proposal rule, so this one player offers
    // both buttons.
    screenkit::role()->level = 40;
    screenkit::role()->sex = 2;
    game::MFriendData data = player(62, "Yu", 1, 36, 1);
    data.set_intimacy(520);
    data.set_job(3);
    befriend(data);
    tapButton(openCard(data), FriendsOperateLayer::kFlowerTag);
    EXPECT_EQ("openFlowerSendLayer(520,3,1,62,Yu)", scriptCalls());
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));

    // The first press removed the function layer, so this card opens on a newly built page. The
    // recorded calls hold just the second one, as reading them earlier used up the first.
    tapButton(openCard(data), FriendsOperateLayer::kProposeTag);
    EXPECT_EQ("openMarriedAskLayer(36,62,Yu)", scriptCalls());
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));
}

// The friend is offline, as only then is the message button offered. The card has to survive the
// first press, since the second goes to the same button.
TEST_F(FriendsOperateLayerTest, ASecondLeaveAMessagePressLeavesOneMessageFrame) {
    befriend(player(31, "Lan", 2));
    FriendsOperateLayer* card = openCard(player(31, "Lan", 2));
    ASSERT_NE(nullptr, card);
    tapButton(card, FriendsOperateLayer::kMessageTag);
    tapButton(card, FriendsOperateLayer::kMessageTag);
    EXPECT_EQ(1u, testsupport::nodesOfType<FriendSendMessageLayer>(page()).size());
    EXPECT_EQ(2u, testsupport::nodesOfType<BaseTipLayer>(page()).size()); // the card's and the message's
    EXPECT_EQ(card, framed<FriendsOperateLayer>());
}

// Player 63 is in neither list, so this is a stranger's card. Its frame is replaced by one on the
// same side, while the details' own tips go opposite: side 2 gives tip side 1, side 1 gives 2.
TEST_F(FriendsOperateLayerTest, DetailsOpenInAFrameOfTheSameSideWithTipsOnTheOtherSide) {
    for (int side : {2, 1}) {
        FriendsOperateLayer* card = openCard(player(63, "Li", 2), side);
        tapButton(card, FriendsOperateLayer::kLookTag);
        EXPECT_EQ(nullptr, framed<FriendsOperateLayer>());
        auto* info = framed<RoleInfoLayer>();
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(side == 2 ? 1 : 2, info->tipSide());
        // The frame is two levels up because it keeps its content in a node of its own instead of
        // holding it directly.
        auto* frame = dynamic_cast<BaseTipLayer*>(info->parent()->parent());
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(side, int(frame->side()));
        EXPECT_EQ(FriendsOperateLayer::kFollowUpZ, frame->zOrder());
        page()->removeAllChildren(true);
    }
}

// Scene 13101 has a design row and gives its name; 0 and 99999 have none and both read as unknown.
// An empty guild name selects the text for no guild, and one that looks like markup is shown as it
// is.
TEST_F(FriendsOperateLayerTest, TheCardShowsTheClassGuildAndPlaceLines) {
    testsupport::designRow("CopyMap", {{"a", "13101"}, {"c", "龙门镇"}});
    struct Case {
        int sceneId;
        const char* guild;
        const char* place;
        const char* guildLine;
    } cases[] = {
        {13101, "青云", "位置：龙门镇", "帮派：青云"},
        {0, "", "位置未知", "无帮派"},
        {99999, "</cred>", "位置未知", "帮派：</cred>"},
    };
    for (const Case& c : cases) {
        game::MFriendData data = player(64, "Ke", 2, 31);
        data.set_sceneid(c.sceneId);
        data.set_gangname(c.guild);
        data.set_job(2);
        data.set_intimacy(17);
        FriendsOperateLayer* card = openCard(data);
        EXPECT_EQ(c.place, textBelow(content(card)->childByTag(FriendsOperateLayer::kPlaceTag)));
        EXPECT_EQ(c.guildLine, textBelow(content(card)->childByTag(FriendsOperateLayer::kGuildTag)));
        EXPECT_EQ("Ke  Lv31", textBelow(content(card)->childByTag(FriendsOperateLayer::kTitleTag)));
        EXPECT_EQ("17", textBelow(content(card)->childByTag(FriendsOperateLayer::kIntimacyTag)));
        // The scene id is also logged for each card, whether or not a place was found for it.
        EXPECT_TRUE(log.contains("sceneId : " + std::to_string(c.sceneId)));
        // The class line is looked for in the card's whole text. Job 2 picks text 1110_4, and the
        // colour markup around it in FriOpt_4 does not show up in what is drawn.
        EXPECT_NE(std::string::npos, textBelow(content(card)).find("职业：剑客"));
        page()->removeAllChildren(true);
    }
}

// Current data comes as push 50/8 with event2 set to 12. It is written into the existing list
// entry, and a card showing that player is drawn again.
TEST_F(FriendsOperateLayerTest, TheFriendsCurrentDataRefreshesListEntriesInPlace) {
    connect();
    FriendObject* entry = befriend(player(70, "Ma", 2, 20));
    FriendsOperateLayer* card = openCard(player(70, "Ma", 2, 20));
    // A card for a player who is not blacklisted asks for current data as soon as it enters.
    EXPECT_EQ((std::vector<long long>{70}), sentRids<game::GFriend::Msg_50_12>(50, 12));
    // The weak reference empties when the node is destroyed, so it tells a redrawn card from one
    // left alone.
    engine::WeakNodeRef drawn(content(card));

    // Pushes of another kind change nothing.
    for (auto [event2, operation] : {std::pair{3, 0}, std::pair{2, 0}}) {
        // Both pushes carry level 99 for the card's own player, so an entry still at 20 shows that
        // they were ignored because of their kind and not their id.
        game::GFriend::Msg_50_8_ other;
        other.set_event2(event2);
        other.set_operation(operation);
        *other.mutable_friend_() = player(70, "Ma", 1, 99);
        reply(50, 8, other);
        EXPECT_EQ(drawn.get(), content(card));
    }
    EXPECT_EQ(20, entry->level);

    // Another player's current data refreshes his entry, not this card.
    FriendObject* other = befriend(player(71, "Ne", 2, 10));
    game::GFriend::Msg_50_8_ otherCurrent;
    otherCurrent.set_event2(12);
    *otherCurrent.mutable_friend_() = player(71, "Ne", 1, 11);
    reply(50, 8, otherCurrent);
    EXPECT_EQ(11, other->level);
    // Entry 71 went from level 10 to 11, but the card shows player 70, so its content is still the
    // same node.
    EXPECT_EQ(drawn.get(), content(card));
    EXPECT_EQ(70, card->record()->rid);

    game::GFriend::Msg_50_8_ current;
    current.set_event2(12);
    current.set_operation(0);
    *current.mutable_friend_() = player(70, "Ma", 1, 45);
    reply(50, 8, current);
    ASSERT_EQ(2, screenkit::store()->friendsList->count());
    // The same object at the same index means the entry was updated and not replaced, so pointers
    // to it stay good. The count of 2 rules out an added duplicate.
    EXPECT_EQ(entry, screenkit::store()->friendsList->objectAtIndex(0));
    EXPECT_EQ(45, entry->level);
    EXPECT_EQ(1, entry->online);
    EXPECT_EQ(45, card->record()->level);
    // The old content is gone, so nodes fetched from the card before a refresh must be looked up
    // again.
    EXPECT_EQ(nullptr, drawn.get());
    EXPECT_EQ("Ma  Lv45", textBelow(content(card)->childByTag(FriendsOperateLayer::kTitleTag)));
    // Now online: chat and flowers instead of the message.
    EXPECT_EQ((std::vector<int>{101, 103, 106, 104, 105}), buttonTags(card));

    // Two bytes that both announce a further one make an unfinished number, which protobuf cannot
    // parse; the failure is logged.
    replyBytes(50, 8, "\xff\xff");
    EXPECT_TRUE(log.contains("parse msg_50_8_ error!"));
}

// For a blacklisted player the card sends role look-up 20/6 and not the friend request 50/12, and
// draws itself from the answer.
TEST_F(FriendsOperateLayerTest, ABlockedPlayersCardComesFromHisRoleLookUp) {
    connect();
    FriendObject* entry = block(player(80, "Ba", 1, 20));
    FriendsOperateLayer* card = openCard(player(80, "Ba", 1, 20));
    EXPECT_EQ((std::vector<long long>{80}), sentRids<game::GRole::Msg_20_6>(20, 6));
    EXPECT_TRUE(sent(50, 12).empty());
    SceneManager::sharedSceneManager()->hideQuickLoading();

    // Another player's look-up is not drawn.
    answerRole(81, "Other", 60);
    // The answer is matched by id: 81 is not the player this card waits for, so it stays empty.
    EXPECT_EQ(nullptr, content(card));

    answerRole(80, "Ba", 42);
    ASSERT_NE(nullptr, content(card));
    EXPECT_EQ("Ba  Lv42", textBelow(content(card)->childByTag(FriendsOperateLayer::kTitleTag)));
    // The card shows an intimacy of 0 for a role look-up, while the power comes from the role that
    // the base fixture builds.
    EXPECT_EQ("0", textBelow(content(card)->childByTag(FriendsOperateLayer::kIntimacyTag)));
    EXPECT_EQ("12345", textBelow(content(card)->childByTag(FriendsOperateLayer::kPowerTag)));

    // Current data refreshes the blacklist entry; the role card stays.
    engine::Node* drawn = content(card);
    game::GFriend::Msg_50_8_ current;
    current.set_event2(12);
    *current.mutable_friend_() = player(80, "Ba", 2, 43);
    reply(50, 8, current);
    // The entry goes from 20 to 43 while the card keeps the content drawn at level 42, so the two
    // may differ until the card is opened again.
    EXPECT_EQ(43, entry->level);
    EXPECT_EQ(drawn, content(card));

    replyBytes(20, 6, "\xff\xff");
    EXPECT_TRUE(log.contains("parse Msg_20_6_ error"));
}

// One row holds two players. B was added last and stands in the left half, A in the right. A touch
// on the left opens the card on side 2, one on the right on side 1, so the card does not cover the
// player touched.
TEST_F(FriendsOperateLayerTest, TouchingAListedPlayerOpensHisCardOnTheOtherSide) {
    connect();
    befriend(player(1, "A", 1));
    befriend(player(2, "B", 1));
    auto* list = dynamic_cast<FriendsListLayer*>(WindowRegistry::shared().createTab(FriendsListLayer::kFunctionId));
    ASSERT_NE(nullptr, list);
    page()->addChild(list);
    driver.step();
    const struct {
        int half;
        std::int64_t rid;
        int side;
    } cases[] = {{0, 2, 2}, {1, 1, 1}};
    for (const auto& c : cases) {
        engine::TableCell* cell = list->table()->getTableView()->cellAtIndex(0);
        ASSERT_NE(nullptr, cell);
        tapAt(cell, {c.half == 0 ? 200.f : 700.f, 65.f});
        auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(list);
        ASSERT_NE(nullptr, card);
        EXPECT_EQ(c.rid, card->roleId());
        EXPECT_EQ(c.side, card->side());
        auto* frame = dynamic_cast<BaseTipLayer*>(card->parent()->parent());
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(c.side, int(frame->side()));
        // The frame is a child of the list page itself, so it goes when the page goes.
        EXPECT_EQ(list, frame->parent());
        EXPECT_EQ(FriendsListLayer::kCardZ, frame->zOrder());
        // Taken away so that the next search in the list finds the new card and not this one.
        frame->removeFromParent(true);
        SceneManager::sharedSceneManager()->hideQuickLoading();
        driver.step();
    }
}

} // namespace

namespace {

class FriendListUnderPushesTest : public friendstest::FriendsTest {
protected:
    // Sends one friend push through the same reply path as the server's; event2 and operation
    // together choose what the page does with the data.
    void push(int event2, int operation, const game::MFriendData& data) {
        game::GFriend::Msg_50_8_ message;
        message.set_event2(event2);
        message.set_operation(operation);
        *message.mutable_friend_() = data;
        reply(50, 8, message);
    }
    // Row and half together give the player's place in the list as row times 2 plus half: row 2,
    // half 1 is place 5.
    void tapHalf(FriendsListLayer* list, unsigned index, int half) {
        engine::TableCell* cell = list->table()->getTableView()->cellAtIndex(index);
        ASSERT_NE(nullptr, cell);
        tapAt(cell, {half == 0 ? 200.f : 700.f, 65.f});
    }
};

// The page and the open card keep no pointer into `friendsList`: entries removed, replaced and
// refreshed under them leave both drawing from the store as it is now.
TEST_F(FriendListUnderPushesTest, EntriesReplacedUnderThePageAndTheOpenCard) {
    connect();
    // Odd numbers are online and even ones offline, five of each, so the online players fill
    // places 0 to 4.
    for (int i = 0; i < 10; ++i)
        befriend(player(100 + i, "F" + std::to_string(i), i % 2 ? 1 : 2));
    auto* list = dynamic_cast<FriendsListLayer*>(WindowRegistry::shared().createTab(FriendsListLayer::kFunctionId));
    ASSERT_NE(nullptr, list);
    page()->addChild(list);
    driver.step();
    engine::TableView* table = list->table()->getTableView();
    // Five rows of 130 in a view of 520: halfway down.
    const engine::Point scrolled(0.f, -65.f);
    table->setContentOffset(scrolled);
    driver.step();
    tapHalf(list, 2, 1);
    // Place 5 is the first offline player, which is why his return as online must move him.
    ASSERT_EQ(5, list->selected());
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(list);
    ASSERT_NE(nullptr, card);
    // The id is kept because places change with the pushes below, while the id goes on naming the
    // same player.
    const std::int64_t shown = card->roleId();
    SceneManager::sharedSceneManager()->hideQuickLoading();

    // The card's player leaves the list and comes back as a new entry; another is updated.
    push(3, 3, player(shown, "gone", 2));
    push(2, 2, player(shown, "back", 1, 44));
    push(9, 9, player(101, "F1", 1, 60));
    push(12, 0, player(shown, "back", 1, 45));
    // One player left and one came back, so the number is still ten, and rebuilding the rows must
    // not throw away the scroll position.
    EXPECT_EQ(10u, list->shownIds().size());
    EXPECT_EQ(scrolled, table->contentOffset());
    // Back online he comes first, and the highlight with him.
    ASSERT_EQ(0, list->selected());
    EXPECT_EQ(shown, list->shownIds()[0]);
    // The card follows its player by id: level 44 came with the new entry and 45 with the current
    // data after it.
    EXPECT_EQ(45, card->record()->level);
    for (int i = 0; i < screenkit::store()->friendsList->count(); ++i) {
        auto* entry = static_cast<FriendObject*>(screenkit::store()->friendsList->objectAtIndex(i));
        if (entry->rid == shown) {
            EXPECT_EQ(45, entry->level);
        }
    }
    // Rows outside the view have no cell and are skipped. The others must still draw text after
    // their entries were replaced.
    for (unsigned row = 0; row < list->numberOfCellsInTableView(nullptr); ++row)
        if (engine::TableCell* cell = table->cellAtIndex(row)) {
            EXPECT_FALSE(textBelow(cell).empty());
        }
    // The card opened before the pushes still answers a press and closes for the details, though
    // the entry it was opened from is gone.
    tap(button(card, FriendsOperateLayer::kLookTag));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<FriendsOperateLayer>(list));
}

} // namespace
