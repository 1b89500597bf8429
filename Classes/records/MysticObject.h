#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One good of the mystery shop (a realm slot, a featured treasure or a good of the shopping list):
// its sort id, item id, how many may be bought, the unit price, the money type (carried: every
// price is shown in yuanbao) and whether it is precious (non-zero).
class MysticObject : public XDataObject {
public:
    MysticObject() = default;
    explicit MysticObject(const game::MMysteryGood& message);

    MysticObject* copy() const;
    void copyFrom(const MysticObject* other);

    int sortId = 0;
    int goodId = 0;
    int maxNum = 0;
    int price = 0;
    int moneyType = 0;
    int precious = 0;
};
