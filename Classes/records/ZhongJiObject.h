#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

// One ultimate goal: its number (1 to 7), its status (3 reward claimable, 4 claimed, others in
// progress) and its quests (an owned list of TaskObject; a quest is done at status 3).
class ZhongJiObject : public XDataObject {
public:
    explicit ZhongJiObject(const game::MTargetData& message);
    ~ZhongJiObject() override;

    int DataId = 0;
    int Status = 0;
    XDataArray* TaskArray;
};
