#include "net/GCScheduleHelper.h"

#include "activities/ActiveObject.h"
#include "activities/ActiveOpenAwardObject.h"
#include "activities/ActiveOpenObject.h"
#include "activities/ActivityRewardObject.h"
#include "activities/ActivityStatusObject.h"
#include "activities/LotteryDataObject.h"
#include "activities/ShareTaskObject.h"
#include "activities/TuanGouObject.h"
#include "app/BagObject.h"
#include "app/ConfigDataHelper.h"
#include "app/GameHelper.h"
#include "app/GlobalDataHelper.h"
#include "app/GlobalDataObject.h"
#include "app/LocalizeUtil.h"
#include "app/MKVObject.h"
#include "app/RecordLists.h"
#include "app/RewardDataObject.h"
#include "app/RoleBattleObject.h"
#include "app/RoleBuffObject.h"
#include "app/RoleHangObject.h"
#include "app/RoleObject.h"
#include "app/RoleOneDayObject.h"
#include "app/SceneManager.h"
#include "app/TextFormatter.h"
#include "app/XDataDictElement.h"
#include "app/XDataDictionary.h"
#include "character/EquipAttrObject.h"
#include "character/FashionObject.h"
#include "character/FightAttObject.h"
#include "character/HorseObject.h"
#include "character/NeigongObject.h"
#include "character/PetObject.h"
#include "competition/TeamDataObject.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/AwardObject.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "script/LuaHelper.h"
#include "shop/JifenShopObject.h"
#include "social/ChatObject.h"
#include "social/ChatPrivateObject.h"
#include "social/CouplesObject.h"
#include "social/FriendObject.h"
#include "social/FriendsBlessObject.h"
#include "social/GangArchitectureObject.h"
#include "social/GangXiulianObject.h"
#include "ui/RichTextHelper.h"
#include "ui/WindowRegistry.h"
#include "world/TaskObject.h"
#include "world/ZhongJiObject.h"

#include "account.pb.h"
#include "activity.pb.h"
#include "award.pb.h"
#include "bag.pb.h"
#include "chat.pb.h"
#include "equip.pb.h"
#include "family.pb.h"
#include "familytask.pb.h"
#include "findExp.pb.h"
#include "friend.pb.h"
#include "groupbuy.pb.h"
#include "hang.pb.h"
#include "horse.pb.h"
#include "main.pb.h"
#include "marry.pb.h"
#include "pet.pb.h"
#include "qifu.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "share.pb.h"
#include "task.pb.h"
#include "team.pb.h"
#include "tianming.pb.h"

#include <algorithm>
#include <memory>

namespace {

using Views = GlobalHandlerViews;

constexpr int id(int module, int command) {
    return module * 10000 + command;
}

// The main tracker task beyond which the second dungeon chapter is open.
constexpr int kLastFirstChapterTask = 10018;
// The scene every player can stand in, asked for when a scene's map files are missing.
constexpr int kFallbackScene = 13101;
constexpr int kFallbackX = 411;
constexpr int kFallbackY = 912;
// Tags of the login-award window and of the full-bag tip of the main interface.
constexpr int kLoginAwardTag = 1943;
constexpr int kFullBagTipTag = 23468;

template <class Message> bool decode(Message& message, ResponseData* response, const char* className) {
    if (message.ParseFromString(response->getBuffer()))
        return true;
    engine::log("parse %s error", className);
    return false;
}

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}
Views& views() {
    return Views::shared();
}
SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

std::string content(const char* key) {
    return LocalizeUtil::sharedLocalizeUtil()->getContentForKey(key);
}

void quickTip(const std::string& text) {
    scenes()->showQuickTip(text);
}

// The interface text of a key formatted with the arguments; the key's text itself when the text
// does not fit them.
std::string formatted(const char* key, std::initializer_list<TextArg> args) {
    const std::string format = content(key);
    return TextFormatter::format(format, args, format);
}

// A design row by an int column; null when the table or the row is missing.
XDataDictionary* row(XDataArray* table, const char* column, int value) {
    if (!table)
        return nullptr;
    return ConfigDataHelper::sharedConfigDataHelper()->findDictWithInt(table, column, value);
}

bool cellInt(XDataDictionary* row, const char* column, int& out) {
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    if (!cell)
        return false;
    out = cell->intValue();
    return true;
}

std::string cellText(XDataDictionary* row, const char* column) {
    XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
    return cell ? cell->getString() : std::string();
}

// Replaces the first remaining "{XXX}" of the text with each value in turn; values without a mark
// left are dropped.
std::string fillMarks(std::string text, const std::vector<std::string>& values) {
    static const std::string mark = "{XXX}";
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find(mark, from);
        if (at == std::string::npos)
            break;
        text.replace(at, mark.size(), value);
        from = at + value.size();
    }
    return text;
}

// Adds a chat line, dropping the oldest first when the list is full.
void addChatLine(XDataArray* list, XDataObject* line) {
    int limit = store()->globalDataObject ? store()->globalDataObject->maxChatNum : 20;
    if (limit < 1)
        limit = 20;
    while (list->count() >= limit)
        list->removeObjectAtIndex(0, true);
    list->addObject(line);
}

void rebuildGangBuildings(GlobalDataHelper* data) {
    recordlists::clear(data->gangBuildLevelArray);
    data->initGangLevelArray();
}

void setBuildingLevel(int kind, int level, bool firstOnly) {
    XDataArray* list = store()->gangBuildLevelArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* building = recordlists::at<GangArchitectureObject>(list, i);
        if (building && building->id == kind) {
            building->level = level;
            if (firstOnly)
                return;
        }
    }
}

// The guide position after the main task changed (login): tutorial flag and button ids.
void placeGuide(GlobalDataHelper* data) {
    XDataArray* guides = ConfigDataHelper::sharedConfigDataHelper()->guideArray;
    if (data->guideId >= 1 && data->guideId > data->finishGuideId) {
        data->isTutorial = true;
        XDataDictionary* guide = row(guides, "a", data->guideId);
        cellInt(guide, "b", data->TutorialButtonId);
        cellInt(guide, "d", data->NextTutorialButtonId);
    } else if (data->finishGuideId == 0) {
        cellInt(row(guides, "a", 1), "d", data->NextTutorialButtonId);
        data->isTutorial = true;
    } else if (cellInt(row(guides, "a", data->finishGuideId), "d", data->NextTutorialButtonId)) {
        data->isTutorial = data->NextTutorialButtonId != 0;
    }
}

// Quick tip of a currency that rose, shown only when the push asks for tips.
void gainTip(bool tips, const char* key, long long before, long long after) {
    if (tips && after > before)
        quickTip(formatted(key, {after - before}));
}

void mainHeadAndMoney(const game::MRoleObj& role) {
    if (role.has_level() || role.has_exp() || role.has_strength() || role.has_tili())
        views().updateMainRoleHeadView();
    if (role.has_silver() || role.has_bindsilver() || role.has_yuanbao() || role.has_lijuan() || role.has_shengwang() ||
        role.has_yueli() || role.has_xinfa() || role.has_skillexp() || role.has_remainchargeyuanbao() ||
        role.has_remainsystemyuanbao())
        views().updateMenoyView();
}

// Applies a buff slot; a buff that ended leaves a tip with its name.
void applyBuff(RoleBuffObject::Slot& slot, const game::MK_VObj& fresh, const char* endKey) {
    if (endKey && slot.key != 0 && fresh.key() == 0) {
        const std::string name =
            cellText(row(ConfigDataHelper::sharedConfigDataHelper()->bufferArray, "a", slot.key), "b");
        quickTip(formatted(endKey, {name}));
    }
    slot.key = fresh.key();
    slot.value = fresh.value();
    slot.type = RoleBuffObject::getItemType(slot.key);
}

