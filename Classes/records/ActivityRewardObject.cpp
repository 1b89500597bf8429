/*
 * Fills a reward from the server's message; both constructors create the parameter list, so the
 * destructor can clear and delete it unconditionally.
 */
#include "records/ActivityRewardObject.h"

#include "records/RecordLists.h"

ActivityRewardObject::ActivityRewardObject() : paramValue(new XDataArray()) {}

ActivityRewardObject::ActivityRewardObject(const game::MActivityReward& message)
    : id(message.id()), reward(message.reward()), paramValue(new XDataArray()), rewardId(message.rewardid()) {
    recordlists::appendStrings(paramValue, message.paramvalue());
}

ActivityRewardObject::~ActivityRewardObject() {
    recordlists::clear(paramValue);
    delete paramValue;
}
