/*
 * Builds the record of a role in a scene from its protocol message and duplicates it. The
 * constructor and copyFrom go through the same fields in the same order, and copy() is a new
 * record filled by copyFrom. A new field therefore has to be added in both places, or copies would
 * silently lose it.
 */
#include "records/SceneRoleObject.h"

#include "engine/base/Log.h"

// No presence tests: an unset field gives its protocol default.
SceneRoleObject::SceneRoleObject(const game::MSceneRole& message)
    : id(message.id()), name(message.name()), job(message.job()), sex(message.sex()), posX(message.posx()),
      posY(message.posy()), moveSpeed(message.movespeed()), gangName(message.gangname()), title(message.title()),
      petModel(message.petmodel()), horseModel(message.horsemodel()), petName(message.petname()),
      hangType(message.hangtype()), lqType(message.lqtype()), level(message.level()), strength(message.strength()),
      zqModel(message.zqmodel()), fashionId(message.fashionid()), light(message.light()),
      magicLevel(message.magiclevel()), petLight(message.petlight()), magicStatus(message.magicstatus()),
      wingLevel(message.winglevel()), soulLevel(message.soullevel()) {}

// The copy is allocated with new and handed straight to the caller.
SceneRoleObject* SceneRoleObject::copy() const {
    auto* result = new SceneRoleObject();
    result->copyFrom(this);
    return result;
}

// A null source is logged and leaves this record unchanged; otherwise every field that the
// constructor fills is overwritten.
void SceneRoleObject::copyFrom(const SceneRoleObject* other) {
    if (!other) {
        engine::log("SceneRoleObject::copyFrom: no record to copy from");
        return;
    }
    id = other->id;
    name = other->name;
    job = other->job;
    sex = other->sex;
    posX = other->posX;
    posY = other->posY;
    moveSpeed = other->moveSpeed;
    gangName = other->gangName;
    title = other->title;
    petModel = other->petModel;
    horseModel = other->horseModel;
    petName = other->petName;
    hangType = other->hangType;
    lqType = other->lqType;
    level = other->level;
    strength = other->strength;
    zqModel = other->zqModel;
    fashionId = other->fashionId;
    light = other->light;
    magicLevel = other->magicLevel;
    petLight = other->petLight;
    magicStatus = other->magicStatus;
    wingLevel = other->wingLevel;
    soulLevel = other->soulLevel;
}
