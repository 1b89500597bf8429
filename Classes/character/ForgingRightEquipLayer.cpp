/*
 * Draws the page's candidate list as a grid of boxes and item sprites that is swiped page by page.
 * loadScrollLayerData does the work: it clears the container, builds a box for each cell and a
 * sprite for each record, and then restores the scroll position and the page dots. The marker and
 * the guide's hand are children of the same container, so a rebuild removes them as well. Box and
 * sprite carry the cell number as index, which is how a tap leads back to the list entry.
 */
#include "character/ForgingRightEquipLayer.h"

#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/XDataArray.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"
#include "world/TutorialLayer.h"

#include <algorithm>

ForgingRightEquipLayer* ForgingRightEquipLayer::create(XDataArray* list) {
    return screenkit::create<ForgingRightEquipLayer>(list);
}

// The base releases its own members; the list belongs to the page.
ForgingRightEquipLayer::~ForgingRightEquipLayer() = default;

bool ForgingRightEquipLayer::init(XDataArray* list) {
    if (!RightDragBaseLayer::init())
        return false;
    // The list has to be in place before loadScrollLayerData below reads it.
    list_ = list;
    hand_.reset(nullptr);
    pack::addSprite(this, "com_left_bg.png", 238.f, 0.f, -1);
    pack::addSprite(this, "com_title_bg_short.png", 238.f, 240.f);
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(this, "请,双,击,选,择,物,品", {238.f, 240.f}, 1.f, -1, 1);
    container_->setPosition(0.f, 0.f);
    loadScrollLayerData(1);
    return true;
}

void ForgingRightEquipLayer::loadScrollLayerData(int keepOffset, XDataArray* list) {
    list_ = list;
    loadScrollLayerData(keepOffset);
}

void ForgingRightEquipLayer::loadScrollLayerData(int keepOffset) {
    items_->clear();
    // Offset and page are saved before the container is emptied and resized, as they are needed
    // again at the end.
    const engine::Point oldOffset = scrollView_->contentOffset();
    const int oldPage = currentPage_;
    container_->removeAllChildren(true);
    const int count = list_ ? list_->count() : 0;
    const int pages = forge::pageCount(count);
    pageCount_ = pages;
    container_->setContentSize(engine::Size(kPage * float(pages), kPage));
    container_->setPosition(0.f, 0.f);
    // Boxes fill whole pages: 20 records give 2 pages and 32 boxes, of which 12 stay empty slots.
    for (int n = 0; n < pages * forge::kCellsPerPage; ++n) {
        const forge::Cell at = forge::cellCentre(n);
        DragDropSprite* box = DragDropSprite::create("ui/pack/box_bg.png", kDragDropEmptySlot);
        if (!box)
            continue;
        box->setIndex(n);
        box->setPosition(at.x, at.y);
        container_->addChild(box, 1);
        items_->add(box);
        const BagObject* record = recordlists::at<BagObject>(list_, n);
        if (!record || record->sysId == 0)
            continue;
        box->setRole(kDragDropSlot);
        pack::Look look = pack::lookOf(record->sysId, kUnknownIcon);
        // An item without a design row still gets a sprite, with a stock icon and quality 1, so
        // its cell remains usable.
        if (!look.found) {
            look.icon = kUnknownIcon;
            look.quality = 1;
        }
        DragDropSprite* sprite = pack::itemSprite(*record, look, true);
        if (!sprite)
            continue;
        sprite->setIndex(n);
        sprite->setPosition(at.x, at.y);
        if (pack::isEquipment(record->sysId) && record->eaObject && record->eaObject->isEquiping)
            pack::addSprite(sprite, "ico_role_equip.png", 72.f, 70.f, 5);
        container_->addChild(sprite, 2, record->sysId);
        items_->add(sprite);
    }
    scrollView_->setScrollContentSize(container_->contentSize());
    // A list that shrank may have lost the page shown before: from page 2 with 2 pages left, the
    // view moves to page 1, the last one. The exact old offset is restored only if its page still
    // exists.
    currentPage_ = keepOffset == 1 ? std::min(oldPage, pages - 1) : 0;
    if (keepOffset == 1 && oldPage < pages)
        scrollView_->setContentOffset(oldOffset);
    else
        scrollView_->setContentOffset(pageOffset(currentPage_));
    startOffset_ = scrollView_->contentOffset();
    // The number of dots is fixed when the node is created, so a new page count needs a new node.
    if (dots_)
        dots_->removeFromParent(true);
    dots_ = LittlePointNode::create(0, pages, 25);
    if (dots_) {
        dots_->setPosition(240.f, -245.f);
        addChild(dots_, 2);
        dots_->showPoint(currentPage_);
    }
}

// Creates the marker on first use and again after a rebuild has removed it; otherwise it just
// moves the existing one.
void ForgingRightEquipLayer::setSelectedSpPosition(int cell) {
    engine::Node* marker = container_->childByTag(kSelectedTag);
    if (!marker) {
        marker = pack::addSprite(container_.get(), "item_selected.png", 0.f, 0.f, kMarkerZ, kSelectedTag);
        if (!marker)
            return;
    }
    const forge::Cell at = forge::cellCentre(cell);
    marker->setPosition(at.x, at.y);
}

void ForgingRightEquipLayer::showTutorialNode(bool show) {
    if (!show) {
        if (engine::Node* hand = hand_.get())
            hand->removeFromParent(true);
        hand_.reset(nullptr);
        return;
    }
    // The weapon id depends on the job: job 2 gives 200 + 90003 = 90203. The first record with
    // that id gets the hand, and without a match nothing changes.
    const int weapon = 100 * screenkit::role()->job + kStarterWeaponBase;
    for (int n = 0; list_ && n < list_->count(); ++n) {
        const BagObject* record = recordlists::at<BagObject>(list_, n);
        if (!record || record->sysId != weapon)
            continue;
        TutorialLayer* guide = TutorialLayer::current();
        engine::Node* hand = guide ? guide->createHandPointNode(2) : nullptr;
        if (!hand) {
            engine::log("ForgingRightEquipLayer: no guide hand to show");
            return;
        }
        // The old hand is removed only once a new one exists, so a failed creation leaves it in
        // place.
        if (engine::Node* old = hand_.get())
            old->removeFromParent(true);
        const forge::Cell at = forge::cellCentre(n);
        hand->setPosition(at.x, at.y);
        container_->addChild(hand, kHandZ);
        hand_.reset(hand);
        return;
    }
}
