// The global pre-dispatch: the store updates of its twelve identifiers, seen by the observers of
// the same response, bodies that do not decode, and the closing of the awaited loading boxes.
#include "records/BagObject.h"
#include "records/BulletinObject.h"
#include "records/EquipAttrObject.h"
#include "records/FriendObject.h"
#include "records/HorseObject.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "tests/net/GlobalHandlersFixture.h"

#include "bag.pb.h"
#include "boss.pb.h"
#include "chargelottery.pb.h"
#include "equip.pb.h"
#include "friend.pb.h"
#include "horse.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "skill.pb.h"
#include "tianming.pb.h"

#include <memory>

namespace {

using globalhandlers::GlobalHandlersTest;
using globalhandlers::RecordingObserver;

// Builds the wire record the bag and equipment pushes carry, always with a count of 1. With
// equipment false the bodyIndex argument is ignored.
game::MGoodObj good(int grid, int sysId, std::int64_t unitId, int bodyIndex, bool equipment = true) {
    game::MGoodObj entry;
    entry.mutable_grid()->set_gridindex(grid);
    entry.mutable_grid()->set_sysid(sysId);
    entry.mutable_grid()->set_unitid(unitId);
    entry.mutable_grid()->set_num(1);
    // Calling mutable_equipattr() creates the submessage even when nothing is then set in it. It
    // must therefore stay behind the test, or an item without attributes could not be told from
    // one with body index 0.
    if (equipment)
        entry.mutable_equipattr()->set_bodyindex(bodyIndex);
    return entry;
}

// Appends empty grids whose gridIndex equals their position. That holds only when the bag starts
// empty, as it does in the tests that call this.
void fillBag(GlobalDataHelper* store, int grids) {
    for (int i = 0; i < grids; ++i) {
        auto* grid = new BagObject();
        grid->gridIndex = i;
        store->bagDataArray->addObject(grid);
    }
}

// Body slots count from 1 and the array from 0. Slot 2 gets sysId 90002 and unit 7002 and is read
// back with wornAt(store, 1). The unit ids matter later, because an item taken off is found by its
// unit.
void fillWorn(GlobalDataHelper* store, int slots) {
    google::protobuf::RepeatedPtrField<game::MGoodObj> worn;
    for (int slot = 1; slot <= slots; ++slot)
        *worn.Add() = good(0, 90000 + slot, 7000 + slot, slot);
    store->fillEquipData(worn);
}

BagObject* bagAt(GlobalDataHelper* store, int i) {
    return recordlists::at<BagObject>(store->bagDataArray, i);
}
// Takes the array position, which is one less than the body slot.
BagObject* wornAt(GlobalDataHelper* store, int i) {
    return recordlists::at<BagObject>(store->equipDataArray, i);
}

// The observer key is module * 10000 + command, so 80,1 becomes 800001. The callback reads the
// store while the response is being handed out, which fails if observers run before the store
// update.
TEST_F(GlobalHandlersTest, ObserversOfTheSameResponseSeeTheUpdatedStore) {
    RecordingObserver screen;
    // No count can be -1, so a callback that never ran is not mistaken for an empty bag.
    int seenGrids = -1;
    screen.onMessage = [&](ResponseData*) { seenGrids = store()->bagDataArray->count(); };
    MessageCenter::shared()->addNetObserver(&screen, 800001, 0);
    // Five grids are held beforehand so that replacing shows: two records must leave 2 grids,
    // where appending would leave 7.
    fillBag(store(), 5);

    game::GBag::Msg_80_1_ bag;
    bag.set_gridsum(40);
    bag.set_gridmax(80);
    *bag.add_bagdata() = good(0, 40001, 1, -1, false);
    *bag.add_bagdata() = good(1, 40002, 2, -1, false);
    deliver(80, 1, bag);
    EXPECT_EQ(2, seenGrids);
    EXPECT_EQ(40, store()->bagSum);
    EXPECT_EQ(80, store()->bagMax);
    EXPECT_TRUE(store()->isGetBagData);

    // The bag is always replaced: an empty list empties it.
    deliver(80, 1, game::GBag::Msg_80_1_());
    EXPECT_EQ(0, seenGrids);
    // The observer lives on this test's stack while the message center is shared, so it has to be
    // unregistered before the function returns.
    MessageCenter::shared()->removeNetObserver(&screen, 800001, 0);
}

TEST_F(GlobalHandlersTest, RoleBattlePushCopiesOnlyThePresentFields) {
    // Both values differ from 0, the value an unset number reads as. A handler that copied without
    // asking for presence would turn headLayer into 0.
    store()->roleBattleObject->competeOrder = 5;
    store()->roleBattleObject->headLayer = 7;
    store()->roleBattleObject->cangJingGeDataList->addObject(new XDataObject());

    game::GRole::Msg_20_19_ push;
    push.mutable_rolebattle()->set_competeorder(12);
    deliver(20, 19, push);
    EXPECT_EQ(12, store()->roleBattleObject->competeOrder);
    EXPECT_EQ(7, store()->roleBattleObject->headLayer);
    EXPECT_EQ(1, store()->roleBattleObject->cangJingGeDataList->count()); // an empty list keeps the held one

    // The same message is sent again with two entries added. They replace the one held entry,
    // giving 2 and not 3, while the copyList entry must be ignored.
    push.mutable_rolebattle()->add_cangjinggedatalist()->set_layer(3);
    push.mutable_rolebattle()->add_cangjinggedatalist()->set_layer(4);
    push.mutable_rolebattle()->add_copylist()->set_id(10001); // not a field this push copies
    deliver(20, 19, push);
    EXPECT_EQ(2, store()->roleBattleObject->cangJingGeDataList->count());
    EXPECT_EQ(0, store()->roleBattleObject->copyList->count());
}

TEST_F(GlobalHandlersTest, SkillListAndOrder) {
    game::GSkill::Msg_30_2_ skills;
    // Eight ids, 100 to 107, go into an order of six places, so index 5 holds 105 and the last two
    // are dropped.
    for (int i = 0; i < 8; ++i)
        skills.add_skillorderlist(100 + i);
    deliver(30, 2, skills);
    EXPECT_EQ(105, store()->roleSkillOrderArray[5]); // the first six only
    // The first push has no skill list, yet the data counts as received. The second reuses the
    // message with two skills added.
    EXPECT_EQ(0, store()->roleSkillArray->count());
    EXPECT_TRUE(store()->isGetRoleSkillData);

    skills.add_skilllist()->set_id(3001);
    skills.add_skilllist()->set_id(3002);
    deliver(30, 2, skills);
    EXPECT_EQ(2, store()->roleSkillArray->count());
}

// Two pushes with different rules for where an item goes. 40,4 chooses between bag grid and worn
// slot by body index. In 40,5 body index 0 means the item was taken off.
TEST_F(GlobalHandlersTest, EquipmentChangesLandInTheBagOrTheWornSlot) {
    fillBag(store(), 6);
    fillWorn(store(), 4);

    game::GEquip::Msg_40_4_ change;
    *change.add_equip() = good(2, 40010, 11, 0, false); // no attributes: body index -1
    *change.add_equip() = good(3, 90010, 12, 0);        // body index 0
    *change.add_equip() = good(0, 90011, 13, 2);        // worn slot 2
    *change.add_equip() = good(40, 90012, 14, 0);       // outside the bag
    deliver(40, 4, change);
    // Grid indexes 2 and 3 pick the bag positions. The third item names grid 0 but body index 2,
    // so it goes to worn position 1. Grid 40 lies beyond the six held and must not make the bag
    // grow.
    EXPECT_EQ(40010, bagAt(store(), 2)->sysId);
    EXPECT_EQ(90010, bagAt(store(), 3)->sysId);
    EXPECT_EQ(90011, wornAt(store(), 1)->sysId);
    EXPECT_EQ(6, store()->bagDataArray->count());

    game::GEquip::Msg_40_5_ wear;
    *wear.add_equip() = good(0, 90001, 7001, 0); // taken off: the slot holding unit 7001
    *wear.add_equip() = good(0, 90020, 20, 3);   // put on in body slot 3
    *wear.add_equip() = good(0, 90021, 21, 99);  // no such slot
    deliver(40, 5, wear);
    // Unit 7001 was put in slot 1 by fillWorn. Taking it off clears that record but keeps its
    // place, since positions stand for body slots: the count stays 4, and slot 99 adds nothing
    // either.
    EXPECT_EQ(0, wornAt(store(), 0)->sysId);
    EXPECT_EQ(90020, wornAt(store(), 2)->sysId);
    ASSERT_NE(nullptr, wornAt(store(), 2)->eaObject);
    EXPECT_TRUE(wornAt(store(), 2)->eaObject->isEquiping);
    EXPECT_EQ(4, store()->equipDataArray->count());
}

// Each row sets up the three lists, pushes one operation for rid 5 and compares all three lists,
// so a record left behind in its old list is caught as well as one missing from the new.
TEST_F(GlobalHandlersTest, FriendOperationsMoveRecordsBetweenTheLists) {
    struct Case {
        int operation;
        std::vector<int> friends, black, apply; // rids before
        std::vector<int> friendsAfter, blackAfter, applyAfter;
    };
    // In the row {5, 6, 5} for operation 2, rid 5 enters the friends once while both of its
    // applications go, leaving only 6. Operations 4 and 7 differ for a rid that is not held: 4
    // lists it anyway, 7 does nothing.
    const Case cases[] = {
        {1, {}, {}, {5}, {}, {}, {5}},        // a repeated application is listed once
        {1, {}, {}, {}, {}, {}, {5}},         //
        {2, {}, {}, {5, 6, 5}, {5}, {}, {6}}, // accepted: out of the applications
        {3, {4, 5}, {}, {}, {4}, {}, {}},     //
        {4, {}, {}, {}, {}, {5}, {}},         // blacking a stranger still lists it
        {4, {5}, {}, {}, {}, {5}, {}},        //
        {7, {}, {5}, {}, {5}, {}, {}},        // back from the black list
        {7, {}, {}, {}, {}, {}, {}},          // only from the black list
        {8, {}, {5, 6}, {}, {}, {6}, {}},     //
        {10, {}, {}, {5}, {}, {}, {}},        //
        {12, {5}, {}, {}, {5}, {}, {}},       // unknown operation
    };
    // Clears before filling, because the rows share one store and would otherwise inherit the
    // lists of the row before.
    auto fill = [](XDataArray* list, const std::vector<int>& rids) {
        recordlists::clear(list);
        for (int rid : rids) {
            auto* record = new FriendObject();
            record->rid = rid;
            list->addObject(record);
        }
    };
    // Returns the rids in list order, so the comparisons check order and repeats, not just
    // membership.
    auto rids = [](XDataArray* list) {
        std::vector<int> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(static_cast<int>(recordlists::at<FriendObject>(list, i)->rid));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("operation " + std::to_string(c.operation));
        fill(store()->friendsList, c.friends);
        fill(store()->friendBlackList, c.black);
        fill(store()->friendApplyList, c.apply);
        game::GFriend::Msg_50_8_ push;
        push.set_operation(c.operation);
        push.mutable_friend_()->set_rid(5);
        push.mutable_friend_()->set_name("甲");
        deliver(50, 8, push);
        EXPECT_EQ(c.friendsAfter, rids(store()->friendsList));
        EXPECT_EQ(c.blackAfter, rids(store()->friendBlackList));
        EXPECT_EQ(c.applyAfter, rids(store()->friendApplyList));
    }

    // 9 copies the record, 11 renames every matching entry.
    fill(store()->friendsList, {5, 5});
    game::GFriend::Msg_50_8_ rename;
    rename.set_operation(11);
    rename.mutable_friend_()->set_rid(5);
    rename.mutable_friend_()->set_name("乙");
    deliver(50, 8, rename);
    EXPECT_EQ("乙", recordlists::at<FriendObject>(store()->friendsList, 1)->name);
    rename.set_operation(9);
    rename.mutable_friend_()->set_level(77);
    deliver(50, 8, rename);
    EXPECT_EQ(77, recordlists::at<FriendObject>(store()->friendsList, 0)->level);
    EXPECT_EQ(1, recordlists::at<FriendObject>(store()->friendsList, 1)->level);
}

TEST_F(GlobalHandlersTest, MountStarsBossAndLotteries) {
    game::GHorse::Msg_150_2_ horse;
    horse.mutable_horse()->set_level(9);
    deliver(150, 2, horse);
    EXPECT_EQ(9, store()->mainHorseObject->level);

    // The icon value is stored by the first push, but isGetTMIconData stays down with only the bag
    // and icon marks set. The second push sends the same message with the attribute mark added,
    // and then the flag goes up.
    game::GTianMing::Msg_200_0_ stars;
    stars.add_tianminglist()->set_id(1);
    stars.add_icolist(4);
    stars.set_changebag(1);
    stars.set_changeicon(1);
    deliver(200, 0, stars);
    EXPECT_EQ(1, store()->TMRightArray->count());
    EXPECT_EQ(4, store()->TMIconArray[0]);
    EXPECT_FALSE(store()->isGetTMIconData);
    stars.set_changeattr(1);
    deliver(200, 0, stars);
    EXPECT_TRUE(store()->isGetTMIconData);

    // The kind picks the record: 1 goes to chongzhiLotteryData, 2 to lotteryData. Since the
    // message is reused, the count of 3 read afterwards shows that the second push left the first
    // record alone.
    game::GChargeLottery::Msg_390_3_ counts;
    counts.set_kind(1);
    counts.set_chargecount(3);
    counts.set_yanbao(300);
    deliver(390, 3, counts);
    counts.set_kind(2);
    counts.set_chargecount(4);
    deliver(390, 3, counts);
    EXPECT_EQ(3, store()->chongzhiLotteryData->chargeCount);
    EXPECT_EQ(300, store()->chongzhiLotteryData->yuanbao);
    EXPECT_EQ(4, store()->lotteryData->chargeCount);

    // Eleven bulletins with good ids 0 to 10 go into a list kept at ten. The oldest, id 0, falls
    // out, so the first one left is id 1.
    for (int i = 0; i < 11; ++i) {
        game::GChargeLottery::Msg_390_4_ bulletin;
        bulletin.set_kind(1);
        bulletin.mutable_bulletin()->set_goodid(i);
        deliver(390, 4, bulletin);
    }
    XDataArray* bulletins = store()->chongzhiLotteryData->bulletinArray;
    ASSERT_EQ(10, bulletins->count());
    EXPECT_EQ(1, recordlists::at<BulletinObject>(bulletins, 0)->goodId);

    game::GScene::Msg_70_11_ dungeons;
    deliver(70, 11, dungeons); // an empty list changes nothing
    EXPECT_EQ(0, store()->roleBattleObject->copyList->count());
}

// The box must close even though the handler got nothing from the body, or the player would stay
// behind it. Filling the bag first makes an unwanted change visible.
TEST_F(GlobalHandlersTest, BodiesThatDoNotDecodeChangeNothingButStillCloseTheBox) {
    struct Case {
        int module, command;
        const char* className;
    };
    const Case cases[] = {
        {20, 19, "game::GRole::Msg_20_19_"},
        {30, 2, "game::GSkill::Msg_30_2_"},
        {40, 4, "game::GEquip::Msg_40_4_"},
        {40, 5, "game::GEquip::Msg_40_5_"},
        {50, 8, "game::GFriend::Msg_50_8_"},
        {70, 11, "game::GScene::Msg_70_11_"},
        {80, 1, "game::GBag::Msg_80_1_"},
        {150, 2, "game::GHorse::Msg_150_2_"},
        {200, 0, "game::GTianMing::Msg_200_0_"},
        {290, 0, "game::MBoss::Msg_290_0_"},
        {390, 3, "game::GChargeLottery::Msg_390_3_"},
        {390, 4, "game::GChargeLottery::Msg_390_4_"},
    };
    fillBag(store(), 3);
    store()->bagSum = 3;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Set again for each row, because the closing in the row before has reset both values to
        // kNothingAwaited.
        scenes->longLoadingModule = c.module;
        scenes->longLoadingCommand = c.command;
        deliverBytes(c.module, c.command, std::string("\x0a\xff\xff\xff", 4)); // a length past the end
        EXPECT_TRUE(log.contains(std::string("parse ") + c.className + " error"));
        EXPECT_EQ(SceneManager::kNothingAwaited, scenes->longLoadingModule);
        EXPECT_EQ(SceneManager::kNothingAwaited, scenes->longLoadingCommand);
    }
    EXPECT_EQ(3, store()->bagDataArray->count());
    EXPECT_EQ(3, store()->bagSum);
    EXPECT_FALSE(store()->isGetBagData);
    EXPECT_EQ(0, store()->chongzhiLotteryData->bulletinArray->count());
}

