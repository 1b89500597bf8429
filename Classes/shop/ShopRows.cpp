/*
 * Looks up goods in the design tables, and draws and hit-tests the two halves of a table row.
 * `background` creates a half's sprite under a tag; `touchedHalf`, `selectBackground` and
 * `resetBackgrounds` later find the sprite by that tag, so the halves of a row need consecutive
 * tags, left first. The selection shows only in the sprites' frames: these functions keep no state
 * between calls.
 */
#include "shop/ShopRows.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

namespace shoprows {

XDataDictionary* goodRow(int goodId, int* quality, bool* equipment) {
    const int kind = GameHelper::sharedGameHelper()->getGameSystemIdType(goodId);
    const bool isEquipment = kind == GameHelper::kEquipmentKind;
    XDataDictionary* row = nullptr;
    if (isEquipment)
        row = design::findRow(design::config()->equipArray, "a", goodId);
    else if (kind == GameHelper::kItemKind)
        row = design::findRow(design::config()->itemArray, "a", goodId);
    if (quality) {
        // Equipment keeps its quality in column "j", an item in "n"; zero, a negative value or a
        // missing row gives 1.
        const int value = design::cellInt(row, isEquipment ? "j" : "n");
        *quality = row && value > 0 ? value : 1;
    }
    if (equipment)
        *equipment = isEquipment;
    return row;
}

std::string picturePath(const XDataDictionary* row) {
    return "ui/item/" + std::to_string(design::cellInt(row, "b")) + ".png";
}

engine::Sprite* background(engine::TableCell* cell, float x, bool selected, int tag) {
    engine::Sprite* shown =
        screenkit::sprite(cell, selected ? kSelectedBackground : kNormalBackground, engine::Point(x + 270.f, 65.f));
    if (shown)
        shown->setTag(tag);
    return shown;
}

void resetBackgrounds(engine::TableView* table, int rows, int leftTag) {
    for (int row = 0; table && row < rows; ++row) {
        // A row without a live cell is skipped, so `rows` may be the table's full row count.
        engine::TableCell* shown = table->cellAtIndex(unsigned(row));
        if (!shown)
            continue;
        for (int tag : {leftTag, leftTag + 1})
            if (auto* sprite = dynamic_cast<engine::Sprite*>(shown->childByTag(tag)))
                if (engine::SpriteFrame* frame = screenkit::frameNamed(kNormalBackground))
                    sprite->showFrame(frame);
    }
}

void selectBackground(engine::TableCell* cell, int tag) {
    if (auto* sprite = cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(tag)) : nullptr)
        if (engine::SpriteFrame* frame = screenkit::frameNamed(kSelectedBackground))
            sprite->showFrame(frame);
}

int touchedHalf(engine::TableCell* cell, const engine::Point& touched, int leftTag) {
    for (int half = 0; cell && half < 2; ++half) {
        engine::Node* shown = cell->childByTag(leftTag + half);
        // The bounds are in the cell's coordinates, so `touched` must be too. With `leftTag` 10, a
        // point inside the sprite tagged 11 gives 1.
        if (shown && shown->boundsInParent().containsPoint(touched))
            return half;
    }
    return -1;
}

engine::Node* itemPicture(engine::Node* parent, const XDataDictionary* row, int quality, const engine::Point& at) {
    // The box is drawn before the checks, so it stands even when the row or its picture file is
    // missing and null is returned.
    screenkit::picture(parent, "ui/com/box_bg.png", at);
    if (!row)
        return nullptr;
    const std::string path = picturePath(row);
    if (!GameHelper::sharedGameHelper()->isExistFile(path.c_str()))
        return nullptr;
    DragDropSprite* item = DragDropSprite::create(path.c_str(), kDragDropSlot);
    if (!item)
        return nullptr;
    item->setBagColor(quality > 0 ? quality : 1);
    item->setPosition(at);
    parent->addChild(item);
    return item;
}

long long bagCount(int itemId) {
    long long count = 0;
    XDataArray* bag = screenkit::store()->bagDataArray;
    // One item can lie in several grids, so their `num` values add up: grids of 99 and 5 give 104.
    // A missing bag counts as 0.
    for (int i = 0; bag && i < bag->count(); ++i)
        if (const auto* grid = recordlists::at<BagObject>(bag, i); grid && grid->sysId == itemId)
            count += grid->num;
    return count;
}

} // namespace shoprows
