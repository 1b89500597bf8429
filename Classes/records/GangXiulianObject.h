#pragma once

#include "data/XDataObject.h"

#include "family.pb.h"

// The six cultivation skills of the guild, in the order the lists and screens show them.
inline constexpr int gangXiulianIdArray[6] = {200, 300, 100, 600, 400, 500};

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
