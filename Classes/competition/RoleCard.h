#pragma once

#include "engine/base/Geometry.h"

#include "object.pb.h"

#include <functional>

class BagObject;
class XDataArray;
class XItemView;
namespace engine {
class Node;
}

// The parts that another player's card and the player ranking panel share: the ten worn-equipment
// cells (slot types 5, 2, 3, 4 in the left column, 8, 7, 6, 9 in the right one, 1 and 11 at the
// bottom) and the worn pieces of a role look-up placed in them.
namespace rolecard {

struct EquipCell {
    int slotType;
    engine::Point position;
};
constexpr int kCellCount = 10;
const EquipCell* equipCells();

// The cell backgrounds: the picture "ui/pack/box_bg.png" and over it "box_bg_equip<slot>.png".
void addCellBackgrounds(engine::Node* parent);
// Empties the list and appends a bag record for each worn piece of the role whose item id is not 0.
void fillEquipment(XDataArray* equipment, const game::MRoleObj& role);
// The slot type of a piece (column "f" of its "901Equipment" row); 0 without a row.
int slotTypeOf(const BagObject* piece);
// For each piece with a "901Equipment" row, an item cell in every cell of its slot type, at z 1,
// with its equipment glow; `setUp` finishes each cell (its touch, delegate and bind mark). Two
// pieces of one slot type share the cell, the later on top.
void addWornPieces(engine::Node* parent, XDataArray* equipment, const std::function<void(XItemView*)>& setUp);

} // namespace rolecard
