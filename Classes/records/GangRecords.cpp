/*
 * Measures UTF-8 text for the guild's input limits and maintains the player's guild records in the
 * shared store. Replies are merged into the existing records, and leaving a guild resets those
 * records in place, so pointers to them stay valid.
 */
#include "records/GangRecords.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"

#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"

#include "family.pb.h"

#include <cstring>

namespace {

bool isContinuationByte(unsigned char byte) {
    // The top two bits decide: 0xB8 gives 0x80 and continues a character, while 0xE5 gives 0xC0
    // and starts one.
    return (byte & 0xC0) == 0x80;
}

} // namespace

int gangCalcCharCount(const char* text) {
    if (!text)
        return 0;
    int count = 0;
    for (const char* at = text; *at; ++at)
        if (!isContinuationByte(static_cast<unsigned char>(*at)))
            ++count;
    return count;
}

int getGangCalcChar(const char* text, int n) {
    if (!text)
        return 0;
    int started = 0;
    const char* at = text;
    for (; *at; ++at) {
        if (isContinuationByte(static_cast<unsigned char>(*at)))
            continue;
        // For "a", a three-byte character and "b", n = 3 stops at offset 4. An n of 0 or less
        // never matches, so the whole length is returned.
        if (++started == n)
            return static_cast<int>(at - text);
    }
    return static_cast<int>(at - text);
}

namespace gangrecords {

XDataDictionary* baseRow(int level) {
    return design::findRow(design::config()->gangBuildingArray, "a", level);
}

void mergeGuildInfo(const game::GFamily::Msg_120_2_& reply) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    if (reply.has_family()) {
        const GangObject family(reply.family());
        store->gangObject->copyFrom(&family);
    }
    if (reply.has_rolemember()) {
        const GangMemberObject member(reply.rolemember());
        store->mainGangObject->copyFrom(&member);
        // Read after the merge, so a reply without a post keeps the earlier one.
        store->gangDuty = store->mainGangObject->duty;
    }
}

void clearLeaderReward() {
    GlobalDataHelper::sharedGlobalDataHelper()->gangObject->leaderReward = 0;
}

void resetFetchedGuildData(GlobalDataHelper* store) {
    store->isGetGangBuildData = false;
    recordlists::clear(store->gangBuildLevelArray);
    // Must follow the clearing, because it appends the five default buildings to whatever the list
    // holds.
    store->initGangLevelArray();
    store->isGetGangXiulianData = false;
    recordlists::clear(store->gangXiulianArray);
}

void clearGuild(GlobalDataHelper* store) {
    store->mainRoleObject->gangId = 0;
    store->gangObject->reset();
    store->mainGangObject->reset();
    store->gangDuty = 0;
    resetFetchedGuildData(store);
}

} // namespace gangrecords
