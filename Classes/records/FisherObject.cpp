/*
 * Builds a fisher from its list message, leaving the basket empty until setBasket() fills it, and
 * releases the basket's cells with the record.
 */
#include "records/FisherObject.h"

#include "fishing.pb.h"

FisherObject::FisherObject(const game::GFishing::MFisher& message)
    : rid(message.rid()), name(message.name()), strength(message.strength()), fishCount(message.fishcount()) {}

FisherObject::~FisherObject() {
    basket.removeAllObjects(true);
}

int FisherObject::fishAt(int cell) const {
    if (cell < 0 || cell >= basket.count())
        return 0;
    XDataObject* fish = basket.objectAtIndex(cell);
    return fish ? fish->intValue : 0;
}
