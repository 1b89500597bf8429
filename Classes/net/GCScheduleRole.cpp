/*
 * Applies pushes about the role, its pet, mount, idle state and team to the store, then brings the
 * interface into line. Most of the work hangs on 20,15, whose role record is partial: a field that
 * is present replaces the stored one and an absent field changes nothing. Where a tip, animation
 * or report needs a difference, the old value is read before the record is overwritten. The same
 * store objects are first filled by the login snapshot, so these handlers mostly edit them in
 * place.
 */
#include "net/GCScheduleHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "net/GCScheduleShared.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "records/ActivityRewardObject.h"
#include "records/BagObject.h"
#include "records/FightAttObject.h"
#include "records/GangRecords.h"
#include "records/GlobalDataHelper.h"
#include "records/HorseObject.h"
#include "records/MKVObject.h"
#include "records/NeigongObject.h"
#include "records/PetObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleHangObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/TeamDataObject.h"

#include "equip.pb.h"
#include "hang.pb.h"
#include "horse.pb.h"
#include "pet.pb.h"
#include "role.pb.h"
#include "team.pb.h"

#include <limits>
#include <memory>

using namespace gcschedule;

namespace {

// Quick tip of a currency that rose, shown only when the push asks for tips.
void gainTip(bool tips, const char* key, long long before, long long after) {
    // The amount shown is the gain, not the new balance: 100 rising to 130 shows 30, while an
    // equal or lower balance shows nothing.
    if (tips && after > before)
        quickTip(formatted(key, {after - before}));
}

void mainHeadAndMoney(const game::MRoleObj& role) {
    // Refreshes depend on which fields the push carries, not on whether their values changed, and
    // each view is refreshed at most once here however many fields match.
    if (role.has_level() || role.has_exp() || role.has_strength() || role.has_tili())
        views().updateMainRoleHeadView();
    if (role.has_silver() || role.has_bindsilver() || role.has_yuanbao() || role.has_lijuan() || role.has_shengwang() ||
        role.has_yueli() || role.has_xinfa() || role.has_skillexp() || role.has_remainchargeyuanbao() ||
        role.has_remainsystemyuanbao())
        views().updateMenoyView();
}

// Applies a buff slot; a buff that ended leaves a tip with its name.
void applyBuff(RoleBuffObject::Slot& slot, const game::MK_VObj& fresh, const char* endKey) {
    // This has to run before the slot is overwritten, because the name is looked up by the old
    // key. Key 7 turning into 0 gives a tip; 7 turning into 9, or 0 staying 0, gives none. A null
    // endKey lets a buff end silently.
    if (endKey && slot.key != 0 && fresh.key() == 0) {
        const std::string name =
            design::cellText(row(ConfigDataHelper::sharedConfigDataHelper()->bufferArray, "a", slot.key), "b");
        quickTip(formatted(endKey, {name}));
    }
    slot.key = fresh.key();
    slot.value = fresh.value();
    slot.type = RoleBuffObject::getItemType(slot.key);
}

void applyRoleBuff(const game::MRoleBuffObj& buff) {
    // The message is treated as the complete buff state. A slot it leaves out reads as an empty
    // entry with key 0, so the stored buff is cleared and, where a text key is given, announced as
    // ended.
    RoleBuffObject* target = store()->roleBuffObject;
    applyBuff(target->teamFriendBuff, buff.teamfriendbuff(), nullptr);
    applyBuff(target->petModel, buff.petmodel(), nullptr);
    applyBuff(target->expDan, buff.expdan(), "GCSHelp_17");
    applyBuff(target->atkDan, buff.atkdan(), "GCSHelp_17");
    applyBuff(target->defDan, buff.defdan(), "GCSHelp_17");
    applyBuff(target->hpDan, buff.hpdan(), "GCSHelp_17");
    applyBuff(target->hangDan, buff.hangdan(), "GCSHelp_18");
    applyBuff(target->hangBaby, buff.hangbaby(), "GCSHelp_18");
}

void applyExperienceItems(const game::MRoleObj& role, RoleObject* main) {
    for (const game::MK_VObj& entry : role.experienceitems()) {
        for (int i = 0; i < main->experienceItems->count(); ++i) {
            auto* item = recordlists::at<MKVObject>(main->experienceItems, i);
            // Entries are matched by key and a key the role does not hold is ignored; the list
            // itself neither grows nor shrinks.
            if (!item || item->key != entry.key())
                continue;
            item->value = entry.value();
            if (item->value == 2 || item->value == 3) {
                // Items 1 and 2 count just for the matching sex: item 1 reaching value 2 removes
                // the fashion button when sex is 1 and does nothing when it is 2. Item 3 removes
                // the pet button for either sex.
                if ((item->key == 1 && main->sex == 1) || (item->key == 2 && main->sex == 2))
                    views().deleteExperienceFashionButton();
                else if (item->key == 3)
                    views().deleteExperiencePetButton();
            }
            break;
        }
    }
}

void applyLevel(int level, RoleObject* main) {
    // The level can only rise here. An equal or lower level from the server leaves the stored one
    // as it is and triggers none of the effects below.
    if (level <= main->level)
        return;
    // Stored before the view calls, so code they reach that reads the record finds the new level.
    main->level = level;
    views().onAchieveLevel(level);
    views().playLevelupAnimation();
    for (int i = 0; i < store()->bagDataArray->count(); ++i)
        views().checkPackQuickTip(i);
    // Both variables are filled by nowMainTaskReach; the starting values make the condition false
    // if it leaves them alone. The test uses <=, so a jump over the wanted level also counts: a
    // task waiting for level 30 is marked as reached at 31.
    int reachLevel = 0;
    bool reached = true;
    if (views().nowMainTaskReach(reachLevel, reached) && !reached && reachLevel <= level) {
        views().setNowMainTaskReached();
        views().showNowButtonString();
    }
    // The limits are exclusive: tips are enabled from level 10, and the tutorial pointer is hidden
    // from level 26, the latter just while a tutorial is running.
    if (level > 9)
        views().setTipsNodeEnable(true);
    views().updataAsActiveTaskArray(level);
    if (level > 25 && store()->isTutorial)
        views().tutorialHidePointNode();
}

// An amount for the publisher kit from a difference of two server balances, taken in 64 bits: 0
// (nothing to report) when it is not positive, and when it does not fit the kit's int (a balance
// that jumped past any real purchase), with a log line.
int reportedAmount(const char* what, long long difference) {
    if (difference <= 0)
        return 0;
    if (difference > std::numeric_limits<int>::max()) {
        engine::log("20,15: %s %lld does not fit a report; nothing is reported", what, difference);
        return 0;
    }
    // The two tests above leave a value between 1 and the largest int, so the cast loses nothing.
    return static_cast<int>(difference);
}

void applyRole(const game::MRoleObj& role, bool tips) {
    GlobalDataHelper* data = store();
    RoleObject* main = data->mainRoleObject;
    // The level goes first, so the views called from applyLevel still find the old name,
    // experience and currencies in the record.
    if (role.has_level())
        applyLevel(role.level(), main);
    if (role.has_name()) {
        main->name = role.name();
        // Posted after the name is stored, since the notification itself carries no value.
        engine::NotificationCenter::shared().post("updatePackLayerNameValue");
        views().setMainRoleName(main->name);
    }
    if (role.has_sex()) {
        main->sex = role.sex();
        // The head view is refreshed here because mainHeadAndMoney does not look at the sex field.
        views().updateMainRoleHeadView();
        views().changeHorseModel();
    }
// The first argument is the protobuf field, pasted onto has_, and the second is the record's
// member, which may be spelled differently. An absent field leaves its member alone.
#define SAME_NAME(field, member)                                                                                       \
    if (role.has_##field())                                                                                            \
        main->member = role.field();
    SAME_NAME(job, job)
    SAME_NAME(online, online)
    SAME_NAME(direction, direction)
    SAME_NAME(movespeed, moveSpeed)
    SAME_NAME(sceneid, sceneId)
    SAME_NAME(exp, exp)
    SAME_NAME(weapon, weapon)
    SAME_NAME(hp, hp)
    SAME_NAME(maxhp, maxHp)
    SAME_NAME(title, title)
    SAME_NAME(viplevel, vipLevel)
    SAME_NAME(storedexp, storedExp)
    SAME_NAME(skillexp, skillExp)
    SAME_NAME(gangname, gangName)
    SAME_NAME(remainchargeyuanbao, remainChargeYuanbao)
    SAME_NAME(remainsystemyuanbao, remainSystemYuanbao)
    SAME_NAME(usechargeyuanbao, useChargeYuanbao)
    SAME_NAME(viptime, vipTime)
    SAME_NAME(xiayi, xiaYi)
#undef SAME_NAME
    if (role.has_freetilistatus()) {
        main->freeTiliStatus = role.freetilistatus();
        main->vipTiliStatus = role.freetilistatus();
    }
// Keeps the old balance as a 64-bit value before overwriting it, so the subtraction in gainTip is
// done in 64 bits. Silver going from 500 to 650 shows 150 if the push asks for tips. POINT expands
// this macro again, so it must stay defined until after the POINT lines.
#define WITH_TIP(field, member, key)                                                                                   \
    if (role.has_##field()) {                                                                                          \
        const long long before = main->member;                                                                         \
        main->member = role.field();                                                                                   \
        gainTip(tips, key, before, main->member);                                                                      \
    }
    WITH_TIP(bindsilver, bindSilver, "1120_1")
    if (role.has_yuanbao()) {
        const long long before = main->yuanBao;
        main->yuanBao = role.yuanbao();
        gainTip(tips, "Fish_5", before, main->yuanBao);
        // Old minus new, so a fall is what gets reported: 1000 to 880 reports 120 spent and shows
        // no tip, while 1000 to 1100 shows a tip of 100 and reports nothing.
        if (const int spent = reportedAmount("ingots spent", before - main->yuanBao))
            views().onConsumeCredits(GCScheduleHelper::kCurrencyReportId, spent);
    }
    if (role.has_chargeyuanbao()) {
        const long long before = main->chargeYuanbao;
        main->chargeYuanbao = role.chargeyuanbao();
        // Only a real top-up is reported, with its amount.
        if (const int added = reportedAmount("ingots topped up", main->chargeYuanbao - before))
            views().onTopup(GCScheduleHelper::kCurrencyReportId, added);
    }
    WITH_TIP(silver, silver, "Fish_7")
    WITH_TIP(lijuan, lijuan, "Fish_6")
    WITH_TIP(shengwang, shengWang, "GangActDonate_20")
    WITH_TIP(yueli, yueli, "FightSce_3")
    WITH_TIP(tili, tili, "GangActDonate_18")
    WITH_TIP(xinfa, xinFa, "FightSce_4")
    WITH_TIP(qiling, qiLing, "FightSce_5")
    WITH_TIP(familycontribute, familyContribute, "GangActDonate_19")
    WITH_TIP(achievementpoint, achievementPoint, "GCSchedule_16")
#define POINT(field, member)                                                                                           \
    if (role.has_##field()) {                                                                                          \
        WITH_TIP(field, member, "GCSHelp_19")                                                                          \
        views().updateFuliButtonBlink();                              \
    }
    POINT(point, point)
    POINT(middlepoint, midPoint)
    POINT(highpoint, highPoint)
#undef POINT
#undef WITH_TIP
    if (role.has_gangid()) {
        // An absent guild id never reaches this block; just an explicit 0 from the server clears
        // the guild data below.
        main->gangId = role.gangid();
        // Without a guild nothing of the old one stays (the same reset as leaving it).
        if (main->gangId == 0)
            gangrecords::clearGuild(data);
    }
    if (role.has_fashionid()) {
        main->fashionId = role.fashionid();
        views().changeHorseModel();
    }
    if (role.has_light()) {
        main->light = role.light();
        views().setMainRoleTaoZhuang(main->light);
    }
    if (role.has_roleoneday()) {
        data->roleOneDayObject->copyFromMsg(role.roleoneday());
        // The state is computed from the record copied on the line before, so the copy has to stay
        // first.
        views().setBlinkState(3100,
                    data->roleOneDayObject->mysteryFreeRefreshCount != 0, 0);
        views().updateFunctionIconNum(4200,
                    data->getActiveIconNum());
    }
    if (role.has_rolebuff())
        applyRoleBuff(role.rolebuff());
    // Runs after the sex field has been applied, because applyExperienceItems compares against
    // main->sex.
    if (role.experienceitems_size() > 0)
        applyExperienceItems(role, main);
    // Comes last so that the head and money views are refreshed once all fields of the push are in
    // the record.
    mainHeadAndMoney(role);
}

} // namespace

// ---- module 20: role record, combat values, inner arts ------------------------------------------

void GCScheduleHelper::schedule20_15(ResponseData* response) {
    game::GRole::Msg_20_15_ message;
    if (!decode(message, response, "game::GRole::Msg_20_15_"))
        return;
    // The experience tip depends on neither the role part nor tipres, so a push with a reward
    // alone still shows it.
    if (message.has_rewardexp() && message.rewardexp() > 0)
        quickTip(formatted("GCSHelp_16", {static_cast<long long>(message.rewardexp())}));
    // Tips are switched on by the presence of tipres, not by its value; a field that is present
    // with value 0 also turns them on.
    if (message.has_role())
        applyRole(message.role(), message.has_tipres());
}

void GCScheduleHelper::schedule20_1(ResponseData* response) {
    game::GRole::Msg_20_1_ message;
    if (!decode(message, response, "game::GRole::Msg_20_1_"))
        return;
    GlobalDataHelper* data = store();
    data->mainAddAttObject->copyFromMsg(message.fightattr());
    if (message.has_strength()) {
        // The power shown is role plus pet, and the old sum must be taken before strengthValue
        // changes. With a pet of 800, a role going from 5000 to 5200 animates from 5800 to 6000.
        const int oldPower = data->strengthValue + data->mainPetObject->strength;
        data->strengthValue = message.strength();
        views().playZhanliAnimation(oldPower,
                    data->strengthValue + data->mainPetObject->strength);
        engine::NotificationCenter::shared().post("updatePackLayerNameValue");
        views().updateMainRoleHeadView();
    }
}

void GCScheduleHelper::schedule20_2(ResponseData* response) {
    game::GRole::Msg_20_2_ message;
    if (!decode(message, response, "game::GRole::Msg_20_2_"))
        return;
    recordlists::refill<NeigongObject>(store()->neiGongArray, message.attrlist());
    store()->isGetNeiGongDate = true;
}

void GCScheduleHelper::schedule20_3(ResponseData* response) {
    game::GRole::Msg_20_3_ message;
    if (!decode(message, response, "game::GRole::Msg_20_3_"))
        return;
    // The unique_ptr owns the new entry until a match is found and release() hands it to the list.
    // Without a match it is freed on return and the list stays unchanged.
    auto fresh = std::make_unique<NeigongObject>(message.attr());
    XDataArray* list = store()->neiGongArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* held = recordlists::at<NeigongObject>(list, i);
        // Entries are matched through isSameEntry rather than by comparing the ids directly; the
        // first match is replaced and ends the handler.
        if (held && NeigongObject::isSameEntry(held->neigongId, fresh->neigongId)) {
            list->replaceObjectAtIndex(i, fresh.release(), true);
            return;
        }
    }
}

