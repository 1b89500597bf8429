#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "tower.pb.h"

#include <cstdint>

// The overlord seat of one floor of the first tower (12, 24, 36, 48 or 60): its holders (an owned
// list of RoleBazhuObject, empty when nobody holds it) and their strength.
class LayerBazhuObject : public XDataObject {
public:
    LayerBazhuObject();
    explicit LayerBazhuObject(const game::MTower::MLayerBaZhu& message);
    ~LayerBazhuObject() override;
    LayerBazhuObject(const LayerBazhuObject&) = delete;
    LayerBazhuObject& operator=(const LayerBazhuObject&) = delete;

    // Whether a holder has this role id.
    bool heldBy(std::int64_t roleId) const;

    int layer = 0;
    XDataArray* roleBazhuList;
    int strength = 0;
};