void applyRoleBuff(const game::MRoleBuffObj& buff) {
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
            if (!item || item->key != entry.key())
                continue;
            item->value = entry.value();
            if (item->value == 2 || item->value == 3) {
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
    if (level <= main->level)
        return;
    main->level = level;
    views().onAchieveLevel(level);
    views().playLevelupAnimation();
    for (int i = 0; i < store()->bagDataArray->count(); ++i)
        views().checkPackQuickTip(i);
    int reachLevel = 0;
    bool reached = true;
    if (views().nowMainTaskReach(reachLevel, reached) && !reached && reachLevel <= level) {
        views().setNowMainTaskReached();
        views().showNowButtonString();
    }
    if (level > 9)
        views().setTipsNodeEnable(true);
    views().updataAsActiveTaskArray(level);
    if (level > 25 && store()->isTutorial)
        views().tutorialHidePointNode();
}

void applyRole(const game::MRoleObj& role, bool tips) {
    GlobalDataHelper* data = store();
    RoleObject* main = data->mainRoleObject;
    if (role.has_level())
        applyLevel(role.level(), main);
    if (role.has_name()) {
        main->name = role.name();
        engine::NotificationCenter::shared().post("updatePackLayerNameValue");
        views().setMainRoleName(main->name);
    }
    if (role.has_sex()) {
        main->sex = role.sex();
        views().updateMainRoleHeadView();
        views().changeHorseModel();
    }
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
#define WITH_TIP(field, member, key)                                                                                   \
    if (role.has_##field()) {                                                                                          \
        const long long before = main->member;                                                                         \
        main->member = role.field();                                                                                   \
        gainTip(tips, key, before, main->member);                                                                      \
    }
    WITH_TIP(bindsilver, bindSilver, "1120_1")
    if (role.has_yuanbao()) {
        const int before = main->yuanBao;
        main->yuanBao = role.yuanbao();
        gainTip(tips, "Fish_5", before, main->yuanBao);
        if (main->yuanBao < before)
            views().onConsumeCredits(GCScheduleHelper::kCurrencyReportId, before - main->yuanBao);
    }
    if (role.has_chargeyuanbao()) {
        const int before = main->chargeYuanbao;
        main->chargeYuanbao = role.chargeyuanbao();
        // Only a real top-up is reported, with its amount.
        if (main->chargeYuanbao > before)
            views().onTopup(GCScheduleHelper::kCurrencyReportId, main->chargeYuanbao - before);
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
        views().updateFuliButtonBlink();                                                                               \
    }
    POINT(point, point)
    POINT(middlepoint, midPoint)
    POINT(highpoint, highPoint)
#undef POINT
#undef WITH_TIP
    if (role.has_gangid()) {
        main->gangId = role.gangid();
        if (main->gangId == 0) {
            data->isGetGangBuildData = false;
            rebuildGangBuildings(data);
            data->isGetGangXiulianData = false;
        }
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
        views().setBlinkState(3100, data->roleOneDayObject->mysteryFreeRefreshCount != 0, 0);
        views().updateFunctionIconNum(4200, data->getActiveIconNum());
    }
    if (role.has_rolebuff())
        applyRoleBuff(role.rolebuff());
    if (role.experienceitems_size() > 0)
        applyExperienceItems(role, main);
    mainHeadAndMoney(role);
}

int layerTypeOf(int mapType) {
    switch (mapType) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        return 0;
    }
}

void mapOfScene(int sceneId, int& mapId, int& mapType) {
    mapId = sceneId;
    mapType = 0;
    XDataDictionary* copyMap = row(ConfigDataHelper::sharedConfigDataHelper()->copyMapArray, "a", sceneId);
    if (copyMap) {
        cellInt(copyMap, "b", mapId);
        cellInt(copyMap, "t", mapType);
    }
}

bool fightShown() {
    engine::Node* scene = engine::Director::shared().runningScene();
    return scene &&
           (scene->childByTag(SceneManager::kFightSceneTag) || scene->childByTag(SceneManager::kFightFadeOutTag));
}

void blink4400IfNeeded() {
    if (store()->isWonderfulActiveIconNeedToBlink(2))
        views().setBlinkState(4400, true, 0);
}

} // namespace

const std::vector<int>& GCScheduleHelper::identifiersBeforeScripts() {
    static const std::vector<int> ids = {id(10, 1), id(10, 2), id(20, 1), id(20, 15)};
    return ids;
}

const std::vector<int>& GCScheduleHelper::identifiersAfterScripts() {
    static const std::vector<int> ids = {
        id(70, 1),   id(70, 5),   id(50, 8),   id(2, 1),   id(2, 2),    id(60, 3),   id(220, 1),  id(110, 11),
        id(150, 6),  id(220, 2),  id(220, 3),  id(60, 1),  id(60, 5),   id(80, 6),   id(20, 22),  id(160, 1),
        id(160, 2),  id(160, 4),  id(460, 6),  id(460, 7), id(250, 10), id(250, 11), id(160, 6),  id(50, 11),
        id(100, 15), id(370, 0),  id(370, 1),  id(370, 3), id(370, 4),  id(370, 5),  id(20, 2),   id(20, 3),
        id(20, 5),   id(110, 9),  id(40, 9),   id(390, 3), id(450, 4),  id(250, 3),  id(300, 1),  id(200, 6),
        id(250, 7),  id(370, 8),  id(250, 13), id(80, 4),  id(60, 2),   id(70, 8),   id(120, 35), id(120, 11),
        id(120, 38), id(120, 39), id(380, 1),  id(270, 8), id(270, 13), id(270, 14), id(410, 5),  id(120, 56),
        id(20, 25),  id(100, 0),  id(100, 1),  id(100, 2), id(100, 14), id(370, 10), id(250, 9),  id(250, 15),
        id(660, 1),  id(40, 17),  id(110, 24)};
    return ids;
}

GCScheduleHelper* GCScheduleHelper::sharedGCScheduleHelper() {
    static GCScheduleHelper* helper = new GCScheduleHelper();
    return helper;
}

GCScheduleHelper::GCScheduleHelper() {
    registerIdentifiers();
}

GCScheduleHelper::~GCScheduleHelper() {
    unregisterIdentifiers();
}

void GCScheduleHelper::registerIdentifiers() {
    MessageCenter* center = MessageCenter::shared();
    for (int each : identifiersBeforeScripts())
        center->addNetObserverList(this, {each});
    if (!LuaHelper::sharedLuaHelper()->callLuaFunction("addLuaGCScheduleEvent", ""))
        engine::log("lua的全局监听事件初始失败,导致所有lua的全局数据更新失败!");
    for (int each : identifiersAfterScripts())
        center->addNetObserverList(this, {each});
}

void GCScheduleHelper::unregisterIdentifiers() {
    LuaHelper::sharedLuaHelper()->callLuaFunction("removeLuaGCScheduleEvent", "");
    MessageCenter::shared()->removeNetObserverEverywhere(this);
}