void GCScheduleHelper::schedule20_5(ResponseData* response) {
    game::GRole::Msg_20_5_ message;
    if (!decode(message, response, "game::GRole::Msg_20_5_"))
        return;
    GlobalDataHelper* data = store();
    // The steps can be advanced once their list has been loaded, and a state of -1 means there is
    // nothing to advance.
    if (!data->isGetJingMaiDate || message.state() == -1)
        return;
    // The message gives the position of the step, not its new value, so each push adds exactly one
    // and handling the same push twice would count twice. A position without an entry gives null
    // and is ignored.
    if (XDataObject* step = GlobalDataHelper::entryAtServerIndex(data->jingMaiArray, message.state(), "jingMaiArray"))
        step->intValue += 1;
}

void GCScheduleHelper::schedule20_22(ResponseData* response) {
    game::GRole::Msg_20_22_ message;
    if (!decode(message, response, "game::GRole::Msg_20_22_"))
        return;
    XDataArray* list = store()->activityRewardList;
    // A known reward is removed and added again, so it moves to the end: ids 4, 7, 9 become 4, 9,
    // 7 after a push for 7. An unknown id is simply added.
    const int index = recordlists::indexOf(list, &ActivityRewardObject::id, message.activityreward().id());
    if (index >= 0)
        list->removeObjectAtIndex(index, true);
    list->addObject(new ActivityRewardObject(message.activityreward()));
    views().updateTipsUI();
}

