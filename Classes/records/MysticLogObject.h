#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <string>

// One purchase notice of the mystery shop: who bought how many of which item.
class MysticLogObject : public XDataObject {
public:
    MysticLogObject() = default;
    explicit MysticLogObject(const game::MMysteryLog& message);

    std::string roleName;
    int goodId = 0;
    int buyNum = 0;
};