void GCScheduleHelper::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    switch (id(response->getEvent1(), response->getEvent2())) {
#define ROUTE(m, c, handler)                                                                                           \
    case id(m, c):                                                                                                     \
        handler(response);                                                                                             \
        break;
        ROUTE(2, 1, schedule2_1)
        ROUTE(2, 2, schedule2_2)
        ROUTE(10, 1, schedule10_1)
        ROUTE(10, 2, schedule10_2)
        ROUTE(20, 1, schedule20_1)
        ROUTE(20, 2, schedule20_2)
        ROUTE(20, 3, schedule20_3)
        ROUTE(20, 5, schedule20_5)
        ROUTE(20, 15, schedule20_15)
        ROUTE(20, 22, schedule20_22)
        ROUTE(20, 25, schedule20_25)
        ROUTE(40, 9, schedule40_9)
        ROUTE(40, 17, schedule40_17)
        ROUTE(50, 8, schedule50_8)
        ROUTE(50, 11, schedule50_11)
        ROUTE(60, 1, schedule60_1)
        ROUTE(60, 2, schedule60_2)
        ROUTE(60, 3, schedule60_3)
        ROUTE(60, 5, schedule60_5)
        ROUTE(70, 1, schedule70_1)
        ROUTE(70, 5, schedule70_5)
        ROUTE(70, 8, schedule70_8)
        ROUTE(80, 4, schedule80_4)
        ROUTE(80, 6, schedule80_6)
        ROUTE(100, 0, schedule100_0)
        ROUTE(100, 1, schedule100_0)
        ROUTE(100, 2, schedule100_0)
        ROUTE(100, 14, schedule100_0)
        ROUTE(100, 15, schedule100_15)
        ROUTE(110, 9, schedule110_9)
        ROUTE(110, 11, schedule110_11)
        ROUTE(110, 24, schedule110_24)
        ROUTE(120, 11, schedule120_11)
        ROUTE(120, 35, schedule120_35)
        ROUTE(120, 38, schedule120_38)
        ROUTE(120, 39, schedule120_39)
        ROUTE(120, 56, schedule120_56)
        ROUTE(150, 6, schedule150_6)
        ROUTE(160, 1, schedule160_1)
        ROUTE(160, 2, schedule160_4)
        ROUTE(160, 4, schedule160_4)
        ROUTE(160, 6, schedule160_6)
        ROUTE(200, 6, schedule200_6)
        ROUTE(220, 1, schedule220_1)
        ROUTE(220, 2, schedule220_2)
        ROUTE(220, 3, schedule220_3)
        ROUTE(250, 3, schedule250_3)
        ROUTE(250, 7, schedule250_7)
        ROUTE(250, 9, schedule250_9)
        ROUTE(250, 10, schedule250_10)
        ROUTE(250, 11, schedule250_11)
        ROUTE(250, 13, schedule250_13)
        ROUTE(250, 15, schedule250_15)
        ROUTE(270, 8, schedule270_8)
        ROUTE(270, 13, schedule270_13)
        ROUTE(270, 14, schedule270_14)
        ROUTE(300, 1, schedule300_1)
        ROUTE(370, 0, schedule370_0)
        ROUTE(370, 1, schedule370_1)
        ROUTE(370, 3, schedule370_3)
        ROUTE(370, 4, schedule370_4)
        ROUTE(370, 5, schedule370_5)
        ROUTE(370, 8, schedule370_8)
        ROUTE(370, 10, schedule370_10)
        ROUTE(380, 1, schedule380_1)
        ROUTE(410, 5, schedule410_5)
        ROUTE(450, 4, schedule450_4)
        ROUTE(460, 6, schedule460_6)
        ROUTE(460, 7, schedule460_7)
        ROUTE(660, 1, schedule660_1)
#undef ROUTE
    default: // 390,3 is registered but has no handler
        break;
    }
}

void GCScheduleHelper::hideLoadingBox(int module, int command) {
    SceneManager* manager = scenes();
    if (manager->longLoadingModule == module && manager->longLoadingCommand == command) {
        manager->longLoadingModule = SceneManager::kNothingAwaited;
        manager->longLoadingCommand = SceneManager::kNothingAwaited;
        manager->hideLongLoading();
    }
    if (manager->quickLoadingModule == module && manager->quickLoadingCommand == command) {
        manager->quickLoadingModule = SceneManager::kNothingAwaited;
        manager->quickLoadingCommand = SceneManager::kNothingAwaited;
        manager->hideQuickLoading();
    }
}

// ---- module 2: result notices -------------------------------------------------------------------

void GCScheduleHelper::schedule2_1(ResponseData* response) {
    game::GMsg::Msg_2_1 message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GMsg::Msg_2_1 error!");
        return;
    }
    const std::string text = LocalizeUtil::sharedLocalizeUtil()->getStringForKey(message.mapkey().c_str());
    engine::log("doGCResponse[2,1]---[%d,%d,(%d),%s:%s]", message.key1(), message.key2(), message.status(),
                message.mapkey().c_str(), text.c_str());
    hideLoadingBox(message.key1(), message.key2());
    if (message.has_mapkey()) {
        std::vector<std::string> values;
        for (const std::string& value : message.paramvalue())
            values.push_back(RichTextHelper::escapeText(value));
        quickTip(values.empty() ? text : fillMarks(text, values));
    }
    if (message.status() == 1)
        MessageCenter::shared()->addMessage(new ResponseData(message.key1(), message.key2(), 1, message.msgbody()));
}

void GCScheduleHelper::schedule2_2(ResponseData* response) {
    game::GMsg::Msg_2_2 message;
    if (!message.ParseFromString(response->getBuffer())) {
        engine::log("parse game::GMsg::Msg_2_2 error!");
        return;
    }
    const std::string text = LocalizeUtil::sharedLocalizeUtil()->getStringForKey(message.mapkey().c_str());
    engine::log("doGCResponse[2,2]---[%s:%s]", message.mapkey().c_str(), text.c_str());
    quickTip(text);
}

// ---- module 10: login ---------------------------------------------------------------------------

void GCScheduleHelper::schedule10_1(ResponseData* response) {
    game::GAccount::Msg_10_1_ message;
    if (decode(message, response, "game::GAccount::Msg_10_1_") && message.has_logindata())
        doStartGame(message.logindata());
    hideLoadingBox(10, 1);
}

void GCScheduleHelper::schedule10_2(ResponseData* response) {
    game::GAccount::Msg_10_2_ message;
    if (decode(message, response, "game::GAccount::Msg_10_2_") && message.state() == 0 && message.has_logindata())
        doStartGame(message.logindata());
    hideLoadingBox(10, 2);
}

