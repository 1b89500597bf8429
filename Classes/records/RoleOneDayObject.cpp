/*
 * Applies the counter table twice with different macros: the constructor assigns every row, the
 * update only the rows whose field is present. The black-market list is handled by hand in both.
 */
#include "records/RoleOneDayObject.h"

#include "records/RecordLists.h"

RoleOneDayObject::RoleOneDayObject() : blackMarketBuyLimitArray(new XDataArray()) {}

RoleOneDayObject::RoleOneDayObject(const game::MRoleOneDay& message) : RoleOneDayObject() {
#define ROLE_ONE_DAY_TAKE(member, accessor) (member) = message.accessor();
    ROLE_ONE_DAY_COUNTERS(ROLE_ONE_DAY_TAKE)
#undef ROLE_ONE_DAY_TAKE
    recordlists::appendInts(blackMarketBuyLimitArray, message.blackmarketbuylimitlist());
}

RoleOneDayObject::~RoleOneDayObject() {
    recordlists::clear(blackMarketBuyLimitArray);
    delete blackMarketBuyLimitArray;
}

void RoleOneDayObject::copyFromMsg(const game::MRoleOneDay& message) {
// The accessor is pasted after has_, so the row for cardCount tests has_cardcount().
#define ROLE_ONE_DAY_UPDATE(member, accessor)                                                                          \
    if (message.has_##accessor())                                                                                      \
        (member) = message.accessor();
    ROLE_ONE_DAY_COUNTERS(ROLE_ONE_DAY_UPDATE)
#undef ROLE_ONE_DAY_UPDATE
    if (message.blackmarketbuylimitlist_size() > 0) {
        // Clearing first keeps positions right: held limits 5, 3 and incoming 4 leave just 4. An
        // empty incoming list is ignored, so this update cannot empty the held one.
        recordlists::clear(blackMarketBuyLimitArray);
        recordlists::appendInts(blackMarketBuyLimitArray, message.blackmarketbuylimitlist());
    }
}
