/*
 * Copies one group-buy winner line out of its protobuf message.
 */
#include "records/TuanGouObject.h"

TuanGouObject::TuanGouObject(const game::GGroupBuy::MGroupBulletin& message)
    : roleName(message.rolename()), goodId(message.goodid()), buyNum(message.buynum()) {}
