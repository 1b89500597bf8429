/*
 * Keeps a guild's data up to date in the same two steps as the membership record: a message
 * becomes a fresh record, which copyFrom() merges into a lasting one. Numbers that are 0 count as
 * not sent, while strings are taken as they are. reset() is the way back to an empty guild.
 */
#include "records/GangObject.h"

#include "engine/base/Log.h"
#include "records/RecordLists.h"

GangObject::GangObject(const game::MFamilyObj& message) {
    if (message.has_id())
        gangId = message.id();
    if (message.has_name())
        name = message.name();
    if (message.has_leader())
        leader = message.leader();
    if (message.has_level())
        level = message.level();
    if (message.has_rank())
        rank = message.rank();
    if (message.has_membercount())
        memberCount = message.membercount();
    if (message.has_riches())
        riches = message.riches();
    // The parameter hides the member of the same name, hence the this-> in the assignment.
    if (message.has_message())
        this->message = message.message();
    if (message.has_joinstate())
        joinState = message.joinstate();
    if (message.has_leaderreward())
        leaderReward = message.leaderreward();
}

void GangObject::copyFrom(const GangObject* other) {
    if (!other) {
        engine::log("GangObject::copyFrom: no record to copy from");
        return;
    }
    if (other->gangId != 0)
        gangId = other->gangId;
    // A record built from a message without these strings carries them empty, and merging it
    // clears them here.
    name = other->name;
    leader = other->leader;
    message = other->message;
    recordlists::mergeNonZero(level, other->level);
    recordlists::mergeNonZero(rank, other->rank);
    recordlists::mergeNonZero(memberCount, other->memberCount);
    recordlists::mergeNonZero(riches, other->riches);
    recordlists::mergeNonZero(joinState, other->joinState);
    recordlists::mergeNonZero(leaderReward, other->leaderReward);
}

void GangObject::reset() {
    gangId = 0;
    name.clear();
    leader.clear();
    message.clear();
    level = rank = memberCount = riches = joinState = leaderReward = 0;
}
