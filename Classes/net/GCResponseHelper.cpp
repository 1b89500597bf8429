/*
 * Brings the shared player state in GlobalDataHelper up to date from one response, then lets go of
 * the loading boxes that wait for it. doGlobalThing is the way in: it gives the body to
 * applyStateUpdate, which picks a reply class by module and command, decodes the body and either
 * calls one of the apply functions or writes a few values itself. A body that does not decode
 * changes no state, but the steps after it still run. The apply functions write into objects and
 * lists the store already holds, so the store must be set up before the first response arrives.
 */
#include "net/GCResponseHelper.h"

#include "engine/base/Log.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/NetViews.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/BulletinObject.h"
#include "records/CJGDataObject.h"
#include "records/EquipAttrObject.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/LotteryDataObject.h"
#include "records/LotteryObject.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "records/RoleSkillObject.h"
#include "records/TianMingObject.h"
#include "records/WorldBossData.h"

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

#include <algorithm>
#include <memory>

namespace {

// Decodes a body into its reply class; logs "parse <class> error" and yields false when it does not
// decode.
template <class Message> bool decode(Message& message, const std::string& body, const char* className) {
    // ParseFromString also fails when a required field is absent, so a true result means the
    // message is complete. Callers apply a message only on true, which keeps a half-read one out
    // of the store.
    if (message.ParseFromString(body))
        return true;
    engine::log("parse %s error", className);
    return false;
}

// Merges a partial update: a field the message does not carry keeps its stored value. A push with
// only competeorder set changes competeOrder and nothing else.
void applyRoleBattle(const game::GRole::Msg_20_19_& message) {
    const game::MRoleBattle& battle = message.rolebattle();
    RoleBattleObject* target = GlobalDataHelper::sharedGlobalDataHelper()->roleBattleObject;
// The first argument is pasted into the has_ test and names the getter, the second is the member
// of the stored object. The macro relies on the locals battle and target, so it is undefined again
// right after its last use.
#define COPY_IF_PRESENT(field, member)                                                                                 \
    if (battle.has_##field())                                                                                          \
        target->member = battle.field();
    COPY_IF_PRESENT(competecontinuwin, competeContinuWin)
    COPY_IF_PRESENT(competeorder, competeOrder)
    COPY_IF_PRESENT(competetime, competeTime)
    COPY_IF_PRESENT(headcurrentlayer, headCurrentLayer)
    COPY_IF_PRESENT(headlayer, headLayer)
    COPY_IF_PRESENT(tongtianlayer, tongTianLayer)
    COPY_IF_PRESENT(wananlayer, wanAnLayer)
    COPY_IF_PRESENT(rolelocation, roleLocation)
    COPY_IF_PRESENT(petlocation, petLocation)
    COPY_IF_PRESENT(robdeliverytime, robDeliveryTime)
    COPY_IF_PRESENT(tongtiancurlayer, tongTianCurLayer)
    COPY_IF_PRESENT(wanancurlayer, wanAnCurLayer)
    COPY_IF_PRESENT(cangjinggefloor, cangJingGeFloor)
    COPY_IF_PRESENT(jianghuxingid, jiangHuXingId)
    COPY_IF_PRESENT(robkfdeliverytime, robKFDeliveryTime)
#undef COPY_IF_PRESENT
    if (battle.cangjinggeawardlist_size() > 0)
        recordlists::refill<LotteryObject>(target->cangJingGeAwardList, battle.cangjinggeawardlist());
    // A repeated field has no presence flag, so an empty list is read as "not sent" and the stored
    // one stays. This push therefore cannot empty either list.
    if (battle.cangjinggedatalist_size() > 0)
        recordlists::refill<CJGDataObject>(target->cangJingGeDataList, battle.cangjinggedatalist());
}

// An empty skill list keeps the stored skills, and the flag at the end is set by any message that
// decodes.
void applySkills(const game::GSkill::Msg_30_2_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    if (message.skilllist_size() > 0)
        recordlists::refill<RoleSkillObject>(store->roleSkillArray, message.skilllist());
    // The order array is written for at most six slots. With four entries sent, slots 0 to 3
    // change and 4 and 5 keep their values; a seventh entry is ignored.
    const int count = std::min(message.skillorderlist_size(), 6);
    for (int i = 0; i < count; ++i)
        store->roleSkillOrderArray[i] = message.skillorderlist(i);
    store->isGetRoleSkillData = true;
}

// Overwrites changed items where they lie, worn or bagged. An entry whose slot is not found is
// logged and the remaining entries are still applied.
void applyEquipChange(const game::GEquip::Msg_40_4_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    for (const game::MGoodObj& entry : message.equip()) {
        const BagObject fresh(entry);
        // Body indexes count from 1 while the array counts from 0: index 3 goes to equipDataArray
        // entry 2. Zero, or -1 for an item without eaObject, means the item is not worn, and its
        // grid index then selects the bag record.
        const int bodyIndex = fresh.eaObject ? fresh.eaObject->bodyIndex : -1;
        BagObject* target = nullptr;
        if (bodyIndex > 0)
            target = recordlists::at<BagObject>(store->equipDataArray, bodyIndex - 1);
        else
            target = recordlists::at<BagObject>(store->bagDataArray, fresh.gridIndex);
        if (target)
            target->copyFrom(&fresh);
        else
            engine::log("40,4: no slot for body index %d, grid %d", bodyIndex, fresh.gridIndex);
    }
}

// Updates only the worn slots; the bag list is not touched here.
void applyWear(const game::GEquip::Msg_40_5_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    for (const game::MGoodObj& entry : message.equip()) {
        const BagObject fresh(entry);
        const int bodyIndex = fresh.eaObject ? fresh.eaObject->bodyIndex : -1;
        // Body index 0 marks an item that is no longer worn. The entry does not say which slot it
        // left, so the slot is found by comparing unitId.
        if (bodyIndex == 0) {
            for (int i = 0; i < store->equipDataArray->count(); ++i) {
                BagObject* worn = recordlists::at<BagObject>(store->equipDataArray, i);
                // Slots with sysId 0 are empty and are passed over, so a leftover or default
                // unitId in one of them cannot match.
                if (worn && worn->sysId > 0 && worn->unitId == fresh.unitId) {
                    // The slot is blanked with a default record instead of being removed. Removing
                    // it would shift the later slots and break the rule that body index n lives at
                    // n - 1.
                    const BagObject empty;
                    worn->copyFrom(&empty);
                    break;
                }
            }
            continue;
        }
        BagObject* target = recordlists::at<BagObject>(store->equipDataArray, bodyIndex - 1);
        if (!target) {
            engine::log("40,5: no worn slot for body index %d", bodyIndex);
            continue;
        }
        // The mark goes on the stored record after the copy, since fresh is const and ends with
        // this pass of the loop.
        target->copyFrom(&fresh);
        if (target->eaObject && fresh.hasAddAtt)
            target->eaObject->isEquiping = true;
    }
}

// The cast yields null for a null pointer or another record type, and both count as no match. A
// true result is what makes the plain static_cast in the callers valid.
bool sameRid(const XDataObject* object, std::int64_t rid) {
    const auto* entry = dynamic_cast<const FriendObject*>(object);
    return entry && entry->rid == rid;
}

// Removes and deletes the first entry with the rid; true when there was one.
bool removeFirst(XDataArray* list, std::int64_t rid) {
    for (int i = 0; i < list->count(); ++i) {
        if (sameRid(list->objectAtIndex(i), rid)) {
            list->removeObjectAtIndex(i, true);
            return true;
        }
    }
    return false;
}

// Each pass searches again from the front, so the index shift after a removal does no harm. The
// loop ends when no entry with the rid is left.
void removeAll(XDataArray* list, std::int64_t rid) {
    while (removeFirst(list, rid)) {
    }
}

// The pointer is borrowed: the list still owns the entry, and it must not be used after that entry
// is removed.
FriendObject* findFirst(XDataArray* list, std::int64_t rid) {
    for (int i = 0; i < list->count(); ++i)
        if (sameRid(list->objectAtIndex(i), rid))
            return static_cast<FriendObject*>(list->objectAtIndex(i));
    return nullptr;
}

// Appends the record, replacing an entry with the same rid so that a repeated push does not list a
// friend twice.
void appendOrReplace(XDataArray* list, std::unique_ptr<FriendObject>& record) {
    // The record pointer is null on return either way: a match takes the values and the new record
    // is deleted, otherwise the list becomes its owner. Callers must not read the record
    // afterwards.
    if (FriendObject* existing = findFirst(list, record->rid)) {
        existing->copyFrom(record.get());
        record.reset();
        return;
    }
    list->addObject(record.release());
}

// Each operation code moves, adds, updates or removes one person across three lists. A record that
// no branch hands to a list is deleted when the unique_ptr goes out of scope.
void applyFriendChange(const game::GFriend::Msg_50_8_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    auto record = std::make_unique<FriendObject>(message.friend_());
    // Copied out first because appendOrReplace empties the pointer, and case 2 still needs the rid
    // after that call.
    const std::int64_t rid = record->rid;
    switch (message.operation()) {
    case 1:
        appendOrReplace(store->friendApplyList, record);
        break;
    // The person becomes a friend, and all pending applications with that rid go, not just the
    // first.
    case 2:
        appendOrReplace(store->friendsList, record);
        removeAll(store->friendApplyList, rid);
        break;
    case 3:
    case 5:
        removeFirst(store->friendsList, rid);
        break;
    case 4:
        removeFirst(store->friendsList, rid);
        appendOrReplace(store->friendBlackList, record);
        break;
    case 6:
        appendOrReplace(store->friendBlackList, record);
        break;
    // The person returns to the friends list only if the black list really held the rid; otherwise
    // nothing changes.
    case 7:
        if (removeFirst(store->friendBlackList, rid))
            appendOrReplace(store->friendsList, record);
        break;
    case 8:
        removeFirst(store->friendBlackList, rid);
        break;
    // Refreshes a known friend only. A rid that is not in the list is not added.
    case 9:
        if (FriendObject* existing = findFirst(store->friendsList, rid))
            existing->copyFrom(record.get());
        break;
    case 10:
        removeFirst(store->friendApplyList, rid);
        break;
    // Changes just the name and leaves the other values of the entry alone. There is no break in
    // the loop, so every entry with the rid is renamed.
    case 11:
        for (int i = 0; i < store->friendsList->count(); ++i)
            if (sameRid(store->friendsList->objectAtIndex(i), rid))
                static_cast<FriendObject*>(store->friendsList->objectAtIndex(i))->name = record->name;
        break;
    default:
        break;
    }
}

// Takes the bag whole: both sizes and all grids are replaced, even by an empty list. The later
// grid pushes 80,4 and 80,6 work on the list filled here.
void applyBag(const game::GBag::Msg_80_1_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    store->bagSum = message.gridsum();
    store->bagMax = message.gridmax();
    recordlists::refill<BagObject>(store->bagDataArray, message.bagdata());
    store->isGetBagData = true;
}

// The has_change fields say which parts the message carries, and only their presence is tested.
// That lets a part be sent empty: with changebag present and no entries, TMRightArray ends up
// empty, while without it the old list stays.
void applyTianMing(const game::GTianMing::Msg_200_0_& message) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    if (message.has_changebag())
        recordlists::refill<TianMingObject>(store->TMRightArray, message.tianminglist());
    if (message.has_changeattr()) {
        recordlists::refill<TianMingObject>(store->TMLeftArray, message.roleaddattrlist());
        recordlists::refill<TianMingObject>(store->TMPetArray, message.petaddattrlist());
    }
    if (message.has_changeicon()) {
        // At most five icons are stored; a shorter list leaves the remaining slots as they were.
        const int count = std::min(message.icolist_size(), 5);
        for (int i = 0; i < count; ++i)
            store->TMIconArray[i] = message.icolist(i);
    }
    // The data counts as loaded only when one message brings all three parts. Partial updates
    // leave the flag as it is, so they neither set nor clear it.
    if (message.has_changebag() && message.has_changeattr() && message.has_changeicon())
        store->isGetTMIconData = true;
}

// Kind 1 selects chongzhiLotteryData and every other value falls back to lotteryData, so the
// result depends on no range check.
LotteryDataObject* lotteryOfKind(int kind) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    return kind == 1 ? store->chongzhiLotteryData : store->lotteryData;
}

} // namespace

