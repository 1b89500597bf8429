/*
 * Takes one good's id and point price from its message.
 */
#include "records/JifenShopObject.h"

JifenShopObject::JifenShopObject(const game::GQiFu::MQiFuExchangeGoods& message)
    : goodId(message.goodid()), goodPoint(message.goodpoint()) {}
