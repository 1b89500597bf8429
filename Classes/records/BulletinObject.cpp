/*
 * Builds a lottery winner line from its message and duplicates it. copy allocates a new record and
 * fills it through copyFrom, which logs and changes nothing when given null.
 */
#include "records/BulletinObject.h"

#include "engine/base/Log.h"

BulletinObject::BulletinObject(const game::MBulletin& message)
    : roleName(message.rolename()), goodId(message.goodid()), buyNum(message.buynum()) {}

BulletinObject* BulletinObject::copy() const {
    auto* result = new BulletinObject();
    result->copyFrom(this);
    return result;
}

void BulletinObject::copyFrom(const BulletinObject* other) {
    if (!other) {
        engine::log("BulletinObject::copyFrom: no record to copy from");
        return;
    }
    roleName = other->roleName;
    goodId = other->goodId;
    buyNum = other->buyNum;
}