void GCScheduleHelper::doStartGame(const game::GAccount::MLoginData& data) {
    GlobalDataHelper* global = store();
    // 1-3: role, pet, mount.
    if (data.has_role()) {
        const RoleObject role(data.role());
        global->mainRoleObject->copyFrom(&role);
        const FightAttObject attributes(data.role().fightattr());
        global->mainAddAttObject->copyFrom(&attributes);
        if (data.role().has_strength())
            global->strengthValue = data.role().strength();
        global->isGetRoleData = true;
    }
    if (data.has_pet()) {
        global->isHasPet = true;
        const PetObject pet(data.pet());
        global->mainPetObject->copyFrom(&pet);
    }
    if (data.has_horse()) {
        global->isHasHorse = true;
        const HorseObject horse(data.horse());
        global->mainHorseObject->copyFrom(&horse);
    }
    // 4: main task, bounty tasks and the guide position.
    if (data.has_task()) {
        const game::MTaskData& task = data.task();
        global->refreshDairyCount = task.refreshdairycount();
        views().setCurrentMainTaskId(task.currentmaintaskid());
        TaskObject mainTask;
        for (const game::MTaskObj& entry : task.maintask()) {
            mainTask.bId = entry.id();
            mainTask.status = entry.status();
            mainTask.finishCount = entry.finishcount();
            if (entry.id() > kLastFirstChapterTask)
                global->isScendFuben = true;
        }
        views().updateTaskInfo(mainTask);
        global->guideId = GameHelper::sharedGameHelper()->getGuideIdFromTaskId(mainTask.bId);
        global->finishGuideId = GameHelper::sharedGameHelper()->getFinishGuideId(mainTask.bId);
        global->finishStoryId = task.finishstoryid();
        global->refreshXuanShangTime = task.refreshxuanshangtime();
        global->xuanShangScore = task.xuanshangscore();
        recordlists::append<TaskObject>(global->rewardTaskArray, task.xuanshangtask());
        placeGuide(global);
        if (global->NextTutorialButtonId > 0)
            views().updateTurProcessOfTask(task.currentmaintaskid());
    }
    // 5-7: battle progress, daily counters, buffs.
    if (data.has_rolebattle())
        GlobalDataHelper::replaceRecord(global->roleBattleObject, new RoleBattleObject(data.rolebattle()));
    if (data.role().has_roleoneday())
        GlobalDataHelper::replaceRecord(global->roleOneDayObject, new RoleOneDayObject(data.role().roleoneday()));
    if (data.role().has_rolebuff()) {
        const RoleBuffObject buffs(data.role().rolebuff());
        global->roleBuffObject->copyFrom(&buffs);
    }
    // 8-10: bag, depot, worn equipment.
    global->bagSum = data.gridsum();
    global->bagMax = data.gridmax();
    recordlists::refill<BagObject>(global->bagDataArray, data.bagdata());
    global->isGetBagData = true;
    global->depotSum = data.depotgridsum();
    global->depotMax = data.depotgridmax();
    recordlists::refill<BagObject>(global->depotDataArray, data.depotdata());
    global->isGetDepotData = true;
    global->fillEquipData(data.role().bodyequipdata());
    // 11-14: friends, activity rewards, fashion.
    recordlists::append<FriendObject>(global->friendsList, data.friendlist());
    recordlists::append<FriendObject>(global->friendBlackList, data.blacklist());
    recordlists::append<FriendObject>(global->friendApplyList, data.applylist());
    recordlists::append<ActivityRewardObject>(global->activityRewardList, data.rewardlist());
    recordlists::append<FashionObject>(global->fashionArray, data.fashiondata());
    recordlists::append<MKVObject>(global->fashionAttrArray, data.fashionlightupaddattr());
    global->isGetFriendData = true;
    // 15-17: activities, targets, open events.
    for (const game::MActivityStatus& entry : data.activitylist()) {
        auto* status = new ActivityStatusObject(entry);
        status->openLevel = ActivityStatusObject::openLevelForType(status->type);
        global->updateActivityList->addObject(status);
    }
    if (data.targetlist_size() > 0) {
        recordlists::append<ZhongJiObject>(global->ZhongJiAwardArray, data.targetlist());
        views().zhongJiUpdateStatus();
        views().sevenDayDoStartStatus();
    }
    recordlists::append<ActiveOpenObject>(global->openActiveArray, data.mopenactivedata());
    recordlists::append<ActiveOpenAwardObject>(global->openActiveAwardArray, data.mactiveawarddata());
    // 18-20: online rewards, sign-in, counters.
    recordlists::refill<RewardDataObject>(global->awardList, data.awardlist());
    global->onLineAwardDaojishi = data.onlineawarddaojishi();
    recordlists::appendInts(global->signInDaysArray, data.checkdates());
    recordlists::append<RewardDataObject>(global->checkAwardList, data.checkawardlist());
    if (data.has_recheckcount())
        global->addsignCount = data.recheckcount();
    if (data.has_findexpcount())
        global->findExpCount = data.findexpcount();
    global->activeAwardBool = data.has_activeaward() && data.activeaward() != 0;
    // 21-25: blessings, lotteries, sign-in, sharing, rebates.
    if (data.blesslist_size() > 0)
        recordlists::refill<FriendsBlessObject>(global->friendsBlessArray, data.blesslist());
    if (data.has_chargelottercount())
        global->chongzhiLotteryData->chargeCount = data.chargelottercount();
    if (data.has_costlottercount())
        global->lotteryData->chargeCount = data.costlottercount();
    if (data.has_needcheckcount())
        global->remainsignCount = data.needcheckcount();
    if (data.sharelist_size() > 0)
        recordlists::refill<ShareTaskObject>(global->taskShareGlobalArray, data.sharelist());
    if (data.has_stagingrebatesyuanbao())
        global->stagingRebatesYuanBao = data.stagingrebatesyuanbao();
    if (data.has_logincount())
        global->LeiJiloginCount = data.logincount();
    // 26-30: login days, guild tasks, group buying, guild buildings, partner.
    if (data.loginawardlist_size() > 0) {
        recordlists::clear(global->LeiJiDayArray);
        recordlists::appendInts(global->LeiJiDayArray, data.loginawardlist());
    }
    if (data.familytaskdata_size() > 0)
        views().refillBangTasks(data.familytaskdata(), data.finishfamilytasktime());
    if (data.has_grouopbuycount())
        global->tuanGouGrouopBuyCount = data.grouopbuycount();
    if (data.buildinglist_size() > 0) {
        rebuildGangBuildings(global);
        for (const game::MBuildingData& entry : data.buildinglist())
            setBuildingLevel(entry.building(), entry.buildinglv(), false);
    }
    if (data.has_partner())
        global->couplesObject->copyFromMsg(data.partner());
}

// ---- module 20: role record, combat values, inner arts ------------------------------------------

void GCScheduleHelper::schedule20_15(ResponseData* response) {
    game::GRole::Msg_20_15_ message;
    if (!decode(message, response, "game::GRole::Msg_20_15_"))
        return;
    if (message.has_rewardexp() && message.rewardexp() > 0)
        quickTip(formatted("GCSHelp_16", {static_cast<long long>(message.rewardexp())}));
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
        const int oldPower = data->strengthValue + data->mainPetObject->strength;
        data->strengthValue = message.strength();
        views().playZhanliAnimation(oldPower, data->strengthValue + data->mainPetObject->strength);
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
    auto fresh = std::make_unique<NeigongObject>(message.attr());
    XDataArray* list = store()->neiGongArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* held = recordlists::at<NeigongObject>(list, i);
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
    if (!data->isGetJingMaiDate || message.state() == -1)
        return;
    if (XDataObject* step = GlobalDataHelper::entryAtServerIndex(data->jingMaiArray, message.state(), "jingMaiArray"))
        step->intValue += 1;
}

