/*
 * Rebuilds a paged grid of star icons from the bag list and marks the chosen cells.
 * loadScrollLayerData discards the old nodes and files each icon under kStarTag plus its cell;
 * star finds it again by that tag, and the selection methods go through star. The marks are
 * children of the icons and the only record of the choice, so a rebuild clears the selection.
 */
#include "character/TianMingTunshiRightLayer.h"

#include "character/PackSupport.h"
#include "character/TianMingSprite.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"

#include <algorithm>

TianMingTunshiRightLayer* TianMingTunshiRightLayer::create() {
    return screenkit::create<TianMingTunshiRightLayer>();
}

bool TianMingTunshiRightLayer::init() {
    if (!RightDragBaseLayer::init())
        return false;
    screenkit::sprite(this, "com_left_bg.png", {238.f, 0.f}, -1);
    scrollView_->setPosition(19.f, -179.f);
    container_->setPosition(0.f, 0.f);
    loadScrollLayerData(1);
    GameHelper::sharedGameHelper()->addBMLabel(this, texts::get("TianMingTunshiRightLayer_1"), {240.f, -230.f}, 0.8f);
    return true;
}

// Cell 21 is on page 1, row 1, column 1, which gives x = 55 + kPage + 110 and y = 275. Taking k %
// 4 for the column works because a page holds a multiple of four cells.
engine::Point TianMingTunshiRightLayer::cellCentre(int k) {
    const int p = k / kCellsPerPage;
    const int r = (k % kCellsPerPage) / 4;
    const int c = k % 4;
    return {55.f + kPage * float(p) + 110.f * float(c), 385.f - 110.f * float(r)};
}

engine::Node* TianMingTunshiRightLayer::star(int cell) const {
    return container_->childByTag(kStarTag + cell);
}

void TianMingTunshiRightLayer::loadScrollLayerData(int keepPage) {
    items_->clear();
    // Has to be read before dots_ is replaced further down, as the old dots hold the page being
    // shown.
    const int oldPage = dots_ ? dots_->currentIndex() : 0;
    container_->removeAllChildren(true);
    XDataArray* bag = screenkit::store()->TMRightArray;
    const int length = bag ? bag->count() : 0;
    // Rounds up and keeps at least one page: 0 and 16 entries give 1 page, 17 give 2.
    const int pages = std::max(1, (length + kCellsPerPage - 1) / kCellsPerPage);
    pageCount_ = pages;
    container_->setContentSize(engine::Size(kPage * float(pages), kPage));
    // Covers whole pages and so runs past the end of the bag. Cells without a usable entry keep
    // their bare box, and star returns null for them.
    for (int k = 0; k < pages * kCellsPerPage; ++k) {
        DragDropSprite* box = DragDropSprite::create(screenkit::frameNamed("com_circle.png"), kDragDropEmptySlot);
        if (!box)
            continue;
        box->setIndex(k);
        box->setPosition(cellCentre(k));
        container_->addChild(box, 1);
        items_->add(box);
        const TianMingObject* entry = recordlists::at<TianMingObject>(bag, k);
        if (!entry || entry->id <= 0)
            continue;
        if (TianMingSprite* icon = TianMingSprite::create(entry)) {
            icon->setIndex(k);
            icon->setPosition(cellCentre(k));
            container_->addChild(icon, 2, kStarTag + k);
            items_->add(icon);
        }
    }
    scrollView_->setScrollContentSize(container_->contentSize());
    if (dots_)
        dots_->removeFromParent(true);
    dots_ = LittlePointNode::create(0, pages, 25);
    // The bag may have shrunk: from page 2, with 2 pages left, the view falls back to page 1. A
    // keepPage of 0 starts at the first page.
    currentPage_ = keepPage ? std::min(oldPage, pages - 1) : 0;
    if (dots_) {
        dots_->setPosition(240.f, -195.f);
        addChild(dots_, 2);
        dots_->showPoint(currentPage_);
    }
    scrollView_->setContentOffset(pageOffset(currentPage_));
    startOffset_ = scrollView_->contentOffset();
}

bool TianMingTunshiRightLayer::isSelected(int cell) const {
    engine::Node* icon = star(cell);
    return icon && icon->childByTag(kRingTag);
}

void TianMingTunshiRightLayer::setSelectedSpPosition(int cell) {
    engine::Node* icon = star(cell);
    // An icon that already has its ring is left alone, so repeated calls don't stack up marks.
    if (!icon || icon->childByTag(kRingTag))
        return;
    pack::addSprite(icon, "ui/com/icon_selected_gou.png", 50.f, 50.f, 5, kTickTag);
    pack::addSprite(icon, "item_circle_selected.png", 50.f, 48.f, 5, kRingTag);
}

void TianMingTunshiRightLayer::unSetSelectedSpPosition(int cell) {
    engine::Node* icon = star(cell);
    if (!icon || !icon->childByTag(kTickTag))
        return;
    for (int tag : {kTickTag, kRingTag})
        if (engine::Node* mark = icon->childByTag(tag))
            mark->removeFromParent(true);
}
