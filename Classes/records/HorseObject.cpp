/*
 * Builds the mount record from the server's message, copies it and frees it. Each constructor path
 * first allocates the three lists, which the destructor, copyFrom and the message constructor rely
 * on. Equipment entries are placed by type through forgeSlotForType, while appearances are
 * appended in message order.
 */
#include "records/HorseObject.h"

#include "engine/base/Log.h"
#include "records/HorseForgeObject.h"
#include "records/HorseModelObject.h"
#include "records/RecordLists.h"

#include <cstdint>

int HorseObject::forgeSlotForType(int type) {
    switch (type) {
    case 1:
        return 0;
    case 4:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

HorseObject::HorseObject()
    : horseForgeArray(new XDataArray()), upgradeModelArray(new XDataArray()), cardModelArray(new XDataArray()) {}

HorseObject::HorseObject(const game::MHorseObj& message) : HorseObject() {
    rid = message.rid();
    level = message.level();
    star = message.star();
    exp = message.exp();
    strength = message.strength();
    model = message.model();
    // All three slots exist before an entry is read, so the lookup below finds a record at 0 to 2,
    // and a slot without an entry keeps level 1 and exp 0.
    for (int i = 0; i < 3; ++i)
        horseForgeArray->addObject(new HorseForgeObject());
    for (const game::MHorseForgeDataObj& entry : message.forgedatalist()) {
        const int slot = forgeSlotForType(entry.type());
        if (slot < 0) {
            engine::log("HorseObject: forge entry of type %d dropped", entry.type());
            continue;
        }
        // Copied into the existing slot record: an entry of type 4 overwrites the record at index
        // 1, and the list stays at three.
        const HorseForgeObject fresh(entry);
        recordlists::at<HorseForgeObject>(horseForgeArray, slot)->copyFrom(&fresh);
    }
    for (const game::MHorseModelData& entry : message.upgrademodellist())
        upgradeModelArray->addObject(new HorseModelObject(entry, 1));
    for (const game::MHorseModelData& entry : message.cardmodellist())
        cardModelArray->addObject(new HorseModelObject(entry, 2));
}

HorseObject::~HorseObject() {
    // The records are cleared first, while their lists still exist.
    recordlists::clear(horseForgeArray);
    recordlists::clear(upgradeModelArray);
    recordlists::clear(cardModelArray);
    delete horseForgeArray;
    delete upgradeModelArray;
    delete cardModelArray;
}

HorseObject* HorseObject::copy() const {
    auto* result = new HorseObject();
    result->copyFrom(this);
    return result;
}

void HorseObject::copyFrom(const HorseObject* other) {
    if (!other) {
        engine::log("HorseObject::copyFrom: no record to copy from");
        return;
    }
    // Otherwise copyInto would get the same list as source and target.
    if (other == this)
        return;
    rid = other->rid;
    level = other->level;
    star = other->star;
    exp = other->exp;
    strength = other->strength;
    model = other->model;
    recordlists::copyInto<HorseForgeObject>(horseForgeArray, other->horseForgeArray);
    recordlists::copyInto<HorseModelObject>(upgradeModelArray, other->upgradeModelArray);
    recordlists::copyInto<HorseModelObject>(cardModelArray, other->cardModelArray);
}