void GCScheduleHelper::schedule20_22(ResponseData* response) {
    game::GRole::Msg_20_22_ message;
    if (!decode(message, response, "game::GRole::Msg_20_22_"))
        return;
    XDataArray* list = store()->activityRewardList;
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
    if (message.isremove() == 0)
        return;
    BagObject* worn = recordlists::at<BagObject>(store()->equipDataArray, 9);
    if (worn && worn->sysId > 0) {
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
    const int oldLevel = pet->level;
    const int oldModel = pet->model;
    const int oldPower = data->strengthValue + pet->strength;
    pet->copyFromMsg(message.pet());
    views().playZhanliAnimation(oldPower, data->strengthValue + pet->strength);
    views().updateMainRoleHeadView();
    if (pet->level > oldLevel)
        quickTip(formatted("GCSHelp_4", {pet->level}));
    if (message.pet().has_light() && views().mapShown())
        views().setPetBuffer(pet->light);
    if (message.pet().has_model()) {
        quickTip(content(pet->model == oldModel ? "GCSHelp_6" : "GCSHelp_5"));
        views().changePetModel();
    }
}

void GCScheduleHelper::schedule110_11(ResponseData* response) {
    game::GPet::Msg_110_11_ message;
    if (!decode(message, response, "game::GPet::Msg_110_11_") || !message.has_pet())
        return;
    GlobalDataHelper* data = store();
    if (!data->isHasPet)
        data->storyId = 11000;
    data->isHasPet = true;
    const PetObject pet(message.pet());
    data->mainPetObject->copyFrom(&pet);
}

void GCScheduleHelper::schedule150_6(ResponseData* response) {
    game::GHorse::Msg_150_6_ message;
    if (!decode(message, response, "game::GHorse::Msg_150_6_") || !message.has_horse())
        return;
    GlobalDataHelper* data = store();
    if (!data->isHasHorse)
        data->storyId = 12000;
    data->strengthValue = message.rolestrength();
    data->mainAddAttObject->copyFromMsg(message.rolefightattr());
    data->isHasHorse = true;
    const HorseObject horse(message.horse());
    data->mainHorseObject->copyFrom(&horse);
    views().changeHorseModel();
}

namespace {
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
    store()->isHang = false;
    views().mainRoleNormal();
    views().exitHangByClient();
}

void GCScheduleHelper::schedule100_0(ResponseData* response) {
    // 100,0 100,1 100,2 and 100,14 carry the same team record.
    game::GTeam::Msg_100_0_ message;
    if (!decode(message, response, "game::GTeam::Msg_100_0_"))
        return;
    if (response->getEvent2() == 14 && response->getState() == 1)
        return;
    store()->setTeamData(new TeamDataObject(message.teamdata()));
}

void GCScheduleHelper::schedule100_15(ResponseData* response) {
    game::GTeam::Msg_100_15_ message;
    if (!decode(message, response, "game::GTeam::Msg_100_15_"))
        return;
    store()->setTeamData(new TeamDataObject(message.team()));
    views().goBackToSceneWithTeamData();
}

// ---- module 70: scenes and fight reports ----------------------------------------------------------

void GCScheduleHelper::schedule70_1(ResponseData* response) {
    game::GScene::Msg_70_1_ message;
    if (!decode(message, response, "game::GScene::Msg_70_1_"))
        return;
    const int sceneId = message.sceneid();
    const int x = message.pos().posx();
    const int y = message.pos().posy();
    engine::log("changeScene70_1: sceneId = %d, (%d,%d)", sceneId, x, y);
    int mapId = 0;
    int mapType = 0;
    mapOfScene(sceneId, mapId, mapType);
    engine::log("maptype = %d", mapType);
    const int layerType = layerTypeOf(mapType);
    if (!scenes()->getGameScene()) {
        views().createGameScene(sceneId, x, y);
        return;
    }
    if (GameHelper::sharedGameHelper()->hasTheMapData(sceneId)) {
        fallbackAskedFor_ = 0;
        views().changeMap(sceneId, mapId, x, y, layerType);
        return;
    }
    engine::log("schedule70_1 没有该地图资源mapid = %d,默认设置13101", sceneId);
    if (!GameHelper::sharedGameHelper()->hasTheMapData(kFallbackScene)) {
        views().showMapDownloadDialog();
        return;
    }
    views().changeMap(kFallbackScene, kFallbackScene, kFallbackX, kFallbackY, layerType);
}

void GCScheduleHelper::schedule70_5(ResponseData* response) {
    game::GScene::Msg_70_5_ message;
    if (!decode(message, response, "game::GScene::Msg_70_5_"))
        return;
    const int sceneId = message.sceneid();
    const int x = message.pos().posx();
    const int y = message.pos().posy();
    engine::log("changeScene70_5: sceneId = %d, (%d,%d)", sceneId, x, y);
    int mapId = 0;
    int mapType = 0;
    mapOfScene(sceneId, mapId, mapType);
    engine::log("mid = %d, maptype = %d", mapId, mapType);
    const int layerType = layerTypeOf(mapType);
    if (mapType == 1)
        scenes()->removeMainUILayer(10);
    if (!GameHelper::sharedGameHelper()->hasTheMapData(sceneId)) {
        engine::log("schedule70_5 没有该地图资源mapid = %d,默认设置13101", sceneId);
        // The fallback scene is asked for once per change; when it is missing too, or was already
        // asked for, the player is offered the map download instead of asking again.
        if (fallbackAskedFor_ == 0 && sceneId != kFallbackScene &&
            GameHelper::sharedGameHelper()->hasTheMapData(kFallbackScene)) {
            fallbackAskedFor_ = sceneId;
            game::GScene::Msg_70_5 request;
            request.set_state(1);
            request.set_sceneid(kFallbackScene);
            SocketHelper::sharedSocketHelper()->sendMessage(70, 5, request, 1);
        } else {
            views().showMapDownloadDialog();
        }
        return;
    }
    fallbackAskedFor_ = 0;
    if (!views().mapShown())
        views().createGameScene(sceneId, x, y);
    else
        views().changeMap(sceneId, mapId, x, y, layerType);
}

void GCScheduleHelper::schedule70_8(ResponseData* response) {
    game::GScene::Msg_70_8_ message;
    if (!decode(message, response, "game::GScene::Msg_70_8_"))
        return;
    if (!fightShown()) {
        // The held report is shared with the scripts; storing a new one releases the previous.
        LuaHelper::sharedLuaHelper()->setHeldFight(views().makeBattleData(message));
        return;
    }
    if (message.battletype() == 17)
        quickTip(content(message.result().result() == 1 ? "GCSHelp_1" : "GCSHelp_2"));
}

// ---- bag ---------------------------------------------------------------------------------------

void GCScheduleHelper::schedule80_4(ResponseData* response) {
    game::GBag::Msg_80_4_ message;
    if (!decode(message, response, "game::GBag::Msg_80_4_"))
        return;
    GlobalDataHelper* data = store();
    const int added = message.has_num() ? message.num() : 4;
    if (added < 0) {
        engine::log("80,4: refused %d grids", added);
        return;
    }
    data->bagSum += added;
    for (int i = 0; i < added; ++i) {
        auto* grid = new BagObject();
        grid->gridIndex = data->bagDataArray->count();
        data->bagDataArray->addObject(grid);
    }
}

void GCScheduleHelper::schedule80_6(ResponseData* response) {
    game::GBag::Msg_80_6_ message;
    if (!decode(message, response, "game::GBag::Msg_80_6_"))
        return;
    GlobalDataHelper* data = store();
    const bool collect = message.has_tip();
    if (message.has_gridmax())
        data->bagMax = message.gridmax();
    std::vector<std::string> lines;
    bool gained = false;
    for (const game::MGoodObj& entry : message.newbagdata()) {
        const BagObject fresh(entry);
        BagObject* old = recordlists::at<BagObject>(data->bagDataArray, fresh.gridIndex);
        if (!old) {
            engine::log("80,6: no bag grid %d", fresh.gridIndex);
            continue;
        }
        int gain = 0;
        if (old->sysId == 0 && fresh.sysId > 0)
            gain = fresh.num;
        else if (old->sysId > 0 && fresh.sysId > 0 && fresh.num > old->num)
            gain = fresh.num - old->num;
        old->copyFrom(&fresh);
        if (gain <= 0)
            continue;
        gained = true;
        views().checkPackQuickTip(fresh.gridIndex);
        if (!collect)
            continue;
        GameHelper* helper = GameHelper::sharedGameHelper();
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        const bool equipment = helper->getGameSystemIdType(old->sysId) == 1;
        int quality = 0;
        if (cellInt(row(equipment ? config->equipArray : config->itemArray, "a", old->sysId), equipment ? "j" : "n",
                    quality))
            lines.push_back(
                formatted("GCSHelp_7", {helper->getItemColorStr(quality), helper->getItemNameById(old->sysId), gain}));
    }
    if (!gained)
        return;
    if (!lines.empty())
        scenes()->showQuickTipArray(lines);
    for (int i = 0; i < data->bagDataArray->count(); ++i) {
        BagObject* grid = recordlists::at<BagObject>(data->bagDataArray, i);
        if (grid && grid->sysId == 0)
            return;
    }
    const bool tipShown = views().bottomRightHasChild(kFullBagTipTag);
    if (!tipShown)
        views().showPackQuickTip(3, -1);
}

// ---- tasks ------------------------------------------------------------------------------------

void GCScheduleHelper::schedule160_1(ResponseData* response) {
    game::GTask::Msg_160_1_ message;
    if (!decode(message, response, "game::GTask::Msg_160_1_"))
        return;
    const game::MTaskObj& task = message.taskobj();
    if (message.has_taskobj())
        views().setNowMainTaskState(task.status(), task.finishcount());
    store()->guideId = GameHelper::sharedGameHelper()->getGuideIdFromTaskId(task.id());
    views().setNowTaskNpcInfo(task.id(), task.status(), task.finishcount());
    views().showNowButtonString();
}

void GCScheduleHelper::schedule160_4(ResponseData* response) {
    game::GTask::Msg_160_4_ message;
    if (!decode(message, response, "game::GTask::Msg_160_4_"))
        return;
    const game::MTaskData& task = message.taskdata();
    GlobalDataHelper* data = store();
    if (task.has_refreshdairycount())
        data->refreshDairyCount = task.refreshdairycount();
    if (task.has_currentmaintaskid()) {
        views().setCurrentMainTaskId(task.currentmaintaskid());
        engine::log("---------has_currentmaintaskid %d", task.currentmaintaskid());
        views().onCompleteTutorial(task.currentmaintaskid());
        if (task.currentmaintaskid() == 0)
            views().updateTaskInfo(TaskObject());
    }
    if (task.maintask_size() > 0) {
        TaskObject mainTask;
        bool guideBack = false;
        for (const game::MTaskObj& entry : task.maintask()) {
            mainTask.bId = entry.id();
            mainTask.status = entry.status();
            mainTask.finishCount = entry.finishcount();
            if (entry.id() > kLastFirstChapterTask && !data->isScendFuben) {
                data->isScendFuben = true;
                guideBack = true;
            }
        }
        if (guideBack)
            views().tutorialBackToMainUI(0);
        views().updateTaskInfo(mainTask);
        views().showNowButtonString();
        data->guideId = GameHelper::sharedGameHelper()->getGuideIdFromTaskId(mainTask.bId);
        if (data->guideId > 0 && data->guideId > data->finishGuideId) {
            XDataDictionary* guide = row(ConfigDataHelper::sharedConfigDataHelper()->guideArray, "a", data->guideId);
            data->TutorialButtonId = 0;
            data->NextTutorialButtonId = 0;
            cellInt(guide, "b", data->TutorialButtonId);
            cellInt(guide, "d", data->NextTutorialButtonId);
        }
    }
    if (task.has_currentmaintaskid() && data->NextTutorialButtonId > 0) {
        views().updateTurProcessOfTask(task.currentmaintaskid());
        views().updateTurProcess(false);
    }
    if (task.has_finishstoryid())
        data->finishStoryId = task.finishstoryid();
    if (task.has_xuanshangscore())
        data->xuanShangScore = task.xuanshangscore();
    if (task.has_refreshxuanshangtime())
        data->refreshXuanShangTime = task.refreshxuanshangtime();
    if (task.xuanshangtask_size() > 0) {
        recordlists::refill<TaskObject>(data->rewardTaskArray, task.xuanshangtask());
        views().updateTipsUI();
    }
}

void GCScheduleHelper::schedule160_6(ResponseData* response) {
    game::GTask::Msg_160_6_ message;
    if (!decode(message, response, "game::GTask::Msg_160_6_"))
        return;
    XDataArray* list = store()->ZhongJiAwardArray;
    for (int i = 0; i < list->count(); ++i) {
        auto* target = recordlists::at<ZhongJiObject>(list, i);
        if (target && target->DataId == message.targetdata().id())
            list->replaceObjectAtIndex(i, new ZhongJiObject(message.targetdata()), true);
    }
    views().zhongJiUpdateStatus();
    views().sevenDayUpdateStatus();
    views().updateFuliButtonBlink();
}

void GCScheduleHelper::schedule460_6(ResponseData* response) {
    game::GFamilyTask::Msg_460_6_ message;
    if (!decode(message, response, "game::GFamilyTask::Msg_460_6_"))
        return;
    views().changeBangTask(message.familytaskdata());
}

void GCScheduleHelper::schedule460_7(ResponseData* response) {
    game::GFamilyTask::Msg_460_7_ message;
    if (!decode(message, response, "game::GFamilyTask::Msg_460_7_"))
        return;
    views().refillBangTasks(message.familytaskdata(), message.finishtime());
}

// ---- friends and chat -------------------------------------------------------------------------

void GCScheduleHelper::schedule50_8(ResponseData* response) {
    game::GFriend::Msg_50_8_ message;
    if (!decode(message, response, "game::GFriend::Msg_50_8_"))
        return;
    const FriendObject other(message.friend_());
    const std::string name = RichTextHelper::escapeText(other.name);
    switch (message.operation()) {
    case 1:
        quickTip(formatted("GCSHelp_8", {name}));
        break;
    case 2:
    case 7:
        quickTip(formatted("GCSHelp_9", {name}));
        break;
    case 3:
    case 5:
        quickTip(formatted("GCSHelp_10", {name}));
        break;
    case 4:
    case 6:
        quickTip(formatted("GCSHelp_11", {name}));
        break;
    case 8:
        quickTip(formatted("GCSHelp_12", {name}));
        break;
    case 9: {
        const char* state = other.online == 1 ? "GCSHelp_14" : "GCSHelp_15";
        if (GameHelper::sharedGameHelper()->isYinni())
            quickTip(formatted(state, {name}));
        else
            quickTip(formatted("GCSHelp_13", {name, content(state)}));
        break;
    }
    default:
        break;
    }
}

void GCScheduleHelper::schedule50_11(ResponseData* response) {
    game::GFriend::Msg_50_11_ message;
    if (!decode(message, response, "game::GFriend::Msg_50_11_"))
        return;
    recordlists::append<FriendsBlessObject>(store()->friendsBlessArray, message.blesslist());
    views().updateTipsUI();
}

void GCScheduleHelper::schedule60_1(ResponseData* response) {
    game::GChat::Msg_60_1_ message;
    if (!decode(message, response, "game::GChat::Msg_60_1_"))
        return;
    GlobalDataHelper* data = store();
    switch (message.type()) {
    case 1:
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        break;
    case 2:
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoGangArray, new ChatObject(message));
        break;
    case 3:
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoTeamArray, new ChatObject(message));
        break;
    case 4: {
        addChatLine(data->chatInfoAllArray, new ChatObject(message));
        addChatLine(data->chatInfoLoudspeakerArray, new ChatObject(message));
        const std::string line = "</cyel" + RichTextHelper::escapeText(message.name()) +
                                 "> : " + RichTextHelper::escapeText(message.chatdata());
        scenes()->showChatLoudSpeaker(line);
        break;
    }
    default:
        break;
    }
}

