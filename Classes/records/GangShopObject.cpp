/*
 * Builds a shop good by copying three fields of its message.
 */
#include "records/GangShopObject.h"

GangShopObject::GangShopObject(const game::GFamily::MGoodData& message)
    : goodId(message.goodid()), bangGong(message.banggong()), goodNub(message.goodnub()) {}