void GCScheduleHelper::schedule20_25(ResponseData*) {
    quickTip(content("GCSchedule_17"));
}

void GCScheduleHelper::schedule120_56(ResponseData*) {
    quickTip(content("GCSchedule_17"));
}

void GCScheduleHelper::schedule40_9(ResponseData*) {
    engine::log("提示身上时装已过期!");
    // The first argument selects the kind of notice: 5 for expired worn fashion here, 7 for
    // expired trial fashion in 40,17 and 8 for an expired trial pet in 110,24.
    views().showPackQuickTip(5, 0);
}

void GCScheduleHelper::schedule110_24(ResponseData*) {
    engine::log("提示体验宠物已过期!");
    views().showPackQuickTip(8, 0);
}

void GCScheduleHelper::schedule40_17(ResponseData* response) {
    game::GEquip::Msg_40_17_ message;
    if (!decode(message, response, "game::GEquip::Msg_40_17_"))
        return;
    engine::log("提示身上体验时装已过期!");
    views().showPackQuickTip(7, 0);
    // The notice has been shown by now in either case; isremove 0 leaves the worn item where it
    // is.
    if (message.isremove() == 0)
        return;
    BagObject* worn = recordlists::at<BagObject>(store()->equipDataArray, 9);
    if (worn && worn->sysId > 0) {
        // The slot is emptied by copying a blank record over it, not by removing the entry, so the
        // positions of the other equipment stay the same. A missing or already empty slot is
        // skipped.
        const BagObject empty;
        worn->copyFrom(&empty);
    }
}

