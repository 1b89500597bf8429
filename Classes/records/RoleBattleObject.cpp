/*
 * Holds the player's battle progress and keeps the dungeon records in step with server messages.
 * The constructor takes a whole message, `copyFromMsg` a partial one; neither fills
 * `chapterCopyDict`. Dungeon records change in two ways: `updateList` matches them by dungeon id,
 * while `updateCopyStatus` matches by scene and also maintains the scene's list of dungeon ids in
 * `chapterCopyDict`. The scene of a dungeon comes from the dungeon table through `copyIdToScene`.
 */
#include "records/RoleBattleObject.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "records/CJGDataObject.h"
#include "records/CopyStatusObj.h"
#include "records/LotteryObject.h"
#include "records/RecordLists.h"
#include "data/DesignRows.h"

#include <string>

namespace {

} // namespace

RoleBattleObject::RoleBattleObject()
    : copyList(new XDataArray()), chapterCopyDict(new engine::IntDictionary()), cangJingGeDataList(new XDataArray()),
      cangJingGeAwardList(new XDataArray()) {}

RoleBattleObject::RoleBattleObject(const game::MRoleBattle& message) : RoleBattleObject() {
    // The message gives only id and status, so the scene is looked up for each entry.
    for (const game::MCopyStatusObj& entry : message.copylist())
        copyList->addObject(new CopyStatusObj(copyIdToScene(entry.id()), entry.id(), entry.status()));
    competeContinuWin = message.competecontinuwin();
    competeOrder = message.competeorder();
    headCurrentLayer = message.headcurrentlayer();
    headLayer = message.headlayer();
    tongTianLayer = message.tongtianlayer();
    wanAnLayer = message.wananlayer();
    roleLocation = message.rolelocation();
    petLocation = message.petlocation();
    competeTime = message.competetime();
    robDeliveryTime = message.robdeliverytime();
    tongTianCurLayer = message.tongtiancurlayer();
    wanAnCurLayer = message.wanancurlayer();
    recordlists::append<CJGDataObject>(cangJingGeDataList, message.cangjinggedatalist());
    recordlists::append<LotteryObject>(cangJingGeAwardList, message.cangjinggeawardlist());
    cangJingGeFloor = message.cangjinggefloor();
    tongTianDiYuLayer = message.tongtiandiyulayer();
    jiangHuXingId = message.jianghuxingid();
    robKFDeliveryTime = message.robkfdeliverytime();
    difficultyWanAnLayer = message.difficultywananlayer();
}

RoleBattleObject::~RoleBattleObject() {
    for (XDataArray* list : {copyList, cangJingGeDataList, cangJingGeAwardList}) {
        recordlists::clear(list);
        delete list;
    }
    // The dictionary is reference counted, so it is released rather than deleted like the lists.
    chapterCopyDict->release();
}

// Values the message does not carry stay as they are. The dungeon list is not touched here.
void RoleBattleObject::copyFromMsg(const game::MRoleBattle& message) {
    if (message.has_competecontinuwin())
        competeContinuWin = message.competecontinuwin();
    if (message.has_competeorder())
        competeOrder = message.competeorder();
    if (message.has_competetime())
        competeTime = message.competetime();
    if (message.has_headcurrentlayer())
        headCurrentLayer = message.headcurrentlayer();
    if (message.has_headlayer())
        headLayer = message.headlayer();
    if (message.has_tongtianlayer())
        tongTianLayer = message.tongtianlayer();
    if (message.has_wananlayer())
        wanAnLayer = message.wananlayer();
    if (message.has_rolelocation())
        roleLocation = message.rolelocation();
    if (message.has_petlocation())
        petLocation = message.petlocation();
    if (message.has_robdeliverytime())
        robDeliveryTime = message.robdeliverytime();
    if (message.has_tongtiancurlayer())
        tongTianCurLayer = message.tongtiancurlayer();
    if (message.has_wanancurlayer())
        wanAnCurLayer = message.wanancurlayer();
    if (message.has_cangjinggefloor())
        cangJingGeFloor = message.cangjinggefloor();
    if (message.has_jianghuxingid())
        jiangHuXingId = message.jianghuxingid();
    if (message.has_robkfdeliverytime())
        robKFDeliveryTime = message.robkfdeliverytime();
    // An empty list in the message means no change; a non-empty one replaces the held list
    // entirely.
    if (message.cangjinggeawardlist_size() > 0)
        recordlists::refill<LotteryObject>(cangJingGeAwardList, message.cangjinggeawardlist());
    if (message.cangjinggedatalist_size() > 0)
        recordlists::refill<CJGDataObject>(cangJingGeDataList, message.cangjinggedatalist());
}

