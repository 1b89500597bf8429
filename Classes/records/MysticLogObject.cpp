/*
 * Fills a purchase notice from its protocol message, values unchanged.
 */
#include "records/MysticLogObject.h"

MysticLogObject::MysticLogObject(const game::MMysteryLog& message)
    : roleName(message.rolename()), goodId(message.goodid()), buyNum(message.buynum()) {}