// ---- pets, mounts, idle cultivation, team --------------------------------------------------------

void GCScheduleHelper::schedule110_9(ResponseData* response) {
    game::GPet::Msg_110_9_ message;
    if (!decode(message, response, "game::GPet::Msg_110_9_"))
        return;
    GlobalDataHelper* data = store();
    PetObject* pet = data->mainPetObject;
    // Level, model and power are saved first because copyFromMsg below overwrites this same pet
    // object.
    const int oldLevel = pet->level;
    const int oldModel = pet->model;
    const int oldPower = data->strengthValue + pet->strength;
    pet->copyFromMsg(message.pet());
    views().playZhanliAnimation(oldPower,
                data->strengthValue + pet->strength);
    views().updateMainRoleHeadView();
    if (pet->level > oldLevel)
        quickTip(formatted("GCSHelp_4", {pet->level}));
    if (message.pet().has_light() && views().mapShown())
        views().setPetBuffer(pet->light);
    if (message.pet().has_model()) {
        // The presence of the model field triggers this, even if the model is unchanged: the
        // comparison just picks the text, and the pet's model is refreshed either way.
        quickTip(content(pet->model == oldModel ? "GCSHelp_6" : "GCSHelp_5"));
        views().changePetModel();
    }
}

void GCScheduleHelper::schedule110_11(ResponseData* response) {
    game::GPet::Msg_110_11_ message;
    if (!decode(message, response, "game::GPet::Msg_110_11_") || !message.has_pet())
        return;
    GlobalDataHelper* data = store();
    // The story is set for the first pet alone, so this test must come before isHasPet becomes
    // true. The mount handler below follows the same order.
    if (!data->isHasPet)
        data->storyId = 11000;
    data->isHasPet = true;
    const PetObject pet(message.pet());
    // Copied into the existing object, so views that hold mainPetObject keep a valid pointer.
    data->mainPetObject->copyFrom(&pet);
}

