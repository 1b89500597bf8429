/*
 * Builds a member record from the server's message and merges a newer record into an existing one.
 * The two treat gaps differently: the constructor asks whether a field is present, so a 0 that was
 * sent is stored, while copyFrom looks at the number itself and takes 0 as no news.
 */
#include "social/GangMemberObject.h"

#include "engine/base/Log.h"

namespace {

// A merged value: the other's unless it is 0.
template <class Value> void mergeValue(Value& target, Value source) {
    // With a target of 120, a source of 0 keeps 120 and a source of 80 gives 80.
    if (source != 0)
        target = source;
}

} // namespace

GangMemberObject::GangMemberObject(const game::GFamily::MFamilyMember& message) {
    // A field absent from the message leaves its member at the initial value; the same holds for
    // the fields below.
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
    // The name is taken over unconditionally, unlike the numbers below.
    name = other->name;
    mergeValue(rid, other->rid);
    mergeValue(lastLoginTime, other->lastLoginTime);
    mergeValue(job, other->job);
    mergeValue(sex, other->sex);
    mergeValue(duty, other->duty);
    mergeValue(level, other->level);
    mergeValue(contribute, other->contribute);
    mergeValue(totalContribute, other->totalContribute);
    mergeValue(onlineState, other->onlineState);
    mergeValue(magicLevel, other->magicLevel);
    mergeValue(magicStatus, other->magicStatus);
    mergeValue(weekContri, other->weekContri);
}
