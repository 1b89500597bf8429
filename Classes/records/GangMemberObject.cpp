/*
 * Keeps a guild membership up to date from partial data. A message is first turned into a fresh
 * record in which absent fields stay 0, and copyFrom() then merges that record into a lasting one,
 * reading 0 as "nothing new". Since a merge cannot bring a number back to 0, reset() does that
 * when the membership ends.
 */
#include "records/GangMemberObject.h"

#include "engine/base/Log.h"
#include "records/RecordLists.h"

GangMemberObject::GangMemberObject(const game::GFamily::MFamilyMember& message) {
    // Presence is tested field by field so that an absent one keeps the member's 0, the value
    // copyFrom() passes over.
    if (message.has_rid())
        rid = message.rid();
    if (message.has_name())
        name = message.name();
    if (message.has_job())
        job = message.job();
    if (message.has_sex())
        sex = message.sex();
    if (message.has_duty())
        duty = message.duty();
    if (message.has_level())
        level = message.level();
    if (message.has_contribute())
        contribute = message.contribute();
    if (message.has_totalcontribute())
        totalContribute = message.totalcontribute();
    if (message.has_onlinestate())
        onlineState = message.onlinestate();
    if (message.has_magiclevel())
        magicLevel = message.magiclevel();
    if (message.has_magicstatus())
        magicStatus = message.magicstatus();
    if (message.has_lastlogintime())
        lastLoginTime = message.lastlogintime();
    if (message.has_weekcontri())
        weekContri = message.weekcontri();
}

void GangMemberObject::copyFrom(const GangMemberObject* other) {
    if (!other) {
        engine::log("GangMemberObject::copyFrom: no record to copy from");
        return;
    }
    // The name has no such test: an empty name in the other record empties this one.
    name = other->name;
    // With contribute at 500, another record's 300 makes it 300, while its 0 leaves 500.
    recordlists::mergeNonZero(rid, other->rid);
    recordlists::mergeNonZero(lastLoginTime, other->lastLoginTime);
    recordlists::mergeNonZero(job, other->job);
    recordlists::mergeNonZero(sex, other->sex);
    recordlists::mergeNonZero(duty, other->duty);
    recordlists::mergeNonZero(level, other->level);
    recordlists::mergeNonZero(contribute, other->contribute);
    recordlists::mergeNonZero(totalContribute, other->totalContribute);
    recordlists::mergeNonZero(onlineState, other->onlineState);
    recordlists::mergeNonZero(magicLevel, other->magicLevel);
    recordlists::mergeNonZero(magicStatus, other->magicStatus);
    recordlists::mergeNonZero(weekContri, other->weekContri);
}

void GangMemberObject::reset() {
    rid = 0;
    name.clear();
    job = sex = duty = level = contribute = totalContribute = onlineState = magicLevel = magicStatus = weekContri = 0;
    lastLoginTime = 0;
}
