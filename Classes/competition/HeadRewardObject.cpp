/*
 * Both constructors copy the same eight values, with the message's layer stored as floor. The
 * message always sets the floor, so the header's differing defaults of 0 and 1 show only in
 * default-constructed records.
 */
#include "competition/HeadRewardObject.h"

HeadRewardObject::HeadRewardObject(const game::MHead::MHeadReward& message)
    : floor(message.layer()), yueLi(message.yueli()), xinFa(message.xinfa()), exp(message.exp()),
      itemReward(message.itemreward()), bagFull(message.bagfull()), expValue(message.expvalue()),
      expItemId(message.expitemid()) {}

HeadReward::HeadReward(const game::MHead::MHeadReward& message)
    : floor(message.layer()), yueLi(message.yueli()), xinFa(message.xinfa()), exp(message.exp()),
      itemReward(message.itemreward()), bagFull(message.bagfull()), expValue(message.expvalue()),
      expItemId(message.expitemid()) {}
