/*
 * Builds a shop good from its message and duplicates it. `copy` relies on `copyFrom` for the
 * values, so a field left out there would keep its default in the duplicate.
 */
#include "records/MysticObject.h"

#include "engine/base/Log.h"

MysticObject::MysticObject(const game::MMysteryGood& message)
    : sortId(message.sortid()), goodId(message.goodid()), maxNum(message.maxnum()), price(message.price()),
      moneyType(message.moneytype()), precious(message.precious()) {}

MysticObject* MysticObject::copy() const {
    auto* result = new MysticObject();
    result->copyFrom(this);
    return result;
}

// A null source is logged and leaves this record as it was.
void MysticObject::copyFrom(const MysticObject* other) {
    if (!other) {
        engine::log("MysticObject::copyFrom: no record to copy from");
        return;
    }
    sortId = other->sortId;
    goodId = other->goodId;
    maxNum = other->maxNum;
    price = other->price;
    moneyType = other->moneyType;
    precious = other->precious;
}
