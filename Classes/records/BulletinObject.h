#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <string>

// One winner line of a lottery: the winner's name, the prize's gift id (its 1-based row in the
// prize table) and the count won.
class BulletinObject : public XDataObject {
public:
    BulletinObject() = default;
    explicit BulletinObject(const game::MBulletin& message);

    BulletinObject* copy() const;
    void copyFrom(const BulletinObject* other);

    const char* getRoleName() const { return roleName.c_str(); }

    std::string roleName;
    int goodId = 0;
    int buyNum = 0;
};
