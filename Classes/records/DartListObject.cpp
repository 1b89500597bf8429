/*
 * Copies one escort cart's message into a record. The header only forward-declares the message
 * type, so its definition is included here. DartChangeObject later finds the cart by rid and
 * computes from arrivalTime.
 */
#include "records/DartListObject.h"

#include "object.pb.h"

DartListObject::DartListObject(const game::MDeliveryDataObj& message)
    : rid(message.rid()),
      roleName(message.rolename()),
      arrivalTime(message.arrivaltime()),
      roleLevel(message.rolelevel()),
      strength(message.strength()),
      type(message.type()),
      insurance(message.insurance()),
      state(message.state()),
      winExpReward(message.winexpreward()),
      winBindSilverReward(message.winbindsilverreward()),
      expReward(message.expreward()),
      bindSilverReward(message.bindsilverreward()) {}
