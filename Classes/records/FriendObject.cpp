/*
 * Fills a friend record from a protocol message or from another record. copy() returns a new
 * record for the caller to own and relies on copyFrom() for its content, so both stay in step.
 */
#include "records/FriendObject.h"

#include "engine/base/Log.h"

// Absent numbers take the message's defaults, not the member defaults of the header. The guild
// flag comes from presence, not from the text: a guild name sent empty still sets hasGang to true.
FriendObject::FriendObject(const game::MFriendData& message)
    : rid(message.rid()), name(message.name()), job(message.job()), sex(message.sex()), online(message.online()),
      sceneId(message.sceneid()), level(message.level()), intimacy(message.intimacy()), strength(message.strength()),
      gangName(message.has_gangname() ? message.gangname() : std::string()), hasGang(message.has_gangname()),
      magicLevel(message.magiclevel()), magicStatus(message.magicstatus()), newYearBless(message.newyearbless()) {}

FriendObject* FriendObject::copy() const {
    auto* result = new FriendObject();
    result->copyFrom(this);
    return result;
}

void FriendObject::copyFrom(const FriendObject* other) {
    if (!other) {
        engine::log("FriendObject::copyFrom: no record to copy from");
        return;
    }
    rid = other->rid;
    name = other->name;
    job = other->job;
    sex = other->sex;
    online = other->online;
    sceneId = other->sceneId;
    level = other->level;
    intimacy = other->intimacy;
    strength = other->strength;
    gangName = other->gangName;
    hasGang = other->hasGang;
    magicLevel = other->magicLevel;
    magicStatus = other->magicStatus;
    newYearBless = other->newYearBless;
}