void GCScheduleHelper::schedule60_2(ResponseData* response) {
    game::GChat::Msg_60_2_ message;
    if (!decode(message, response, "game::GChat::Msg_60_2_"))
        return;
    GlobalDataHelper* data = store();
    auto* line = new ChatPrivateObject(message);
    addChatLine(data->chatInfoPrivArray, line);
    addChatLine(data->chatInfoAllArray, new ChatObject(line));
    if (data->chatrid == 0) {
        data->chatrid = message.sender();
        data->chatRoleName = message.name();
    }
}

void GCScheduleHelper::schedule60_3(ResponseData* response) {
    game::GChat::Msg_60_3_ message;
    if (!decode(message, response, "game::GChat::Msg_60_3_"))
        return;
    XDataDictionary* notice = row(ConfigDataHelper::sharedConfigDataHelper()->worldNoticeArray, "a", message.id());
    if (!notice) {
        engine::log("60,3: no world notice %d", message.id());
        return;
    }
    std::vector<std::string> values;
    for (const std::string& value : message.paramvalue())
        values.push_back("</cgre" + RichTextHelper::escapeText(value) + ">");
    const std::string text = fillMarks(cellText(notice, "b"), values);
    int kind = 0;
    cellInt(notice, "d", kind);
    GlobalDataHelper* data = store();
    switch (kind) {
    case 1:
        scenes()->showActivityBanner(text);
        break;
    case 2:
        scenes()->showRoleBanner(text);
        break;
    case 3:
        addChatLine(data->chatInfoAllArray, new ChatObject(3, text.c_str()));
        break;
    case 4:
        addChatLine(data->chatInfoAllArray, new ChatObject(4, text.c_str()));
        addChatLine(data->chatInfoGangArray, new ChatObject(4, text.c_str()));
        break;
    default:
        break;
    }
}

