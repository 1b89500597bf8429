#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

// The player's mount: owner, stages, training experience, battle power, the appearance in use,
// the three equipment slots and the appearances earned by advancing and by cards. The record owns
// its three lists and their records.
class HorseObject : public XDataObject {
public:
    // The positions of the equipment slots by their type: slot 0 type 1, slot 1 type 4, slot 2
    // type 2; -1 for any other type.
    static int forgeSlotForType(int type);

    // All values 0 and three empty lists.
    HorseObject();
    // From the message: the owner's whole 64-bit id; three new slots, filled by the type
    // of each forge entry (a later entry of a type overwriting an earlier one, other types
    // dropped); one appearance of kind 1 per advance appearance and of kind 2 per card appearance.
    explicit HorseObject(const game::MHorseObj& message);
    ~HorseObject() override;

    HorseObject* copy() const;
    // Takes the six values and copies of the records of the three lists.
    void copyFrom(const HorseObject* other);

    std::int64_t rid = 0;
    int level = 0;
    int star = 0;
    int exp = 0;
    int strength = 0;
    int model = 0;
    XDataArray* horseForgeArray;
    XDataArray* upgradeModelArray;
    XDataArray* cardModelArray;
};
