#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// The combat attributes of a role or a pet, as whole numbers: the protocol's real-valued
// attributes are cut towards zero. The protocol's move speed is not kept.
class FightAttObject : public XDataObject {
public:
    FightAttObject() = default;
    explicit FightAttObject(const game::MFightAttrObj& message);

    // Partial update: overwrites only the values the message carries.
    void copyFromMsg(const game::MFightAttrObj& message) { apply(message, true); }
    FightAttObject* copy() const;
    void copyFrom(const FightAttObject* other);

    // A real attribute as a whole number, cut towards zero; values beyond the int range are held at
    // its ends and a value that is not a number reads 0.
    static int toWhole(float value);

    int hp = 0;
    int hpMax = 0;
    int atk = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int bomb = 0;
    int bombDamg = 0;
    int block = 0;
    int atkSpeed = 0;
    int damgReduce = 0;
    int damgAdd = 0;

private:
    // Takes the values of the message: all of them, or only those it carries.
    void apply(const game::MFightAttrObj& message, bool presentOnly);
};
