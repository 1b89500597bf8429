/*
 * Keeps guild quests in an untyped array whose entries are cast back to FamilyTaskObject, each
 * with its steps in a nested taskDataList. refill replaces the list, changeBangTaskArray updates
 * quests in place, and the queries scan in list order. A step travels as a Point of two indexes
 * from isNPCinBangTask to stepAt and bangNpcTalk, so such a Point holds only until the next
 * refill.
 */
#include "world/BangTaskData.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "ui/SceneManager.h"

BangTaskData::BangTaskData() : BangTaskArray(new XDataArray()) {}

BangTaskData::~BangTaskData() {
    BangTaskArray->removeAllObjects(true);
    delete BangTaskArray;
}

bool BangTaskData::init() {
    BangTaskArray->removeAllObjects(true);
    finishtime = 0;
    bangTaskId = 0;
    return true;
}

int BangTaskData::selectCanJieShou() const {
    for (int i = 0; i < BangTaskArray->count(); ++i) {
        auto* task = static_cast<FamilyTaskObject*>(BangTaskArray->objectAtIndex(i));
        if (task->status == 2 || task->status == 3)
            return i;
    }
    return -1;
}

void BangTaskData::changeBangTaskArray(const game::MFamilyTaskData& data) {
    for (int i = 0; i < BangTaskArray->count(); ++i) {
        auto* task = static_cast<FamilyTaskObject*>(BangTaskArray->objectAtIndex(i));
        if (task->taskid != data.id())
            continue;
        // The old status has to be compared before changeValue overwrites it, or the change from 2
        // to 3 could no longer be seen.
        if (task->status == 2 && data.status() == 3)
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("TaskBaseData_1"));
        task->changeValue(data);
    }
}

void BangTaskData::refill(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks,
                          std::int64_t finishTime) {
    // bangTaskId is left alone here, unlike in init, so the followed quest stays followed if the
    // new list still contains its id.
    BangTaskArray->removeAllObjects(true);
    for (const game::MFamilyTaskData& task : tasks)
        BangTaskArray->addObject(new FamilyTaskObject(task));
    finishtime = finishTime;
}

engine::Point BangTaskData::isNPCinBangTask(int npcId) const {
    for (int i = 0; i < BangTaskArray->count(); ++i) {
        auto* task = static_cast<FamilyTaskObject*>(BangTaskArray->objectAtIndex(i));
        for (int j = 0; j < task->taskDataList->count(); ++j) {
            auto* step = static_cast<FamilyTaskEveryObj*>(task->taskDataList->objectAtIndex(j));
            // A finishCount of 0 marks a step as open. If the match is the third step of the
            // second quest, the result is (1, 2).
            if (step->stepType == kTalkStep && step->finishCount == 0 && step->npcId == npcId)
                return engine::Point(float(i), float(j));
        }
    }
    return engine::Point(-1.f, -1.f);
}

FamilyTaskEveryObj* BangTaskData::stepAt(const engine::Point& at) const {
    // The (-1, -1) that isNPCinBangTask gives for no match fails the range check below and yields
    // null, so callers can pass it on unchecked.
    const int quest = int(at.x);
    const int index = int(at.y);
    if (quest < 0 || quest >= BangTaskArray->count())
        return nullptr;
    auto* task = static_cast<FamilyTaskObject*>(BangTaskArray->objectAtIndex(quest));
    if (index < 0 || index >= task->taskDataList->count())
        return nullptr;
    return static_cast<FamilyTaskEveryObj*>(task->taskDataList->objectAtIndex(index));
}

std::string BangTaskData::bangNpcTalk(const engine::Point& at) const {
    FamilyTaskEveryObj* step = stepAt(at);
    if (!step)
        return std::string();
    ConfigDataHelper* config = design::config();
    XDataDictionary* row = design::findRow(config->gangTaskTargetArray, "a", step->stepId);
    XDataDictElement* words = row ? row->valueForKey("d") : nullptr;
    return words ? words->getString() : std::string();
}

bool BangTaskData::isNowfubenIdInBang(int fubenId) const {
    for (int i = 0; i < BangTaskArray->count(); ++i) {
        auto* task = static_cast<FamilyTaskObject*>(BangTaskArray->objectAtIndex(i));
        // Steps of other quests do not count, even when they are open on the same dungeon.
        if (task->taskid != bangTaskId)
            continue;
        for (int j = 0; j < task->taskDataList->count(); ++j) {
            auto* step = static_cast<FamilyTaskEveryObj*>(task->taskDataList->objectAtIndex(j));
            if (step->sceneId == fubenId && step->finishCount == 0)
                return true;
        }
    }
    return false;
}
