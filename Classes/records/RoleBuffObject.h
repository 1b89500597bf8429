#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// The role's eight buff slots. Each slot holds the buff item (key), its value and the item's buff
// kind from the design table "Buffer" (-1 for an empty key or an item without a row).
class RoleBuffObject : public XDataObject {
public:
    struct Slot {
        int key = 0;
        int value = 0;
        int type = 0;
    };

    // All slots 0, 0, 0.
    RoleBuffObject() = default;
    // Key and value of each slot from the message (0 and 0 for an absent slot), and its kind.
    explicit RoleBuffObject(const game::MRoleBuffObj& message);

    // The buff kind of an item: -1 for key 0 (without looking at the table); else column "l" of the
    // "Buffer" row whose column "a" is the key, -1 when there is no such row.
    static int getItemType(int key);
    // Takes key and value of the eight slots of the other record and works out each kind anew.
    void copyFrom(const RoleBuffObject* other);

    Slot teamFriendBuff;
    Slot petModel;
    Slot expDan;
    Slot atkDan;
    Slot defDan;
    Slot hpDan;
    Slot hangDan;
    Slot hangBaby;

private:
    static void fill(Slot& slot, int key, int value);
};
