/*
 * Helpers shared by the bag screens: finding design rows by id, splitting table cells into fields,
 * placing grid cells, building sprites and guarding actions. The lookups build on each other, as
 * lookOf picks the right table for an id and itemSprite turns the resulting Look into a picture.
 * The functions keep no state of their own and read the live bag and guide state from the global
 * store at each call.
 */
#include "character/PackSupport.h"
#include "data/StringSplitHelper.h"

#include "records/BagObject.h"
#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "data/DesignRows.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/DragDropSprite.h"
#include "ui/ScreenKit.h"
#include "world/MapManager.h"

#include <cstdlib>

namespace pack {

XDataDictionary* itemRow(int id) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return design::findRow(config->itemArray, "a", id);
}

XDataDictionary* equipRow(int id) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return design::findRow(config->equipArray, "a", id);
}

XDataDictionary* attributeRow(int id) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return design::findRow(config->attributeArray, "a", id);
}

bool isEquipment(int id) {
    return GameHelper::sharedGameHelper()->getGameSystemIdType(id) == GameHelper::kEquipmentKind;
}

bool isItem(int id) {
    return GameHelper::sharedGameHelper()->getGameSystemIdType(id) == GameHelper::kItemKind;
}

int itemKind(int id) {
    return design::cellInt(itemRow(id), "d");
}

// Items keep their quality in column "n" and equipment in "j", so the column is chosen together
// with the table. An id of neither kind, or one without a row, returns the fallback icon with
// found left as Look initialises it.
Look lookOf(int sysId, int fallbackIcon) {
    Look look;
    look.icon = fallbackIcon;
    XDataDictionary* row = nullptr;
    const char* qualityColumn = "n";
    if (isItem(sysId)) {
        row = itemRow(sysId);
    } else if (isEquipment(sysId)) {
        row = equipRow(sysId);
        qualityColumn = "j";
    }
    if (!row)
        return look;
    look.icon = design::cellInt(row, "b");
    look.quality = design::cellInt(row, qualityColumn, 1);
    look.found = true;
    return look;
}

std::string itemPicture(int icon) {
    return "ui/item/" + std::to_string(icon) + ".png";
}

std::vector<std::vector<std::string>> records(const std::string& cell) {
    return StringSplitHelper::records(cell);
}

double field(const std::vector<std::string>& record, std::size_t index) {
    // A field past the end of the record reads as 0, and so does text that is not a number.
    // Callers cast to int where they need an id.
    return index < record.size() ? std::atof(record[index].c_str()) : 0.0;
}

// Cells run left to right in rows of four, and pages lie side by side. Cell 5 of the first page is
// row 1, column 1, at (55 + kCellStep, 385 - kCellStep). The column comes from n itself, so
// kCellsPerPage must be a multiple of 4.
engine::Point gridCellCentre(int n) {
    const int page = n / kCellsPerPage;
    const int row = (n % kCellsPerPage) / 4;
    const int column = n % 4;
    return engine::Point(kPageWidth * float(page) + 55.f + kCellStep * float(column), 385.f - kCellStep * float(row));
}

BagObject* bagRecord(int gridIndex) {
    return recordlists::at<BagObject>(screenkit::store()->bagDataArray, gridIndex);
}

// Compares a saved copy with the live record before a request goes out. Both sysId and unitId must
// match, since another piece may have moved into the cell. With 5 left and a count of 8 the answer
// is false, and the caller must then not send.
bool stillHolds(const BagObject& copy, int count) {
    const BagObject* now = bagRecord(copy.gridIndex);
    if (now && now->sysId == copy.sysId && now->unitId == copy.unitId && now->sysId != 0 && now->num >= count)
        return true;
    engine::log("pack: grid %d no longer holds item %d (x%d), nothing sent", copy.gridIndex, copy.sysId, count);
    return false;
}

engine::Sprite* addSprite(engine::Node* parent, const char* name, float x, float y, int z, int tag) {
    if (!parent || !name)
        return nullptr;
    // A frame already in the atlas wins; otherwise the name is treated as a file path, so callers
    // can pass either. Null comes back if neither gives a sprite.
    engine::Sprite* sprite = engine::FrameAtlas::shared().frameNamed(name) ? engine::Sprite::createFromFrameName(name)
                                                                           : engine::Sprite::createFromFile(name);
    if (!sprite)
        return nullptr;
    sprite->setPosition(x, y);
    // A negative tag means that the sprite is added without one.
    if (tag >= 0)
        parent->addChild(sprite, z, tag);
    else
        parent->addChild(sprite, z);
    return sprite;
}

// The sprite is returned without a parent, so the caller has to add it. The count stays hidden for
// a single piece even when showCount is set.
DragDropSprite* itemSprite(const BagObject& record, const Look& look, bool showCount) {
    std::string picture = itemPicture(look.icon);
    DragDropSprite* sprite = DragDropSprite::create(picture.c_str(), kDragDropItem, record.num);
    if (!sprite)
        return nullptr;
    sprite->setBagColor(look.quality);
    sprite->setNumberVisible(showCount && record.num > 1);
    sprite->setBinding(record.bind == 1);
    return sprite;
}

bool guideStepReady(int step) {
    const GlobalDataHelper* state = screenkit::store();
    return state->isTutorial && MapManager::sharedMapManager()->kind == kMapLayerCity &&
           state->TutorialButtonId == step && !state->isInFullScreenLayer;
}

void finishGuideStep(engine::Node* page, int step, std::function<void(engine::Node* page)> action) {
    if (!page || !guideStepReady(step))
        return;
    // The callback may run after the page is gone, so it holds a weak reference and skips the
    // action in that case. The action is captured by value and outlives this call. The step's
    // condition is tested here, before scheduling, and not again in the callback.
    engine::WeakNodeRef self(page);
    screenkit::finishGuideStep(step, [self, action]() {
        if (engine::Node* alive = self.get())
            action(alive);
    });
}

} // namespace pack
