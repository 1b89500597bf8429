/*
 * Holds a guild task and its list of targets. The constructor builds the targets from the message,
 * each reading its details from the design tables; changeValue later merges partial messages into
 * the same objects. The destructor clears the list and then deletes the array.
 */
#include "records/FamilyTaskObject.h"

#include "records/FamilyTaskEveryObj.h"
#include "records/RecordLists.h"

FamilyTaskObject::FamilyTaskObject(const game::MFamilyTaskData& message)
    : taskid(message.id()), status(message.status()), bangGong(message.banggong()),
      familyTaskExp(message.familytaskexp()), taskDataList(new XDataArray()), familyFunds(message.familyfunds()),
      extraGoodsId(message.extragoodsid()), extraGoodsNum(message.extragoodsnum()) {
    for (const game::MFamilyTaskObj& target : message.taskdatalist())
        taskDataList->addObject(new FamilyTaskEveryObj(target.id(), target.finishcount()));
}

FamilyTaskObject::~FamilyTaskObject() {
    recordlists::clear(taskDataList);
    delete taskDataList;
}

void FamilyTaskObject::changeValue(const game::MFamilyTaskData& message) {
    // Presence decides, not value, so a field sent as 0 does overwrite the held one.
    if (message.has_id())
        taskid = message.id();
    if (message.has_status())
        status = message.status();
    if (message.has_banggong())
        bangGong = message.banggong();
    if (message.has_familytaskexp())
        familyTaskExp = message.familytaskexp();
    if (message.has_familyfunds())
        familyFunds = message.familyfunds();
    if (message.has_extragoodsid())
        extraGoodsId = message.extragoodsid();
    if (message.has_extragoodsnum())
        extraGoodsNum = message.extragoodsnum();
    for (const game::MFamilyTaskObj& target : message.taskdatalist()) {
        // The loop does not stop at the first match, so held targets with the same id are all
        // updated.
        for (int i = 0; i < taskDataList->count(); ++i) {
            FamilyTaskEveryObj* held = recordlists::at<FamilyTaskEveryObj>(taskDataList, i);
            // With targets 11 and 12 held, entries for 12 and 15 change only 12. Just the progress
            // is set, since the same id needs no new table lookup.
            if (held && held->stepId == target.id())
                held->finishCount = target.finishcount();
        }
    }
}