GCResponseHelper* GCResponseHelper::sharedGCResponseHelper() {
    static GCResponseHelper* helper = new GCResponseHelper();
    return helper;
}

GCResponseHelper::GCResponseHelper() {
    // The returned pointer is dropped on purpose: the call matters only because it constructs the
    // other helper.
    GCScheduleHelper::sharedGCScheduleHelper();
}

void GCResponseHelper::installPreDispatch() {
    MessageCenter::shared()->setPreDispatch(
        [](ResponseData* copy) { GCResponseHelper::sharedGCResponseHelper()->doGlobalThing(copy); });
}

void GCResponseHelper::doGlobalThing(ResponseData* copy) {
    if (!copy)
        return;
    // Both numbers are read while the copy is still held, since they are needed again after the
    // state update.
    const int module = copy->getEvent1();
    const int command = copy->getEvent2();
    // The state is written before a box closes, so a screen that becomes usable again already
    // finds the new values.
    applyStateUpdate(module, command, copy->getBuffer());
    if (module != 10)
        showLoading(module, command);
    // This gives up the reference passed in by the caller; the copy must not be touched after this
    // line.
    copy->release();
}

void GCResponseHelper::applyStateUpdate(int module, int command, const std::string& body) {
    // Module and command are folded into one key: (20, 19) gives 200019 and (200, 0) gives
    // 2000000. Keys stay distinct as long as commands lie between 0 and 9999, and a new case must
    // follow the same sum.
    switch (module * 10000 + command) {
    case 200019: {
        game::GRole::Msg_20_19_ message;
        if (decode(message, body, "game::GRole::Msg_20_19_"))
            applyRoleBattle(message);
        break;
    }
    case 300002: {
        game::GSkill::Msg_30_2_ message;
        if (decode(message, body, "game::GSkill::Msg_30_2_"))
            applySkills(message);
        break;
    }
    case 400004: {
        game::GEquip::Msg_40_4_ message;
        if (decode(message, body, "game::GEquip::Msg_40_4_"))
            applyEquipChange(message);
        break;
    }
    case 400005: {
        game::GEquip::Msg_40_5_ message;
        if (decode(message, body, "game::GEquip::Msg_40_5_"))
            applyWear(message);
        break;
    }
    case 500008: {
        game::GFriend::Msg_50_8_ message;
        if (decode(message, body, "game::GFriend::Msg_50_8_"))
            applyFriendChange(message);
        break;
    }
    case 700011: {
        game::GScene::Msg_70_11_ message;
        // The && order matters: the size is read only after a successful decode. An empty status
        // list leaves the stored states alone.
        if (decode(message, body, "game::GScene::Msg_70_11_") && message.copystatus_size() > 0)
            GlobalDataHelper::sharedGlobalDataHelper()->roleBattleObject->updateList(message);
        break;
    }
    case 800001: {
        game::GBag::Msg_80_1_ message;
        if (decode(message, body, "game::GBag::Msg_80_1_"))
            applyBag(message);
        break;
    }
    case 1500002: {
        game::GHorse::Msg_150_2_ message;
        if (decode(message, body, "game::GHorse::Msg_150_2_")) {
            // A temporary is built from the message and copied over the stored mount, so
            // mainHorseObject remains the same object for whoever holds a pointer to it.
            const HorseObject horse(message.horse());
            GlobalDataHelper::sharedGlobalDataHelper()->mainHorseObject->copyFrom(&horse);
        }
        break;
    }
    case 2000000: {
        game::GTianMing::Msg_200_0_ message;
        if (decode(message, body, "game::GTianMing::Msg_200_0_"))
            applyTianMing(message);
        break;
    }
    case 2900000: {
        game::MBoss::Msg_290_0_ message;
        if (decode(message, body, "game::MBoss::Msg_290_0_"))
            GlobalDataHelper::sharedGlobalDataHelper()->worldBossData->copyFrom(message);
        break;
    }
    case 3900003: {
        game::GChargeLottery::Msg_390_3_ message;
        if (decode(message, body, "game::GChargeLottery::Msg_390_3_")) {
            LotteryDataObject* target = lotteryOfKind(message.kind());
            target->chargeCount = message.chargecount();
            target->yuanbao = message.yanbao();
        }
        break;
    }
    case 3900004: {
        game::GChargeLottery::Msg_390_4_ message;
        if (decode(message, body, "game::GChargeLottery::Msg_390_4_")) {
            LotteryDataObject* target = lotteryOfKind(message.kind());
            // The array owns the new bulletin. One is added per message and at most one dropped
            // from the front, so a list within kMaxBulletins stays within it and loses its oldest
            // entry first.
            target->bulletinArray->addObject(new BulletinObject(message.bulletin()));
            if (target->bulletinArray->count() > LotteryDataObject::kMaxBulletins)
                target->bulletinArray->removeObjectAtIndex(0, true);
        }
        break;
    }
    default:
        break;
    }
}

// The two checks are independent rather than if/else, because both boxes may be waiting for the
// same reply.
void GCResponseHelper::showLoading(int module, int command) {
    NetViews& views = NetViews::shared();
    if (views.takeAwaitedReply(SocketHelper::kLongLoading, module, command))
        hideLoadingBox1();
    if (views.takeAwaitedReply(SocketHelper::kQuickLoading, module, command))
        hideLoadingBox2();
}

void GCResponseHelper::hideLoadingBox1() {
    NetViews::shared().hideLoading(SocketHelper::kLongLoading);
}

void GCResponseHelper::hideLoadingBox2() {
    NetViews::shared().hideLoading(SocketHelper::kQuickLoading);
}
