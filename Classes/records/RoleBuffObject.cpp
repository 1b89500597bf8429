/*
 * Turns eight key-value pairs, taken from a message or from another record, into buff slots. Both
 * paths go through fill, which asks getItemType for the kind, so a slot's key and kind are written
 * together and the kind reflects the table at that moment.
 */
#include "records/RoleBuffObject.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"

RoleBuffObject::RoleBuffObject(const game::MRoleBuffObj& message) {
    fill(teamFriendBuff, message.teamfriendbuff().key(), message.teamfriendbuff().value());
    fill(petModel, message.petmodel().key(), message.petmodel().value());
    fill(expDan, message.expdan().key(), message.expdan().value());
    fill(atkDan, message.atkdan().key(), message.atkdan().value());
    fill(defDan, message.defdan().key(), message.defdan().value());
    fill(hpDan, message.hpdan().key(), message.hpdan().value());
    fill(hangDan, message.hangdan().key(), message.hangdan().value());
    fill(hangBaby, message.hangbaby().key(), message.hangbaby().value());
}

void RoleBuffObject::fill(Slot& slot, int key, int value) {
    slot.key = key;
    slot.value = value;
    slot.type = getItemType(key);
}

int RoleBuffObject::getItemType(int key) {
    if (key == 0)
        return -1;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = config->findDictWithInt(config->bufferArray, "a", key);
    // The row is tested before the cell is read. A key without a row ends as -1, while a row
    // without column "l" ends as 0, so the two cases stay distinguishable.
    XDataDictElement* cell = row ? row->valueForKey("l") : nullptr;
    if (!row)
        return -1;
    return cell ? cell->intValue() : 0;
}

// Kinds are looked up again rather than copied: a default slot (0, 0, 0) arrives here as key 0,
// value 0, kind -1. A null source is logged and changes nothing.
void RoleBuffObject::copyFrom(const RoleBuffObject* other) {
    if (!other) {
        engine::log("RoleBuffObject::copyFrom: no record to copy from");
        return;
    }
    fill(teamFriendBuff, other->teamFriendBuff.key, other->teamFriendBuff.value);
    fill(petModel, other->petModel.key, other->petModel.value);
    fill(expDan, other->expDan.key, other->expDan.value);
    fill(atkDan, other->atkDan.key, other->atkDan.value);
    fill(defDan, other->defDan.key, other->defDan.value);
    fill(hpDan, other->hpDan.key, other->hpDan.value);
    fill(hangDan, other->hangDan.key, other->hangDan.value);
    fill(hangBaby, other->hangBaby.key, other->hangBaby.value);
}