TEST_F(GlobalHandlersTest, AwaitedBoxesCloseForTheirPairExceptForLogin) {
    engine::Retained<engine::Scene> scene(engine::Scene::create());
    engine::Director::shared().start(scene.get());
    tick();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The two boxes wait for different pairs at the same time, so closing one can be checked
    // against the other.
    scenes->showLongLoading();
    scenes->showQuickLoading();
    scenes->longLoadingModule = 10;
    scenes->longLoadingCommand = 5;
    scenes->quickLoadingModule = 170;
    scenes->quickLoadingCommand = 2;

    // This pair matches the long box exactly, so only the exception for module 10 keeps it open.
    deliverBytes(10, 5, ""); // module 10 leaves its box to the login handlers
    EXPECT_NE(nullptr, scene->childByTag(SceneManager::kLongLoadingTag));
    EXPECT_EQ(10, scenes->longLoadingModule);

    // The module alone is not enough: 170,3 leaves a box that waits for 170,2.
    deliverBytes(170, 3, ""); // another command of the module
    EXPECT_NE(nullptr, scene->childByTag(SceneManager::kQuickLoadingTag));
    deliverBytes(170, 2, "");
    EXPECT_EQ(nullptr, scene->childByTag(SceneManager::kQuickLoadingTag));
    EXPECT_EQ(SceneManager::kNothingAwaited, scenes->quickLoadingModule);
    EXPECT_NE(nullptr, scene->childByTag(SceneManager::kLongLoadingTag));
}

} // namespace
