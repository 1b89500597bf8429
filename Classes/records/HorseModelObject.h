#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One appearance the mount can take: its id, whether it is usable (0 not yet activated), and its
// kind (1 earned by advancing, 2 unlocked by a card).
class HorseModelObject : public XDataObject {
public:
    HorseModelObject() = default;
    HorseModelObject(const game::MHorseModelData& message, int type);

    HorseModelObject* copy() const;
    // Takes the id and the state of the other appearance; the kind comes from the argument.
    void copyFrom(const HorseModelObject* other, int type);

    int modelId = 0;
    int activateState = 0;
    int type = 1;
};
