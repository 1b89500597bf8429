/*
 * Turns the worn goods of a role look-up into bag records and draws them at fixed places on a
 * card. fillEquipment must run before addWornPieces, which reads the list it filled. Backgrounds
 * and pieces take their positions from the same cell table, so a piece lands on the box of its
 * slot type.
 */
#include "competition/RoleCard.h"

#include "ui/AnimationHelper.h"
#include "records/BagObject.h"
#include "data/ConfigDataHelper.h"
#include "records/RecordLists.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/scene/Sprite.h"
#include "ui/XItemView.h"

#include <string>

namespace rolecard {

const EquipCell* equipCells() {
    // The side columns stand at x 70 and 400 and go down in steps of 105; the last two cells
    // continue the lowest row, y -205, at x 180 and 290.
    static const EquipCell cells[kCellCount] = {
        {5, {70.f, 110.f}},   {2, {70.f, 5.f}},     {3, {70.f, -100.f}},  {4, {70.f, -205.f}},
        {8, {400.f, 110.f}},  {7, {400.f, 5.f}},    {6, {400.f, -100.f}}, {9, {400.f, -205.f}},
        {1, {180.f, -205.f}}, {11, {290.f, -205.f}},
    };
    return cells;
}

void addCellBackgrounds(engine::Node* parent) {
    for (int i = 0; i < kCellCount; ++i) {
        const EquipCell& cell = equipCells()[i];
        if (engine::Sprite* box = TextureHelper::shared()->getSpriteFromFile("ui/pack/box_bg.png")) {
            box->setPosition(cell.position);
            parent->addChild(box);
        }
        const std::string frame = "box_bg_equip" + std::to_string(cell.slotType) + ".png";
        if (engine::Sprite* mark = engine::Sprite::createFromFrameName(frame.c_str())) {
            mark->setPosition(cell.position);
            parent->addChild(mark);
        }
    }
}

void fillEquipment(XDataArray* equipment, const game::MRoleObj& role) {
    recordlists::clear(equipment);
    for (const game::MGoodObj& goods : role.bodyequipdata()) {
        auto* piece = new BagObject(goods);
        // The new record is not in the list yet, so a skipped one has to be deleted here.
        if (piece->sysId == 0) {
            delete piece;
            continue;
        }
        equipment->addObject(piece);
    }
}

// A null piece, an unloaded table, a missing row and a missing column all end in 0, which
// addWornPieces takes as "do not draw".
int slotTypeOf(const BagObject* piece) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = piece && config->equipArray ? config->findDictWithInt(config->equipArray, "a", piece->sysId)
                                                       : nullptr;
    XDataDictElement* cell = row ? row->valueForKey("f") : nullptr;
    return cell ? cell->intValue() : 0;
}

void addWornPieces(engine::Node* parent, XDataArray* equipment, const std::function<void(XItemView*)>& setUp) {
    for (int p = 0; equipment && p < equipment->count(); ++p) {
        auto* piece = dynamic_cast<BagObject*>(equipment->objectAtIndex(p));
        const int slot = slotTypeOf(piece);
        if (slot == 0)
            continue;
        for (int i = 0; i < kCellCount; ++i) {
            const EquipCell& cell = equipCells()[i];
            if (cell.slotType != slot)
                continue;
            XItemView* item = XItemView::create(piece, -1);
            if (!item)
                continue;
            item->setPosition(cell.position);
            parent->addChild(item, 1);
            // The callback runs once the item has its position and parent, so it may rely on both.
            if (setUp)
                setUp(item);
            AnimationHelper::sharedAnimationHelper()->addEquipEffect(piece, item, engine::Point(0.f, 0.f), 10);
        }
    }
}

} // namespace rolecard
