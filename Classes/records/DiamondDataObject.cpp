/*
 * Keeps the gifts of one reply in an owned array and finds them by id or position. The destructor
 * clears the list before deleting the array itself.
 */
#include "records/DiamondDataObject.h"

#include "records/MagicGiftObject.h"
#include "records/RecordLists.h"

DiamondDataObject::DiamondDataObject() : gifts(new XDataArray()) {}

DiamondDataObject::DiamondDataObject(const game::GMagic::Msg_360_2_& message)
    : gifts(new XDataArray()), petStatus(message.petstatus()) {
    recordlists::append<MagicGiftObject>(gifts, message.magicgift());
}

DiamondDataObject::~DiamondDataObject() {
    recordlists::clear(gifts);
    delete gifts;
}

MagicGiftObject* DiamondDataObject::giftWithId(int giftId) const {
    // Linear search in reply order; an entry that comes back null is skipped.
    for (int i = 0; i < gifts->count(); ++i)
        if (auto* gift = recordlists::at<MagicGiftObject>(gifts, i); gift && gift->giftId == giftId)
            return gift;
    return nullptr;
}

MagicGiftObject* DiamondDataObject::giftAt(int index) const {
    return recordlists::at<MagicGiftObject>(gifts, index);
}
