#pragma once

#include "ui/BaseTipLayer.h"

class BagObject;

// The item tip: a side tip frame (closing on a touch on the other half of the screen) holding the
// item page of a bag record, which the window registry builds. Null, with a log line, when no page
// can be built, so that no empty frame is shown.
class ItemInfoTip {
public:
    // Page kinds.
    static constexpr int kItemPage = 1;
    static constexpr int kEquipmentPage = 2;

    // The equipment page for an id of the equipment kind, the item page for any other.
    static int pageKindOf(int itemId);

    // The record belongs to the caller and must outlive the tip.
    static BaseTipLayer* createForRecord(int touchPriority, tBaseTipPosition side, BagObject* record, int buttons,
                                         int value, int pageKind);
    // A fresh record of the id, owned by the tip and freed with it.
    static BaseTipLayer* createForId(int touchPriority, tBaseTipPosition side, int itemId, int buttons, int value,
                                     int pageKind);
};
