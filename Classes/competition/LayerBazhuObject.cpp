/*
 * Keeps the holders of one tower floor in a list that each object allocates and deletes itself.
 * Both constructors create it, so heldBy can count it without a null check.
 */
#include "competition/LayerBazhuObject.h"

#include "records/RecordLists.h"
#include "records/RoleBazhuObject.h"

LayerBazhuObject::LayerBazhuObject() : roleBazhuList(new XDataArray()) {}

LayerBazhuObject::LayerBazhuObject(const game::MTower::MLayerBaZhu& message)
    : layer(message.layer()), roleBazhuList(new XDataArray()), strength(message.strength()) {
    recordlists::append<RoleBazhuObject>(roleBazhuList, message.rolebazhu());
}

LayerBazhuObject::~LayerBazhuObject() {
    // The entries are cleared before the array that holds them is deleted.
    recordlists::clear(roleBazhuList);
    delete roleBazhuList;
}

bool LayerBazhuObject::heldBy(std::int64_t roleId) const {
    // An entry that is not a RoleBazhuObject is skipped; an empty list gives false.
    for (int i = 0; i < roleBazhuList->count(); ++i)
        if (auto* holder = recordlists::at<RoleBazhuObject>(roleBazhuList, i); holder && holder->id == roleId)
            return true;
    return false;
}
