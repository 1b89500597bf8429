/*
 * Builds a shop good from its protobuf message and duplicates it field by field.
 */
#include "records/ShopObject.h"

#include "engine/base/Log.h"

ShopObject::ShopObject(const game::MStoreGood& message)
    : sortId(message.sortid()), goodId(message.goodid()), moneyType(message.moneytype()),
      originPrice(message.originprice()), realityPrice(message.realityprice()), hotType(message.hottype()) {}

// The duplicate goes through copyFrom, so a field added to the class must be added there too or
// copies will carry its default.
ShopObject* ShopObject::copy() const {
    auto* result = new ShopObject();
    result->copyFrom(this);
    return result;
}

void ShopObject::copyFrom(const ShopObject* other) {
    if (!other) {
        engine::log("ShopObject::copyFrom: no record to copy from");
        return;
    }
    sortId = other->sortId;
    goodId = other->goodId;
    moneyType = other->moneyType;
    originPrice = other->originPrice;
    realityPrice = other->realityPrice;
    hotType = other->hotType;
}
