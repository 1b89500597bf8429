#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

// One guild task: its id, state (1 offered, 2 accepted, 3 every target done, 4 reward claimed),
// the contribution, guild experience and funds its reward pays, the possible extra reward and its
// targets (an owned list of FamilyTaskEveryObj, in message order).
class FamilyTaskObject : public XDataObject {
public:
    // Every value of the message, set or not, and one target per target entry.
    explicit FamilyTaskObject(const game::MFamilyTaskData& message);
    ~FamilyTaskObject() override;

    // Partial update: each value only when the message carries it; every held target named in the
    // message's target list takes that entry's progress (the list never grows or shrinks).
    void changeValue(const game::MFamilyTaskData& message);

    int taskid = 0;
    int status = 0;
    int bangGong = 0;
    int familyTaskExp = 0;
    XDataArray* taskDataList;
    int familyFunds = 0;
    int extraGoodsId = 0;
    int extraGoodsNum = 0;
};
