/*
 * Fills the slot from its protocol message, taking the five values unchanged.
 */
#include "records/LotteryObject.h"

LotteryObject::LotteryObject(const game::MLotteryObj& message)
    : index(message.index()), goodId(message.goodid()), showGoodId(message.showgoodid()), state(message.state()),
      bindType(message.bindtype()) {}
