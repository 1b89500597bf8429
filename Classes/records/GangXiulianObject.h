#pragma once

#include "data/XDataObject.h"

#include "family.pb.h"

// One cultivation skill of the guild: its id and level.
class GangXiulianObject : public XDataObject {
public:
    GangXiulianObject() = default;
    GangXiulianObject(int id, int level);
    explicit GangXiulianObject(const game::GFamily::MXiuLianData& message);

    void copyFrom(const GangXiulianObject* other);

    int id = 0;
    int level = 0;
};