void GCScheduleHelper::schedule60_5(ResponseData* response) {
    game::GChat::Msg_60_5_ message;
    if (!decode(message, response, "game::GChat::Msg_60_5_"))
        return;
    if (!message.content().empty())
        scenes()->showActivityBanner("</cred" + RichTextHelper::escapeText(message.content()) + ">");
}

// ---- guild, marriage, destiny stars ---------------------------------------------------------------

void GCScheduleHelper::schedule120_35(ResponseData* response) {
    game::GFamily::Msg_120_35_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_35_"))
        return;
    rebuildGangBuildings(store());
    for (const game::GFamily::MBuilding& entry : message.buildinglist())
        setBuildingLevel(entry.building(), entry.buildinglv(), false);
}

void GCScheduleHelper::schedule120_11(ResponseData* response) {
    game::GFamily::Msg_120_11_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_11_"))
        return;
    setBuildingLevel(message.building().building(), message.building().buildinglv(), true);
}

void GCScheduleHelper::schedule120_38(ResponseData* response) {
    game::GFamily::Msg_120_38_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_38_"))
        return;
    static const int order[] = {200, 300, 100, 600, 400, 500};
    XDataArray* list = store()->gangXiulianArray;
    recordlists::clear(list);
    for (int each : order) {
        const game::GFamily::MXiuLianData* found = nullptr;
        for (const game::GFamily::MXiuLianData& entry : message.xiulianlist())
            if (entry.id() == each && !found)
                found = &entry;
        list->addObject(found ? new GangXiulianObject(*found) : new GangXiulianObject(each, 0));
    }
}

void GCScheduleHelper::schedule120_39(ResponseData* response) {
    game::GFamily::Msg_120_39_ message;
    if (!decode(message, response, "game::GFamily::Msg_120_39_"))
        return;
    XDataArray* list = store()->gangXiulianArray;
    const int index = recordlists::indexOf(list, &GangXiulianObject::id, message.id());
    if (index >= 0)
        list->replaceObjectAtIndex(index, new GangXiulianObject(message.id(), message.level()), true);
}

void GCScheduleHelper::schedule270_8(ResponseData* response) {
    game::GMarry::Msg_270_8_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_8_"))
        return;
    store()->MarriedEndTime = message.endtime();
    views().updataTopButton();
}

void GCScheduleHelper::schedule270_13(ResponseData* response) {
    game::GMarry::Msg_270_13_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_13_"))
        return;
    store()->askMarriedEndTime = message.endtime();
    views().updataTopButton();
}

void GCScheduleHelper::schedule270_14(ResponseData* response) {
    game::GMarry::Msg_270_14_ message;
    if (!decode(message, response, "game::GMarry::Msg_270_14_"))
        return;
    store()->couplesObject->copyFromMsg(message);
}

void GCScheduleHelper::schedule200_6(ResponseData* response) {
    game::GTianMing::Msg_200_6_ message;
    if (!decode(message, response, "game::GTianMing::Msg_200_6_") || message.tianminglist_size() == 0)
        return;
    std::vector<std::string> entries;
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->tianmingArray;
    for (int each : message.tianminglist()) {
        XDataDictionary* star = row(table, "a", each);
        if (!star)
            continue;
        int quality = 0;
        cellInt(star, "c", quality);
        entries.push_back(std::string("</c") + GameHelper::sharedGameHelper()->getItemColorStr(quality) +
                          cellText(star, "d") + ">");
    }
    std::string text = content("GCSHelp_3");
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += entries[i] + (i + 1 < entries.size() ? "," : "!");
    quickTip(text);
}

// ---- activities, rewards, shops -----------------------------------------------------------------

void GCScheduleHelper::schedule250_3(ResponseData* response) {
    game::GAward::Msg_250_3_ message;
    if (!decode(message, response, "game::GAward::Msg_250_3_"))
        return;
    GlobalDataHelper* data = store();
    recordlists::clear(data->signInDaysArray);
    recordlists::appendInts(data->signInDaysArray, message.checkdates());
    recordlists::refill<RewardDataObject>(data->checkAwardList, message.awardlist());
    if (message.has_recheck())
        data->addsignCount = message.recheck();
    if (message.has_needcheckcount())
        data->remainsignCount = message.needcheckcount();
}

void GCScheduleHelper::schedule250_15(ResponseData* response) {
    game::GAward::Msg_250_15_ message;
    if (!decode(message, response, "game::GAward::Msg_250_15_"))
        return;
    recordlists::clear(store()->signInDaysArray);
    recordlists::appendInts(store()->signInDaysArray, message.checkindates());
}

void GCScheduleHelper::schedule250_7(ResponseData* response) {
    game::GAward::Msg_250_7_ message;
    if (!decode(message, response, "game::GAward::Msg_250_7_"))
        return;
    GlobalDataHelper* data = store();
    // The store owns these records: emptying deletes them.
    recordlists::clear(data->oneDayAwardArray);
    recordlists::clear(data->oneDayActiveArray);
    data->activeValue = message.activevalue();
    recordlists::append<AwardObject>(data->oneDayAwardArray, message.awardlist());
    recordlists::append<ActiveObject>(data->oneDayActiveArray, message.activelist());
}

void GCScheduleHelper::schedule250_10(ResponseData* response) {
    game::GAward::Msg_250_10_ message;
    if (!decode(message, response, "game::GAward::Msg_250_10_"))
        return;
    GlobalDataHelper* data = store();
    data->activeValue = message.activevalue();
    XDataArray* list = data->oneDayActiveArray;
    const int index = recordlists::indexOf(list, &ActiveObject::sortId, message.activedata().sortid());
    if (index >= 0)
        list->replaceObjectAtIndex(index, new ActiveObject(message.activedata()), true);
    else
        list->addObject(new ActiveObject(message.activedata()));
    data->activeAwardBool = message.has_activeaward() && message.activeaward() != 0;
    views().updateFuliButtonBlink();
}

void GCScheduleHelper::schedule250_11(ResponseData* response) {
    game::GAward::Msg_250_11_ message;
    decode(message, response, "game::GAward::Msg_250_11_");
}

