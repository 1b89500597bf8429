#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include <cstdint>
#include <string>

namespace game::GFishing {
class MFisher;
}

// One player of the grab screen's fisher list: role id, name, combat power, the number of fish in
// the basket and, once the basket reply has come, the basket's fish ids in cell order (integer
// records owned by this one).
class FisherObject : public XDataObject {
public:
    FisherObject() = default;
    explicit FisherObject(const game::GFishing::MFisher& message);
    ~FisherObject() override;

    // Replaces the basket with these ids and sets the fish count to their number.
    template <class Ids> void setBasket(const Ids& ids) {
        basket.removeAllObjects(true);
        for (int id : ids) {
            auto* cell = new XDataObject();
            cell->intValue = id;
            basket.addObject(cell);
        }
        fishCount = basket.count();
    }
    // The fish id of the cell; 0 outside the basket.
    int fishAt(int cell) const;

    std::int64_t rid = 0;
    std::string name;
    int strength = 0;
    int fishCount = 0;
    XDataArray basket;
};