void GCScheduleHelper::schedule150_6(ResponseData* response) {
    game::GHorse::Msg_150_6_ message;
    if (!decode(message, response, "game::GHorse::Msg_150_6_") || !message.has_horse())
        return;
    GlobalDataHelper* data = store();
    if (!data->isHasHorse)
        data->storyId = 12000;
    // A mount push also carries the role's new strength and attributes; they are stored directly,
    // without the power animation that 20,1 plays.
    data->strengthValue = message.rolestrength();
    data->mainAddAttObject->copyFromMsg(message.rolefightattr());
    data->isHasHorse = true;
    const HorseObject horse(message.horse());
    data->mainHorseObject->copyFrom(&horse);
    views().changeHorseModel();
}

namespace {
// A template because 220,1 and 220,3 are separate protobuf types that offer the same five fields.
// Both mark the role as idling, so a 220,3 that arrives without a 220,1 before it still sets
// isHang.
template <class Message> void applyHang(const Message& message) {
    GlobalDataHelper* data = store();
    RoleHangObject* hang = data->roleHangObject;
    hang->hangState = message.hangstate();
    hang->lqType = message.lqtype();
    hang->hangExp = message.hangexp();
    hang->leftHangTime = message.lefthangtime();
    hang->totalAdd = message.totaladd();
    data->isHang = true;
}
} // namespace

