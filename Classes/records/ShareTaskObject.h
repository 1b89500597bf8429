#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// The state of one share target: its id (column "a" of the design table "分享邀请任务表") and its
// state (0 not available, 1 available, 2 shared with the reward claimable, 3 reward claimed).
class ShareTaskObject : public XDataObject {
public:
    ShareTaskObject() = default;
    explicit ShareTaskObject(const game::MShareData& message);

    ShareTaskObject* copy() const;
    void copyFrom(const ShareTaskObject* other);

    int shareId = 0;
    int shareState = 0;
};
