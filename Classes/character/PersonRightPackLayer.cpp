/*
 * Lays out the scrolling star grid. A reload empties the container and the item list together,
 * then walks all the cells: an empty-slot box goes down first, and a star icon is laid over it
 * when the bag has a star at the same index. Boxes and icons both carry their cell index, so bag
 * position, grid position and item index stay the same number.
 */
#include "character/PersonRightPackLayer.h"

#include "character/TianMingSprite.h"
#include "data/XDataArray.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"
#include "ui/DragDropSprite.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"

PersonRightPackLayer* PersonRightPackLayer::create(engine::ObjectArray* array) {
    return screenkit::create<PersonRightPackLayer>(array);
}

bool PersonRightPackLayer::init(engine::ObjectArray* array) {
    if (!RightDragBaseLayer::init())
        return false;
    array_.reset(array ? array : engine::ObjectArray::create());
    return true;
}

engine::Point PersonRightPackLayer::cellCentre(int k) {
    // Cell 21, for example, lies on page 1 in row 1 and column 1, so its centre is (165 + kPage,
    // 332). Taking the column straight from k works because a page holds 16 cells, a multiple of
    // 4.
    const int p = k / kCellsPerPage;
    const int r = (k % kCellsPerPage) / 4;
    const int c = k % 4;
    return {55.f + kPage * float(p) + 110.f * float(c), 435.f - 103.f * float(r)};
}

void PersonRightPackLayer::loadScrollLayerData(int) {
    items_->clear();
    container_->removeAllChildren(true);
    pageCount_ = kPages;
    container_->setContentSize(engine::Size(kPage * float(kPages), kPage));
    container_->setAnchorPoint({0.f, 0.f});
    container_->setPosition(0.f, 0.f);
    const engine::Point offset = scrollView_->contentOffset();
    XDataArray* bag = screenkit::store()->TMRightArray;
    for (int k = 0; k < kPages * kCellsPerPage; ++k) {
        DragDropSprite* box = DragDropSprite::create(screenkit::frameNamed("com_circle.png"), kDragDropEmptySlot);
        if (!box)
            continue;
        box->setIndex(k);
        box->setPosition(cellCentre(k));
        container_->addChild(box, 1);
        items_->add(box);
        const TianMingObject* star = recordlists::at<TianMingObject>(bag, k);
        // A missing record or an id of 0 or less leaves the bare box.
        if (!star || star->id <= 0)
            continue;
        if (TianMingSprite* icon = TianMingSprite::create(star)) {
            icon->setIndex(k);
            icon->setPosition(cellCentre(k));
            container_->addChild(icon, 2);
            items_->add(icon);
        }
    }
    scrollView_->setViewSize(engine::Size(pageWidth(), 500.f));
    scrollView_->setScrollContentSize(container_->contentSize());
    scrollView_->setContentOffset(offset);
    if (dots_)
        dots_->removeFromParent(true);
    dots_ = LittlePointNode::create(0, kPages, 25);
    if (dots_) {
        dots_->setPosition(240.f, -245.f);
        addChild(dots_, 2);
        dots_->showPoint(currentPage_);
    }
}