// Finds the row whose column "a" equals the dungeon id and reads the scene from its column "r".
int RoleBattleObject::copyIdToScene(int dungeonId) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return design::cellInt(config->findDictWithInt(config->copyMapArray, "a", dungeonId), "r");
}

// Entries with a known id only change status; unknown ids are appended. `chapterCopyDict` is left
// alone.
void RoleBattleObject::updateList(const game::GScene::Msg_70_11_& message) {
    for (const game::MCopyStatusObj& entry : message.copystatus()) {
        bool found = false;
        for (int i = 0; i < copyList->count(); ++i) {
            CopyStatusObj* held = recordlists::at<CopyStatusObj>(copyList, i);
            if (held && held->id == entry.id()) {
                held->status = entry.status();
                found = true;
            }
        }
        if (!found)
            copyList->addObject(new CopyStatusObj(copyIdToScene(entry.id()), entry.id(), entry.status()));
    }
}

// Collects, in table order, the ids of the scene's dungeons whose column "s" is 0 or not above
// `value`. The result is empty when the table is null or no row fits.
engine::ObjectArray* RoleBattleObject::addNewCopyArrays(int sceneId, int value) {
    engine::ObjectArray* result = engine::ObjectArray::create();
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->copyMapArray;
    for (int i = 0; table && i < table->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        if (!row || design::cellInt(row, "r") != sceneId)
            continue;
        // With `value` 305, rows holding 0, 304 or 305 pass and a row holding 306 is skipped.
        const int needed = design::cellInt(row, "s");
        if (needed != 0 && needed > value)
            continue;
        XDataDictElement* id = row->valueForKey("a");
        result->add(engine::StringValue::create(id ? id->getString() : std::string()));
    }
    return result;
}

// The first record of the dungeon's scene is moved on to this dungeon. If scene 3 holds dungeon
// 301 and dungeon 302 of the same scene arrives, that record becomes 302 with the new status, and
// "302" joins the scene's id list.
void RoleBattleObject::updateCopyStatus(int dungeonId, int status) {
    const int sceneId = copyIdToScene(dungeonId);
    for (int i = 0; i < copyList->count(); ++i) {
        CopyStatusObj* held = recordlists::at<CopyStatusObj>(copyList, i);
        if (!held || held->sceneId != sceneId)
            continue;
        held->id = dungeonId;
        held->status = status;
        engine::ObjectArray* ids = chapterCopyDict->arrayFor(sceneId);
        // A scene can have a record but no id list, since the constructors leave the dictionary
        // empty; the new list then starts with this dungeon alone.
        if (!ids) {
            ids = engine::ObjectArray::create();
            chapterCopyDict->set(sceneId, ids);
        }
        // Ids are kept as text, as in `addNewCopyArrays`, so they are compared as text too.
        const std::string text = std::to_string(dungeonId);
        // An id already listed ends the update here, so repeated messages add no duplicates.
        for (engine::RefCounted* entry : *ids) {
            if (engine::valueAsString(entry) == text)
                return;
        }
        ids->add(engine::StringValue::create(text));
        return;
    }
    // Reached only when no record belongs to the scene.
    copyList->addObject(new CopyStatusObj(sceneId, dungeonId, status));
    // The scene's id list is set from the table, with the dungeon id itself as the limit for
    // column "s".
    chapterCopyDict->set(sceneId, addNewCopyArrays(sceneId, dungeonId));
}
