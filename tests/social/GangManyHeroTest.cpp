// The guild's many-heroes room opened by its function id: the seats for a seated player and for
// one who is not, the invitation, sitting down, hiring a hero through the tip dialog, the end of a
// gathering and leaving the room, with the replies through the real dispatch.

#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SpriteMenuItem.h"
#include "records/GangArchitectureObject.h"
#include "net/Replies.h"
#include "records/RecordLists.h"
#include "social/GangActiveManyHeroLayer.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/XYesNoTipDialog.h"

#include "chat.pb.h"
#include "family.pb.h"

#include <gtest/gtest.h>

namespace {

using screenkit::store;

class GangManyHeroTest : public guildtest::GuildActivityTest {
protected:
    GangManyHeroTest() {
        loadActivityTables();
        // The "do not ask again" choice lives in the shared user defaults and outlasts a fixture.
        // The hiring test sets it to true, so it is reset here, or a later test would get no
        // dialog.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(GangActiveManyHeroLayer::kHireTipKind),
                                               false);
    }

    // The room with the seats of the reply (member ids; 0 empty, 1 a hired hero).
    GangActiveManyHeroLayer* show(std::initializer_list<long long> seats) {
        // The replies follow the order of opening: first the empty answer to 120/2, then the
        // seats. A test connects before calling this. The null check here does not stop the test,
        // so callers assert on the result again.
        auto* screen = open<GangActiveManyHeroLayer>();
        EXPECT_NE(nullptr, screen);
        reply(120, 2, game::GFamily::Msg_120_2_());
        reply(120, 28, room(seats));
        return screen;
    }
    // The position in the list is the seat's index. Empty seats and hired heroes get a name like
    // "队友1" as well, so a screen that shows "侠客" for id 1 is not simply repeating the reply.
    static game::GFamily::Msg_120_28_ room(std::initializer_list<long long> seats) {
        game::GFamily::Msg_120_28_ message;
        for (long long id : seats) {
            game::GFamily::MFamilyMember* member = message.add_rolelist();
            member->set_rid(id);
            member->set_name(id == kSelf ? "我" : "队友" + std::to_string(id));
            member->set_job(1);
            member->set_sex(1);
        }
        return message;
    }
    // Seats are tagged by their index and searched below the seat layer; the result is null when
    // the seat is missing.
    engine::SpriteMenuItem* seat(int index) {
        return dynamic_cast<engine::SpriteMenuItem*>(
            byTag(GangActiveManyHeroLayer::kSeatTag + index, byTag(GangActiveManyHeroLayer::kSeatLayerTag)));
    }
    // Compares the frame of the button's normal image. A missing button or an image that is not a
    // sprite counts as not showing it, so a null seat is a failed check and not a crash.
    static bool shows(engine::SpriteMenuItem* button, const char* frame) {
        auto* face = button ? dynamic_cast<engine::Sprite*>(button->normalImage()) : nullptr;
        return face && face->shownFrame() == screenkit::frameNamed(frame);
    }
    XYesNoTipDialog* hireDialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
    // Used for sitting down (120/29) and for hiring (120/31), so it relies on both requests
    // carrying the index in the same field. The tests check seats 2, 3 and 4 and not 0, which an
    // absent field would also give.
    static int index(const testserver::Request& request) {
        game::GFamily::Msg_120_29 body;
        body.ParseFromString(request.body);
        return body.index();
    }
};