void GCScheduleHelper::schedule220_1(ResponseData* response) {
    game::GHang::Msg_220_1_ message;
    if (!decode(message, response, "game::GHang::Msg_220_1_"))
        return;
    applyHang(message);
    views().mainRoleSitdown(1);
}

void GCScheduleHelper::schedule220_3(ResponseData* response) {
    game::GHang::Msg_220_3_ message;
    if (!decode(message, response, "game::GHang::Msg_220_3_"))
        return;
    applyHang(message);
    views().mainRoleUpdateHangInfo();
}

void GCScheduleHelper::schedule220_2(ResponseData*) {
    // Just the flag is cleared; roleHangObject keeps the values of the last session, so they have
    // meaning only while isHang is true. It is cleared before the views run, so they already find
    // the idle state ended.
    store()->isHang = false;
    views().mainRoleNormal();
    views().exitHangByClient();
}

void GCScheduleHelper::schedule100_0(ResponseData* response) {
    // 100,0 100,1 100,2 and 100,14 carry the same team record.
    game::GTeam::Msg_100_0_ message;
    if (!decode(message, response, "game::GTeam::Msg_100_0_"))
        return;
    // For 100,14 with state 1 the team record is decoded but not stored, so the current team
    // stays. The other three commands store theirs whatever the state.
    if (response->getEvent2() == 14 && response->getState() == 1)
        return;
    store()->setTeamData(new TeamDataObject(message.teamdata()));
}

void GCScheduleHelper::schedule100_15(ResponseData* response) {
    game::GTeam::Msg_100_15_ message;
    if (!decode(message, response, "game::GTeam::Msg_100_15_"))
        return;
    // The team is stored before the scene call, which takes no argument and so has to find the
    // team in the store.
    store()->setTeamData(new TeamDataObject(message.team()));
    views().goBackToSceneWithTeamData();
}
