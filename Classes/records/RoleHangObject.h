#pragma once

#include "data/XDataObject.h"

// The role's idle-cultivation state as the idle replies give it: state, spirit kind, experience
// gained, time left in milliseconds and the gain rate (shown as a percentage).
class RoleHangObject : public XDataObject {
public:
    RoleHangObject() = default;
    RoleHangObject(int hangState, int lqType, int hangExp, int leftHangTime)
        : hangState(hangState), lqType(lqType), hangExp(hangExp), leftHangTime(leftHangTime) {}

    void copyFrom(const RoleHangObject* other);

    int hangState = 0;
    int lqType = 0;
    int hangExp = 0;
    int leftHangTime = 0;
    float totalAdd = 0.0f;
};