TEST_F(GangManyHeroTest, SeatedAndNotSeated) {
    struct Case {
        const char* name;
        std::initializer_list<long long> seats;
        const char* emptyFace;
        bool invite;
    };
    // Empty seats offer a call to a seated player and a place to one who is not. The first list
    // has three zeros and the second four, hence "空位 3" and "空位 4".
    const Case cases[] = {
        {"seated", {9001, kSelf, 0, 1, 0, 0}, "gang_manyhero_call_n.png", true},
        {"not seated", {9001, 0, 0, 1, 0, 0}, "gang_manyhero_join_n.png", false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GangActiveManyHeroLayer* screen = show(c.seats);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.invite, screen->isSeated());
        EXPECT_TRUE(shows(seat(0), "gang_manyhero_head.png"));
        EXPECT_TRUE(shows(seat(3), "gang_manyhero_head.png"));
        EXPECT_TRUE(shows(seat(4), c.emptyFace));
        EXPECT_NE(nullptr, byText("队友9001", screen));
        EXPECT_NE(nullptr, byText("侠客", screen));
        EXPECT_NE(nullptr, byText(c.invite ? "空位 3" : "空位 4", screen));
        EXPECT_EQ(c.invite, buttonWithText("邀请", screen) != nullptr);
        // The rewards of the hall's level (building 2 at level 1), beside the pictures of their icons.
        EXPECT_NE(nullptr, byText("100", screen));
        EXPECT_NE(nullptr, byText("200", screen));
        EXPECT_EQ(1u, testsupport::spritesOfFile(screen, "ui/moneyicon/moneyicon_5.png").size());
        EXPECT_EQ(1u, testsupport::spritesOfFile(screen, "ui/moneyicon/moneyicon_9.png").size());
        // Closes the room so that the next case opens a new one instead of reading the seats of
        // this one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(GangManyHeroTest, TheInvitationGoesToTheChatFromTheInvitationTable) {
    connect();
    GangActiveManyHeroLayer* screen = show({kSelf, 0, 0, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    // The player sits in seat 0, because the button is not there for someone without a seat.
    tap(buttonWithText("邀请", screen));
    const auto requests = sent(60, 1);
    ASSERT_EQ(1u, requests.size());
    game::GChat::Msg_60_1 body;
    ASSERT_TRUE(body.ParseFromString(requests[0].body));
    EXPECT_EQ(2, body.type());
    EXPECT_EQ("来群英会吧", body.chatdata());
}

TEST_F(GangManyHeroTest, AnEmptySeatSeatsThePlayerAndAnOccupiedOneIsInert) {
    connect();
    GangActiveManyHeroLayer* screen = show({9001, 1, 0, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    tap(seat(0));
    // Seat 0 holds another player and seat 1 a hired hero. Neither may lead to a request or a
    // dialog, even when the hero's seat is pressed repeatedly.
    testsupport::pressThrice(driver, scene(), [&] { tap(seat(1)); });
    EXPECT_TRUE(sent(120, 29).empty());
    EXPECT_TRUE(sent(120, 31).empty());
    EXPECT_EQ(nullptr, hireDialog());

    tap(seat(4));
    const auto requests = sent(120, 29);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(4, index(requests[0]));
    game::GFamily::Msg_120_29_ sat;
    // The answer brings the whole row of seats, with the player now in seat 4.
    for (long long id : {9001LL, 1LL, 0LL, 0LL, kSelf, 0LL}) {
        game::GFamily::MFamilyMember* member = sat.add_rolelist();
        member->set_rid(id);
    }
    reply(120, 29, sat);
    EXPECT_TRUE(screen->isSeated());
    // Seat 2 was not tapped, yet its face changes from joining to calling, so the answer redraws
    // the other empty seats too.
    EXPECT_TRUE(shows(seat(2), "gang_manyhero_call_n.png"));
}

TEST_F(GangManyHeroTest, ARefusedSeatKeepsTheSeatsDrawn) {
    connect();
    GangActiveManyHeroLayer* screen = show({9001, 1, 0, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    tap(seat(4));
    ASSERT_EQ(1u, sent(120, 29).size());
    // The refusal has an empty body. Read as a list of seats it would clear the room, so the state
    // has to be looked at before the body.
    replyBytes(120, 29, "", Replies::kRefusedState);
    EXPECT_FALSE(screen->isSeated());
    ASSERT_FALSE(screen->seats().empty());
    EXPECT_EQ(9001, screen->seats()[0]->rid);
    EXPECT_TRUE(shows(seat(0), "gang_manyhero_head.png"));
    EXPECT_TRUE(shows(seat(1), "gang_manyhero_head.png"));
    EXPECT_TRUE(shows(seat(4), "gang_manyhero_join_n.png"));
    EXPECT_NE(nullptr, byText("队友9001", screen));
    EXPECT_NE(nullptr, byText("空位 4", screen));
}

TEST_F(GangManyHeroTest, ASeatedPlayerHiresAHeroThroughTheTipDialogOnce) {
    connect();
    GangActiveManyHeroLayer* screen = show({kSelf, 0, 0, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    tap(seat(2));
    XYesNoTipDialog* dialog = hireDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(GangActiveManyHeroLayer::kHireTipKind, dialog->tipKind());
    // The dialog carries the seat in its tag, which ties the later confirmation to seat 2.
    EXPECT_EQ(GangActiveManyHeroLayer::kSeatTag + 2, dialog->tag());
    EXPECT_NE(std::string::npos, textBelow(dialog).find("花88元宝雇佣侠客吗")) << textBelow(dialog);
    tap(dialog->yesButton());
    auto requests = sent(120, 31);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(2, index(requests[0]));

    // Not asked again: a second press before the answer sends nothing more.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(GangActiveManyHeroLayer::kHireTipKind), true);
    // The first request is still unanswered after 5.5 seconds, and the press must not send a
    // second one.
    driver.advance(5.5f);
    tap(seat(3));
    EXPECT_EQ(1u, sent(120, 31).size());

    game::GFamily::Msg_120_31_ hired;
    for (long long id : {kSelf, 0LL, 1LL, 0LL, 0LL, 0LL})
        hired.add_rolelist()->set_rid(id);
    reply(120, 31, hired);
    EXPECT_TRUE(shows(seat(2), "gang_manyhero_head.png"));
    // Once the answer is in, the same press goes through, and with no dialog to confirm, thanks to
    // the stored choice.
    tap(seat(3));
    requests = sent(120, 31);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(3, index(requests[1]));
}

TEST_F(GangManyHeroTest, TheEndOfAGatheringClearsTheSeats) {
    connect();
    GangActiveManyHeroLayer* screen = show({kSelf, 9001, 1, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    // An empty body is a valid end without rewards: the tip gives the plain message and no
    // amounts.
    replyBytes(120, 32, "");
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ("群英会结束", tips().back());
    // The seats stay in place with member id 0 instead of being removed, so six empty ones are
    // counted and drawn.
    for (const auto& each : screen->seats())
        EXPECT_EQ(0, each->rid);
    EXPECT_TRUE(shows(seat(0), "gang_manyhero_join_n.png"));
    EXPECT_NE(nullptr, byText("空位 6", screen));

    // Fills the room again, so that the second end, this time with rewards, has a seated player to
    // clear.
    reply(120, 28, room({kSelf, 9001, 0, 0, 0, 0}));
    game::GFamily::Msg_120_32_ paid;
    paid.set_shengwang(30);
    paid.set_contribute(40);
    reply(120, 32, paid);
    EXPECT_EQ("声望+30 贡献+40", tips().back());
    EXPECT_FALSE(screen->isSeated());
}

TEST_F(GangManyHeroTest, OpeningAndLeavingTheRoom) {
    connect();
    // Set before the room opens, because the tip and the label without rewards are expected right
    // on opening.
    store()->roleOneDayObject->familyMeetingCount = 0;
    GangActiveManyHeroLayer* screen = show({});
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, sent(120, 2).size());
    EXPECT_EQ(1u, sent(120, 28).size());
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ("今日次数已用完", tips().front());
    EXPECT_NE(nullptr, byText("今日已无奖励", screen));
    EXPECT_EQ(nullptr, byText("奖励", screen));
    // Leaving is reported by 120/33. It must not go out while the room is open, and exactly once
    // after it closes.
    EXPECT_TRUE(sent(120, 33).empty());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(1u, sent(120, 33).size());
}

TEST_F(GangManyHeroTest, AHallLevelWithoutABaseRowShowsNoAmounts) {
    connect();
    // Raises building 2, the hall, to a level the activity tables have no base row for. The
    // heading of the rewards stays, while the amounts are left out instead of being taken from
    // another level.
    recordlists::findFirst(store()->gangBuildLevelArray, &GangArchitectureObject::id, 2)->level = 2;
    GangActiveManyHeroLayer* screen = show({kSelf, 0, 0, 0, 0, 0});
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2, screen->hallLevel());
    EXPECT_NE(nullptr, byText("奖励", screen));
    EXPECT_EQ(nullptr, byText("100", screen));
    EXPECT_EQ(nullptr, byText("300", screen));
}

} // namespace
