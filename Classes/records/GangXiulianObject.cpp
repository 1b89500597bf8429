/*
 * Fills a cultivation skill from an id and level, from its message or from another record;
 * copyFrom() overwrites both values, a level of 0 included.
 */
#include "records/GangXiulianObject.h"

#include "engine/base/Log.h"

GangXiulianObject::GangXiulianObject(int id, int level) : id(id), level(level) {}

GangXiulianObject::GangXiulianObject(const game::GFamily::MXiuLianData& message)
    : id(message.id()), level(message.level()) {}

void GangXiulianObject::copyFrom(const GangXiulianObject* other) {
    if (!other) {
        engine::log("GangXiulianObject::copyFrom: no record to copy from");
        return;
    }
    id = other->id;
    level = other->level;
}
