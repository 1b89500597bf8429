/*
 * Builds an item page through the window registry and wraps it in a side tip frame. createForId
 * makes a fresh bag record, sends it through createForRecord and then ties the record's life to
 * the tip, since the page is given a bare pointer to it. The page kind is a separate choice, which
 * pageKindOf derives from an item id.
 */
#include "ui/ItemInfoTip.h"

#include "engine/base/Log.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "data/WindowRegistry.h"

#include <memory>

namespace {

// Keeps a record alive for as long as the tip frame that shows it.
class RecordHolder : public engine::RefCounted {
public:
    explicit RecordHolder(std::unique_ptr<BagObject> record) : record_(std::move(record)) {}

private:
    std::unique_ptr<BagObject> record_;
};

} // namespace

int ItemInfoTip::pageKindOf(int itemId) {
    return GameHelper::sharedGameHelper()->getGameSystemIdType(itemId) == GameHelper::kEquipmentKind ? kEquipmentPage
                                                                                                     : kItemPage;
}

BaseTipLayer* ItemInfoTip::createForRecord(int touchPriority, tBaseTipPosition side, BagObject* record, int buttons,
                                           int value, int pageKind) {
    if (!record)
        return nullptr;
    engine::Node* page = WindowRegistry::shared().createItemPage(buttons, value, record, pageKind);
    if (!page)
        return nullptr;
    BaseTipLayer* tip = BaseTipLayer::create(touchPriority, side, true);
    if (tip)
        tip->addSubLayer(page);
    return tip;
}

BaseTipLayer* ItemInfoTip::createForId(int touchPriority, tBaseTipPosition side, int itemId, int buttons, int value,
                                       int pageKind) {
    auto record = std::make_unique<BagObject>();
    record->sysId = itemId;
    BaseTipLayer* tip = createForRecord(touchPriority, side, record.get(), buttons, value, pageKind);
    // The record is still owned here and is freed on return.
    if (!tip)
        return nullptr;
    // The local reference ends with this function, which leaves the tip's user object to keep the
    // record alive.
    engine::Retained<RecordHolder> holder(new RecordHolder(std::move(record)), engine::adopt);
    tip->setUserObject(holder.get());
    return tip;
}