void GCScheduleHelper::schedule250_9(ResponseData* response) {
    game::GAward::Msg_250_9_ message;
    if (!decode(message, response, "game::GAward::Msg_250_9_"))
        return;
    GlobalDataHelper* data = store();
    recordlists::clear(data->awardList);
    if (message.awardlist_size() == 0)
        return;
    data->onLineAwardDaojishi = message.daojishi();
    recordlists::append<RewardDataObject>(data->awardList, message.awardlist());
}

void GCScheduleHelper::schedule250_13(ResponseData* response) {
    game::GAward::Msg_250_13_ message;
    if (!decode(message, response, "game::GAward::Msg_250_13_"))
        return;
    GlobalDataHelper* data = store();
    data->LeiJiloginCount = message.logincount();
    if (message.loginawardlist_size() > 0) {
        recordlists::clear(data->LeiJiDayArray);
        recordlists::appendInts(data->LeiJiDayArray, message.loginawardlist());
    }
    engine::Node* frame = scenes()->getFullScreenLayer();
    if (frame && frame->childByTag(kLoginAwardTag))
        return;
    const int day = data->LeiJiloginCount;
    if (data->LeiJiDayArray->count() != 7 || day < 1 || day > 7)
        return;
    XDataObject* today = data->LeiJiDayArray->objectAtIndex(day - 1);
    if (!today || today->intValue != 0)
        return;
    engine::Node* layer = WindowRegistry::shared().createPart("LoginAwardLayer", nullptr, 0);
    if (!layer)
        return;
    layer->setTag(kLoginAwardTag);
    scenes()->openFullScreenLayer(layer, 0);
}

void GCScheduleHelper::schedule300_1(ResponseData* response) {
    game::GFindExp::Msg_300_1_ message;
    if (!decode(message, response, "game::GFindExp::Msg_300_1_"))
        return;
    store()->findExpCount = message.explist_size();
}

void GCScheduleHelper::schedule370_0(ResponseData* response) {
    game::GActivity::Msg_370_0_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_0_"))
        return;
    XDataArray* list = store()->updateActivityList;
    for (const game::MActivityStatus& entry : message.activitylist()) {
        for (int i = 0; i < list->count(); ++i) {
            auto* status = recordlists::at<ActivityStatusObject>(list, i);
            if (status && status->type == entry.type())
                status->status = entry.status();
        }
    }
    views().updataActiveButtonBlink();
}

void GCScheduleHelper::schedule370_1(ResponseData* response) {
    game::GActivity::Msg_370_1_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_1_"))
        return;
    if (message.has_mactiveawarddata()) {
        const game::MActiveAwardData& award = message.mactiveawarddata();
        XDataArray* list = store()->openActiveAwardArray;
        const int index = recordlists::indexOf(list, &ActiveOpenAwardObject::awardId, award.awardid());
        if (index >= 0)
            recordlists::at<ActiveOpenAwardObject>(list, index)->status = award.status();
        else
            list->addObject(new ActiveOpenAwardObject(award));
        if (award.awardid() == 1 && award.status() == 0)
            views().setBlinkState(3800, true, 0);
    }
    blink4400IfNeeded();
}

void GCScheduleHelper::schedule370_3(ResponseData* response) {
    game::GActivity::Msg_370_3_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_3_"))
        return;
    GlobalDataHelper* data = store();
    auto* opened = new ActiveOpenObject(message.mopenactivedata());
    data->openActiveArray->addObject(opened);
    blink4400IfNeeded();
    if (data->hasLimitTimeActionInOpenActivity()) {
        views().openLimitTimeAcTopBtn();
        views().updataTopButton();
    }
    if (opened->activeId == 289)
        views().updataTopButton();
}

void GCScheduleHelper::schedule370_4(ResponseData* response) {
    game::GActivity::Msg_370_4_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_4_"))
        return;
    GlobalDataHelper* data = store();
    const int index = recordlists::indexOf(data->openActiveArray, &ActiveOpenObject::activeId, message.activeid());
    if (index >= 0)
        data->openActiveArray->removeObjectAtIndex(index, true);
    blink4400IfNeeded();
    if (!data->hasLimitTimeActionInOpenActivity()) {
        views().closeLimitTimeAcTopBtn();
        views().updataTopButton();
    }
}

void GCScheduleHelper::schedule370_5(ResponseData* response) {
    game::GActivity::Msg_370_5_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_5_") || message.awardidlist_size() == 0)
        return;
    XDataArray* list = store()->openActiveAwardArray;
    for (int i = list->count() - 1; i >= 0; --i) {
        auto* award = recordlists::at<ActiveOpenAwardObject>(list, i);
        if (award && std::find(message.awardidlist().begin(), message.awardidlist().end(), award->awardId) !=
                         message.awardidlist().end())
            list->removeObjectAtIndex(i, true);
    }
    blink4400IfNeeded();
}

void GCScheduleHelper::schedule370_8(ResponseData* response) {
    game::GActivity::Msg_370_8_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_8_"))
        return;
    store()->stagingRebatesYuanBao = message.stagingrebatesyuanbao();
}

void GCScheduleHelper::schedule370_10(ResponseData* response) {
    game::GActivity::Msg_370_10_ message;
    if (!decode(message, response, "game::GActivity::Msg_370_10_"))
        return;
    GlobalDataHelper* data = store();
    XDataArray* list = data->chargeRankArray;
    if (list->count() == 0)
        for (int i = 0; i < 3; ++i)
            list->addObject(new XDataObject());
    for (const game::GActivity::MChargeRankData& entry : message.chargerankdata()) {
        if (entry.rank() < 1 || entry.rank() > 3 || entry.rank() > list->count())
            continue;
        auto* record = new XDataObject();
        record->setString(entry.name().c_str());
        list->replaceObjectAtIndex(entry.rank() - 1, record, true);
    }
    data->hasGetChargeRankData = true;
}

void GCScheduleHelper::schedule380_1(ResponseData* response) {
    game::GGroupBuy::Msg_380_1_ message;
    if (!decode(message, response, "game::GGroupBuy::Msg_380_1_"))
        return;
    GlobalDataHelper* data = store();
    if (message.has_yuanbaoexp())
        data->tuanGouyuanbaoExp = message.yuanbaoexp();
    if (message.bulletinlist_size() > 0)
        recordlists::refill<TuanGouObject>(data->tuanGouLotteryData, message.bulletinlist());
}

void GCScheduleHelper::schedule410_5(ResponseData* response) {
    game::GQiFu::Msg_410_5_ message;
    if (!decode(message, response, "game::GQiFu::Msg_410_5_"))
        return;
    GlobalDataHelper* data = store();
    // The list is refilled in place, its old records deleted.
    recordlists::refill<JifenShopObject>(message.kind() == 1 ? data->qifuGoodList : data->qifuGoodList2,
                                         message.goodslist());
}

void GCScheduleHelper::schedule450_4(ResponseData* response) {
    game::GShare::Msg_450_4_ message;
    if (!decode(message, response, "game::GShare::Msg_450_4_"))
        return;
    XDataArray* list = store()->taskShareGlobalArray;
    for (const game::MShareData& entry : message.sharelist()) {
        const int index = recordlists::indexOf(list, &ShareTaskObject::shareId, entry.shareid());
        if (index >= 0) {
            const ShareTaskObject fresh(entry);
            recordlists::at<ShareTaskObject>(list, index)->copyFrom(&fresh);
        } else {
            list->addObject(new ShareTaskObject(entry));
        }
    }
}

void GCScheduleHelper::schedule660_1(ResponseData*) {}
