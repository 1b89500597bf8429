/*
 * Draws a list of records as pages of cells, with an icon over each filled cell, and puts the
 * chosen marks on those icons. A load throws away the container's children and builds them again,
 * so marks do not survive it. Loading and marking meet in the icon tag, kIconTagBase plus the list
 * position, through which icon() finds its node.
 */
#include "character/PackSellRightLayer.h"

#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "records/RecordLists.h"
#include "data/XDataArray.h"
#include "records/EquipAttrObject.h"
#include "character/PackSupport.h"
#include "data/Texts.h"
#include "engine/base/FileUtils.h"
#include "ui/DragDropSprite.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"

#include <algorithm>

namespace {

constexpr int kUnknownIcon = 41001;

} // namespace

PackSellRightLayer* PackSellRightLayer::create(XDataArray* list) {
    return screenkit::create<PackSellRightLayer>(list);
}

bool PackSellRightLayer::init(XDataArray* list) {
    if (!RightDragBaseLayer::init())
        return false;
    list_ = list;
    pack::addSprite(this, "com_left_bg.png", 238.f, 0.f, -1);
    scrollView_->setPosition(19.f, -179.f);
    GameHelper::sharedGameHelper()->addBMLabel(this, texts::get("PackSellRightLayer_1"), {240.f, -230.f}, 0.8f);
    loadScrollLayerData(1);
    return true;
}

// Null for a cell without a record; both mark methods rely on that to skip empty cells.
engine::Node* PackSellRightLayer::icon(int n) const {
    return container_->childByTag(kIconTagBase + n);
}

void PackSellRightLayer::loadScrollLayerData(int keepPage, XDataArray* list) {
    list_ = list;
    loadScrollLayerData(keepPage);
}

// Rebuilds cells, icons and page dots in full, and with a null list shows one page of empty cells.
void PackSellRightLayer::loadScrollLayerData(int keepPage) {
    items_->clear();
    // Read before the dots are replaced further down, since they hold the page to return to.
    const int oldDot = dots_ ? dots_->currentIndex() : 0;
    container_->removeAllChildren(true);
    const int count = list_ ? list_->count() : 0;
    // Rounds up, with one page at least. At 16 cells a page, 0 and 16 records give 1 page and 17
    // give 2.
    const int pages = std::max(1, (count + pack::kCellsPerPage - 1) / pack::kCellsPerPage);
    pageCount_ = pages;
    container_->setContentSize(engine::Size(kPage * float(pages), kPage));
    for (int n = 0; n < pages * pack::kCellsPerPage; ++n) {
        const engine::Point centre = pack::gridCellCentre(n);
        DragDropSprite* cell = DragDropSprite::create("ui/pack/box_bg.png", kDragDropEmptySlot);
        if (!cell)
            continue;
        cell->setIndex(n);
        cell->setPosition(centre);
        container_->addChild(cell, 1);
        items_->add(cell);
        const BagObject* record = recordlists::at<BagObject>(list_, n);
        // The cell stays an empty slot here; the role changes below once a record is known to fill
        // it.
        if (!record || record->sysId == 0)
            continue;
        cell->setRole(kDragDropSlot);
        pack::Look look = pack::lookOf(record->sysId, kUnknownIcon);
        if (!engine::FileUtils::shared().exists(pack::itemPicture(look.icon)))
            look.icon = kUnknownIcon;
        DragDropSprite* sprite = pack::itemSprite(*record, look, true);
        if (!sprite)
            continue;
        // Cell and icon share the list position as index, so the owner can look up the record from
        // the tapped sprite.
        sprite->setIndex(n);
        sprite->setPosition(centre);
        if (pack::isEquipment(record->sysId) && record->eaObject->isEquiping)
            pack::addSprite(sprite, "ico_role_equip.png", 72.f, 70.f, 5);
        container_->addChild(sprite, 2, kIconTagBase + n);
        items_->add(sprite);
    }
    scrollView_->setScrollContentSize(container_->contentSize());
    if (dots_)
        dots_->removeFromParent(true);
    dots_ = LittlePointNode::create(0, pages, 25);
    if (dots_) {
        dots_->setPosition(240.f, -195.f);
        addChild(dots_, 2);
    }
    // The list may have shrunk since. Coming from page index 3 with 2 pages left, min(3, 1) shows
    // page index 1; keepPage 0 goes back to the first.
    currentPage_ = keepPage ? std::min(oldDot, pages - 1) : 0;
    if (dots_)
        dots_->showPoint(currentPage_);
    scrollView_->setContentOffset(pageOffset(currentPage_));
    // Taken after the jump, so that it matches the page now shown.
    startOffset_ = scrollView_->contentOffset();
}

// The frame mark stands for the pair: if it is there, a second call adds nothing, so marks never
// stack up.
void PackSellRightLayer::setSelectedSpPosition(int n) {
    engine::Node* target = icon(n);
    if (!target || target->childByTag(kFrameMarkTag))
        return;
    pack::addSprite(target, "ui/com/icon_selected_fang.png", 45.f, 45.f, 5, kFrameMarkTag);
    pack::addSprite(target, "item_selected.png", 47.f, 46.f, 5, kSelectedMarkTag);
}

void PackSellRightLayer::unSetSelectedSpPosition(int n) {
    engine::Node* target = icon(n);
    if (!target)
        return;
    for (int tag : {kFrameMarkTag, kSelectedMarkTag})
        if (engine::Node* mark = target->childByTag(tag))
            mark->removeFromParent(true);
}
