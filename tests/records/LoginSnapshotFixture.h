/*
 * Builds one login message from counters and fixed numbers, then carries its contents over into a
 * GlobalDataHelper. makeSnapshot takes four list lengths from Size and calls fillGood for worn
 * equipment, bag and depot; fillStore reads the finished message part by part and writes the
 * store's records, lists, flags and plain values. No clock or random number is involved, so equal
 * sizes give equal messages. The store must already hold its records and lists, because fillStore
 * writes through those pointers without null checks.
 */
#pragma once

#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityRewardObject.h"
#include "records/ActivityStatusObject.h"
#include "records/BagObject.h"
#include "records/CouplesObject.h"
#include "records/FashionObject.h"
#include "records/FightAttObject.h"
#include "records/FriendObject.h"
#include "records/FriendsBlessObject.h"
#include "records/GangArchitectureObject.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/LotteryDataObject.h"
#include "records/MKVObject.h"
#include "records/PetObject.h"
#include "records/RecordLists.h"
#include "records/RewardDataObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/ShareTaskObject.h"
#include "records/TaskObject.h"
#include "records/ZhongJiObject.h"

#include "account.pb.h"

#include <string>

// A large login snapshot and the filling of the store from it, as the login handler does with the
// records (the task tracker and the screens it refreshes left aside). Shared by the store's test
// and its benchmark.
namespace loginsnapshot {

// Only these four lengths can be chosen; the other lists in makeSnapshot have fixed lengths. Zero
// gives an empty list, since the loop then does not run.
struct Size {
    int bagGrids = 200;
    int depotGrids = 200;
    int friends = 100;
    int tasks = 50;
};

// Fills one entry in place; good must not be null and stays owned by the message it was added to.
// The values follow from grid: grid 8 as equipment gets sysid 90009, strength level 8 and strength
// 108, while grid 5 as a plain item gets sysid 40006 and a count of 6. A bodyIndex of zero or less
// leaves that field unset.
inline void fillGood(game::MGoodObj* good, int grid, bool equipment, int bodyIndex) {
    game::MBagGrid* cell = good->mutable_grid();
    cell->set_gridindex(grid);
    cell->set_sysid(equipment ? 90001 + grid : 40001 + grid);
    // Depends on grid alone, so worn slot 1, bag grid 1 and depot grid 1 all carry 1000001; the id
    // tells entries apart only within one list.
    cell->set_unitid(1000000LL + grid);
    cell->set_bind(grid % 2);
    // Equipment has a count of 1; other goods run from 1 to 99 and start over, so grid 98 holds 99
    // and grid 99 holds 1.
    cell->set_num(equipment ? 1 : 1 + grid % 99);
    cell->set_type(equipment ? 2 : 1);
    // The return has to come before mutable_equipattr, because that call creates the sub-message
    // and would make a plain item appear to have equipment attributes.
    if (!equipment)
        return;
    game::MEquipAttr* attributes = good->mutable_equipattr();
    attributes->set_strengthlevel(grid % 15);
    attributes->set_strength(100 + grid);
    if (bodyIndex > 0)
        attributes->set_bodyindex(bodyIndex);
    for (int i = 0; i < 4; ++i) {
        game::MEquipAddAttr* extra = attributes->add_addattr();
        extra->set_type(i + 1);
        extra->set_value(10 * i + grid);
    }
    for (int i = 0; i < 3; ++i)
        attributes->add_holelist()->set_holeindex(i);
    attributes->mutable_orangedataobj()->set_orangejinglianlevel(grid % 5);
}

inline game::GAccount::MLoginData makeSnapshot(const Size& size = Size()) {
    game::GAccount::MLoginData data;
    game::MRoleObj* role = data.mutable_role();
    role->set_id(880001);
    role->set_name("大侠");
    role->set_level(60);
    role->set_strength(54321);
    role->set_gangname("天下会");
    role->mutable_fightattr()->set_hp(9000);
    role->mutable_fightattr()->set_hit(95.5f);
    role->mutable_roleoneday()->set_competecount(5);
    role->mutable_roleoneday()->add_blackmarketbuylimitlist(2);
    // Touching expdan makes the whole rolebuff present, so fillStore takes its buff branch. Key 0
    // gives type -1 without a lookup, which keeps the snapshot independent of the Buffer table.
    role->mutable_rolebuff()->mutable_expdan()->set_key(0);
    for (int i = 0; i < 3; ++i) {
        game::MK_VObj* item = role->add_experienceitems();
        item->set_key(46000 + i);
        item->set_value(i);
    }
    // Slots count from 1 because fillGood skips a bodyIndex of 0. The slot also serves as grid, so
    // the worn pieces have sysids 90002 to 90011.
    for (int slot = 1; slot <= 10; ++slot)
        fillGood(role->add_bodyequipdata(), slot, true, slot);

    game::MPetObj* pet = data.mutable_pet();
    pet->set_rid(770001);
    pet->set_name("小白");
    pet->set_level(40);
    // Type 3 is left out, so position does not give the type: type 4 stands at index 2.
    for (int type : {1, 2, 4})
        pet->add_dandatalist()->set_type(type);
    for (int i = 0; i < 6; ++i) {
        game::MPetSkillDataObj* skill = pet->add_skilldatalist();
        skill->set_index(i);
        skill->set_skillid(3000 + i);
        skill->add_backupskillarr(3100 + i);
    }
    game::MHorseObj* horse = data.mutable_horse();
    // The horse carries the role's own id, whereas the pet has a different one.
    horse->set_rid(880001);
    horse->set_level(3);
    // Neither sorted nor complete: type 4 comes before type 2, so a reader has to go by the type
    // field and not by the position.
    for (int type : {1, 4, 2})
        horse->add_forgedatalist()->set_type(type);

    game::MTaskData* task = data.mutable_task();
    task->set_refreshdairycount(2);
    task->set_xuanshangscore(30);
    for (int i = 0; i < size.tasks; ++i) {
        game::MTaskObj* bounty = task->add_xuanshangtask();
        bounty->set_id(20001 + i);
        // Cycles through 1, 2 and 3, so the first four tasks get 1, 2, 3, 1.
        bounty->set_status(1 + i % 3);
        // Too large for 32 bits, so a record that narrowed the finish time would not give this
        // value back.
        bounty->set_finishtime(1700000000000LL + i);
    }
    game::MRoleBattle* battle = data.mutable_rolebattle();
    for (int i = 0; i < 30; ++i) {
        game::MCopyStatusObj* dungeon = battle->add_copylist();
        dungeon->set_id(10001 + i);
        dungeon->set_status(2);
    }
    for (int i = 0; i < 10; ++i)
        battle->add_cangjinggedatalist()->set_layer(i + 1);

    // Every fourth grid is equipment, which makes 50 pieces and 150 plain items at the default
    // size. The -1 leaves the body index unset, unlike for the worn pieces above.
    for (int grid = 0; grid < size.bagGrids; ++grid)
        fillGood(data.add_bagdata(), grid, grid % 4 == 0, -1);
    data.set_gridsum(size.bagGrids);
    // The bag's maximum lies 50 above its current size, while the depot below has both equal, so
    // mixing up the two numbers shows only in the bag.
    data.set_gridmax(size.bagGrids + 50);
    for (int grid = 0; grid < size.depotGrids; ++grid)
        fillGood(data.add_depotdata(), grid, grid % 5 == 0, -1);
    data.set_depotgridsum(size.depotGrids);
    data.set_depotgridmax(size.depotGrids);

    // The friend, black and apply lists start their rids at 500000, 600000 and 700000, so they
    // stay disjoint up to 100000 friends. Every third friend has a gang name, 34 of the default
    // 100; for the rest the field stays absent.
    for (int i = 0; i < size.friends; ++i) {
        game::MFriendData* other = data.add_friendlist();
        other->set_rid(500000 + i);
        other->set_name("朋友" + std::to_string(i));
        other->set_level(30 + i % 40);
        if (i % 3 == 0)
            other->set_gangname("帮" + std::to_string(i));
    }
    for (int i = 0; i < 10; ++i)
        data.add_blacklist()->set_rid(600000 + i);
    for (int i = 0; i < 10; ++i)
        data.add_applylist()->set_rid(700000 + i);
    for (int i = 0; i < 20; ++i) {
        game::MActivityReward* reward = data.add_rewardlist();
        reward->set_id(i);
        reward->set_reward("奖励");
        reward->add_paramvalue("1");
        reward->add_paramvalue("2");
    }
    for (int i = 0; i < 20; ++i)
        data.add_activitylist()->set_type(i);
    for (int i = 0; i < 7; ++i) {
        game::MTargetData* target = data.add_targetlist();
        target->set_id(i + 1);
        // Steps of ten keep the task ids of different targets apart: target 1 has 30000 to 30002,
        // target 7 has 30060 to 30062.
        for (int t = 0; t < 3; ++t)
            target->add_taskdatalist()->set_id(30000 + 10 * i + t);
    }
    for (int i = 0; i < 10; ++i) {
        data.add_mopenactivedata()->set_activeid(100 + i);
        data.add_mactiveawarddata()->set_awardid(200 + i);
    }
    for (int i = 0; i < 12; ++i) {
        data.add_fashiondata()->set_fashionid(51000 + i);
        data.add_fashionlightupaddattr()->set_key(i);
    }
    for (int i = 0; i < 5; ++i) {
        data.add_awardlist()->set_goodid(40100 + i);
        data.add_checkawardlist()->set_stage(i);
        data.add_checkdates(i + 1);
    }
    for (int i = 0; i < 8; ++i) {
        data.add_blesslist()->set_rid(800000 + i);
        data.add_sharelist()->set_shareid(i + 1);
        data.add_loginawardlist(i % 2);
    }
    // The level is one above the building number, for example 4 for building 3, so swapping the
    // two fields would be noticed.
    for (int building = 1; building <= 5; ++building) {
        game::MBuildingData* entry = data.add_buildinglist();
        entry->set_building(building);
        entry->set_buildinglv(building + 1);
    }
    data.mutable_partner()->set_rid(880002);
    data.mutable_partner()->set_intimacy(520);
    data.set_chargelottercount(3);
    return data;
}

// Fills the store from the snapshot, step by step as the login handler does with the records.
inline void fillStore(GlobalDataHelper* store, const game::GAccount::MLoginData& data) {
    // A part that is absent leaves the store's values for it untouched. The record built here
    // lives only until the end of the block; copyFrom writes its values into the record the store
    // already holds, so pointers to that record stay valid.
    if (data.has_role()) {
        const RoleObject role(data.role());
        store->mainRoleObject->copyFrom(&role);
        store->isGetRoleData = true;
        const FightAttObject attributes(data.role().fightattr());
        store->mainAddAttObject->copyFrom(&attributes);
        // Without this test an absent strength would overwrite strengthValue with the field's
        // default.
        if (data.role().has_strength())
            store->strengthValue = data.role().strength();
    }
    if (data.has_pet()) {
        store->isHasPet = true;
        const PetObject pet(data.pet());
        store->mainPetObject->copyFrom(&pet);
    }
    if (data.has_horse()) {
        store->isHasHorse = true;
        const HorseObject horse(data.horse());
        store->mainHorseObject->copyFrom(&horse);
    }
    if (data.has_task()) {
        store->refreshDairyCount = data.task().refreshdairycount();
        store->xuanShangScore = data.task().xuanshangscore();
        // makeSnapshot sets no refresh time, so for its message the store receives the field's
        // default.
        store->refreshXuanShangTime = data.task().refreshxuanshangtime();
        recordlists::append<TaskObject>(store->rewardTaskArray, data.task().xuanshangtask());
    }
    if (data.has_rolebattle())
        GlobalDataHelper::replaceRecord(store->roleBattleObject, new RoleBattleObject(data.rolebattle()));
    // With no role in the message, data.role() is the empty default instance, so this test and the
    // next are simply false and need no has_role around them.
    if (data.role().has_roleoneday())
        GlobalDataHelper::replaceRecord(store->roleOneDayObject, new RoleOneDayObject(data.role().roleoneday()));
    if (data.role().has_rolebuff()) {
        const RoleBuffObject buffs(data.role().rolebuff());
        store->roleBuffObject->copyFrom(&buffs);
    }
    // Written without a presence test, so a message lacking these fields puts their defaults into
    // the store.
    store->bagSum = data.gridsum();
    store->bagMax = data.gridmax();
    recordlists::refill<BagObject>(store->bagDataArray, data.bagdata());
    store->isGetBagData = true;
    store->depotSum = data.depotgridsum();
    store->depotMax = data.depotgridmax();
    recordlists::refill<BagObject>(store->depotDataArray, data.depotdata());
    store->isGetDepotData = true;
    store->fillEquipData(data.role().bodyequipdata());
    recordlists::append<FriendObject>(store->friendsList, data.friendlist());
    recordlists::append<FriendObject>(store->friendBlackList, data.blacklist());
    recordlists::append<FriendObject>(store->friendApplyList, data.applylist());
    recordlists::append<ActivityRewardObject>(store->activityRewardList, data.rewardlist());
    recordlists::append<FashionObject>(store->fashionArray, data.fashiondata());
    recordlists::append<MKVObject>(store->fashionAttrArray, data.fashionlightupaddattr());
    store->isGetFriendData = true;
    // openLevel is not read from the message but worked out from the type the constructor has just
    // stored. Nothing empties this list first, so the function expects a store not yet filled: a
    // second run would leave 40 entries for 20 in the message.
    for (const game::MActivityStatus& entry : data.activitylist()) {
        auto* status = new ActivityStatusObject(entry);
        status->openLevel = ActivityStatusObject::openLevelForType(status->type);
        store->updateActivityList->addObject(status);
    }
    recordlists::append<ZhongJiObject>(store->ZhongJiAwardArray, data.targetlist());
    recordlists::append<ActiveOpenObject>(store->openActiveArray, data.mopenactivedata());
    recordlists::append<ActiveOpenAwardObject>(store->openActiveAwardArray, data.mactiveawarddata());
    recordlists::refill<RewardDataObject>(store->awardList, data.awardlist());
    store->onLineAwardDaojishi = data.onlineawarddaojishi();
    recordlists::appendInts(store->signInDaysArray, data.checkdates());
    recordlists::append<RewardDataObject>(store->checkAwardList, data.checkawardlist());
    // When the message brings no entries the held list is left as it is; the same goes for shares,
    // login awards and buildings below.
    if (data.blesslist_size() > 0)
        recordlists::refill<FriendsBlessObject>(store->friendsBlessArray, data.blesslist());
    if (data.has_chargelottercount())
        store->chongzhiLotteryData->chargeCount = data.chargelottercount();
    if (data.sharelist_size() > 0)
        recordlists::refill<ShareTaskObject>(store->taskShareGlobalArray, data.sharelist());
    if (data.loginawardlist_size() > 0) {
        // Clearing first keeps numbers from an earlier fill from staying in front of the new ones.
        recordlists::clear(store->LeiJiDayArray);
        recordlists::appendInts(store->LeiJiDayArray, data.loginawardlist());
    }
    if (data.buildinglist_size() > 0) {
        recordlists::clear(store->gangBuildLevelArray);
        // Has to follow the clearing and precede the loop, which only changes records already in
        // the list. An entry for building 3 with level 4 sets the record whose id is 3; a building
        // number without a record is ignored.
        store->initGangLevelArray();
        for (const game::MBuildingData& entry : data.buildinglist()) {
            for (int i = 0; i < store->gangBuildLevelArray->count(); ++i) {
                auto* building = recordlists::at<GangArchitectureObject>(store->gangBuildLevelArray, i);
                if (building && building->id == entry.building())
                    building->level = entry.buildinglv();
            }
        }
    }
    if (data.has_partner())
        store->couplesObject->copyFromMsg(data.partner());
}

} // namespace loginsnapshot
