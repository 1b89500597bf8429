/*
 * Copies a tower reward message field by field into a plain record that no longer needs the
 * message.
 */
#include "competition/TowerRewardObject.h"

TowerRewardObject::TowerRewardObject(const game::MTower::MTowerReward& message)
    : exp(message.exp()), silver(message.silver()), itemReward(message.itemreward()), bagFull(message.bagfull()),
      expValue(message.expvalue()), expItemId(message.expitemid()), layer(message.layer()), lingQi(message.lingqi()) {}
