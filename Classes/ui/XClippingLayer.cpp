/*
 * Shows bag records as pages of icons inside a mask and turns touches into page turns and taps.
 * All pages lie side by side in container_, which slides under clip_; overlay_ rides along in it,
 * while the page dots stay fixed on the clip. Touch handling runs on tapState_: 1 is idle, 2 is a
 * press on an icon, 3 is a released tap waiting for a second one. A timer ends state 3 as a single
 * tap, and a new touch on the same icon ends it as a double tap.
 */
#include "ui/XClippingLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MaskNode.h"
#include "engine/ui/ShapeNode.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "ui/LittlePointNode.h"
#include "ui/ScreenKit.h"
#include "ui/TouchTravel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kDoubleTapKey = "XClippingLayer.doubleTap";
constexpr int kFallbackIcon = 41001;

} // namespace

XClippingLayer* XClippingLayer::create(XDataArray* records, const engine::Size& viewSize, int rows) {
    return engine::createAutoreleased<XClippingLayer>(records, viewSize, rows);
}

XClippingLayer::~XClippingLayer() {
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
}

bool XClippingLayer::init(XDataArray* records, const engine::Size& viewSize, int rows) {
    if (!engine::Layer::init())
        return false;
    viewSize_ = viewSize;
    // A page must hold at least one row, because rows_ * kColumns is used as a divisor.
    rows_ = std::max(1, rows);
    tapState_ = 1;
    selectedCell_ = -1;
    currentPage_ = 1;
    pageCount_ = 1;
    touchInside_ = false;
    moved_ = false;
    lastPoint_ = engine::Point();
    cells_.reset(engine::IntDictionary::create());

    engine::ShapeNode* stencil = engine::ShapeNode::create();
    stencil->drawPolygon({engine::Point(0.f, 0.f), engine::Point(viewSize.width, 0.f),
                          engine::Point(viewSize.width, viewSize.height), engine::Point(0.f, viewSize.height)},
                         engine::Color4F(1.f, 1.f, 1.f, 1.f), 1.f, engine::Color4F(1.f, 1.f, 1.f, 1.f));
    clip_ = engine::MaskNode::create(stencil);
    clip_->setContentSize(viewSize);
    clip_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    clip_->setPosition(0.f, 0.f);
    addChild(clip_, 0, kClipTag);

    container_ = engine::Node::create();
    // overlay_ is retained here as well as by its parent, so it survives when updateContenter
    // empties the container.
    overlay_.reset(engine::Node::create());
    clip_->addChild(container_, 0, kContainerTag);
    // layOut uses cells_, clip_, container_ and overlay_, so it has to come after all of them are
    // made.
    layOut(records);
    setTouchPriority(1);
    setSwallowsTouches(false);
    setReceivesTouches(true);
    return true;
}

void XClippingLayer::setTag(int tag) {
    // Adding the layer to a parent passes the node's own tag back in; that leaves the grid tag alone.
    if (tag != engine::Layer::tag())
        gridTag_ = tag;
}

void XClippingLayer::setPriority(int priority) {
    setTouchPriority(priority);
}

// Cells fill a page row by row from the top, then go on to the next page on the right. With 4
// rows, index 21 is on page 1, row 1, column 1: x = 440 + 110 + 55 = 605 and y = 440 - 55 - 110 =
// 275.
engine::Point XClippingLayer::cellCentre(int index) const {
    const int perPage = rows_ * kColumns;
    const int page = index / perPage;
    const int row = (index % perPage) / kColumns;
    const int column = index % kColumns;
    return engine::Point(kPageWidth * float(page) + kCell * float(column) + kCell / 2.f,
                         kCell * float(rows_) - kCell / 2.f - kCell * float(row));
}

// Resets the scroll position and fills the container, but doesn't remove old boxes and icons;
// updateContenter does that first.
void XClippingLayer::layOut(XDataArray* records) {
    currentPage_ = 1;
    container_->stopAllActions();
    container_->setPosition(0.f, kContainerY);
    cells_->clear();
    if (overlay_ && !overlay_->parent())
        container_->addChild(overlay_.get(), kOverlayZ);
    itemCount_ = records ? records->count() : 0;
    const int perPage = rows_ * kColumns;
    // Rounds up to whole pages, with one page even for no records: with 16 cells a page, 17
    // records give 2 pages. The boxes of the last page are drawn even where no record fills them.
    pageCount_ = std::max(1, (itemCount_ + perPage - 1) / perPage);
    const int cellCount = pageCount_ * perPage;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < cellCount; ++i) {
        const engine::Point centre = cellCentre(i);
        if (engine::Sprite* box = engine::Sprite::createFromFile("ui/com/box_bg.png")) {
            box->setPosition(centre);
            container_->addChild(box);
        }
        // A missing record, one of another type or one with sysId 0 leaves a bare box. It gets no
        // entry in cells_, so taps can't hit it.
        auto* record = i < itemCount_ ? dynamic_cast<BagObject*>(records->objectAtIndex(i)) : nullptr;
        if (!record || record->sysId == 0)
            continue;
        // goodsRow gets the address of qualityColumn so that it can name the column to read the
        // quality from. Without a row the cell falls back to icon 41001 and quality 1.
        const char* qualityColumn = "";
        XDataDictionary* row = design::config()->goodsRow(record->sysId, &qualityColumn);
        const int iconNumber = row ? design::cellInt(row, "b", kFallbackIcon) : kFallbackIcon;
        const int quality = row ? design::cellInt(row, qualityColumn, 1) : 1;
        engine::Sprite* icon = engine::Sprite::createFromFile("ui/item/" + std::to_string(iconNumber) + ".png");
        // Tries the stock picture next and a blank sprite last, so the record still has a node to
        // tap and to carry its count and lock.
        if (!icon)
            icon = engine::Sprite::createFromFile("ui/item/500000.png");
        if (!icon) {
            engine::log("XClippingLayer: no icon for item %d", record->sysId);
            icon = engine::Sprite::create();
        }
        icon->setTag(record->sysId);
        helper->setBagColor(icon, quality);
        if (record->num > 1) {
            if (engine::CharMapLabel* label =
                    engine::CharMapLabel::create(std::to_string(record->num), "fonts/number.png", 20, 26, '.')) {
                // Anchored at its lower right corner, the count grows to the left as it gets more
                // digits.
                label->setAnchorPoint(engine::Point(1.f, 0.f));
                label->setPosition(90.f, 0.f);
                icon->addChild(label);
            }
        }
        if (record->bind == 1) {
            if (engine::Sprite* lock = screenkit::frameSprite("item_lock.png")) {
                lock->setPosition(20.f, 70.f);
                icon->addChild(lock);
            }
        }
        icon->setPosition(centre);
        container_->addChild(icon, 2);
        cells_->set(i, icon);
    }
    // The dots are a child of the clip, so emptying the container leaves them in place; they are
    // made anew because the page count may have changed.
    if (clip_->childByTag(kDotsTag))
        clip_->removeChildByTag(kDotsTag, true);
    if (LittlePointNode* dots = LittlePointNode::create(0, pageCount_, 25)) {
        dots->setPosition(220.f, 10.f);
        clip_->addChild(dots, 2, kDotsTag);
    }
}

// Everything in the container goes, including the selection frame, and so do the special items.
// The emptied overlay_ is put back by layOut.
void XClippingLayer::updateContenter(XDataArray* records) {
    container_->removeAllChildren(true);
    if (overlay_)
        overlay_->removeAllChildren(true);
    layOut(records);
}

// The position is in container coordinates, as cellCentre gives them, because overlay_ sits
// unmoved at the container's origin. The node therefore scrolls with the pages.
void XClippingLayer::addSpecialItemToContenter(engine::Node* node, const engine::Point& position, int tag) {
    if (!node || !overlay_)
        return;
    node->setTag(tag);
    node->setPosition(position);
    overlay_->addChild(node);
}

void XClippingLayer::removeSpecialItemToContenter(int tag) {
    if (overlay_ && overlay_->childByTag(tag))
        overlay_->removeChildByTag(tag, true);
}

engine::Sprite* XClippingLayer::getContenterItem(int index) const {
    if (index < 0 || index >= itemCount_)
        return nullptr;
    return cells_->getAs<engine::Sprite>(index);
}

// The grid keeps ownership of the dictionary, and the next layOut clears it.
engine::IntDictionary* XClippingLayer::getItemSpriteFromPackArray() const {
    return cells_->empty() ? nullptr : cells_.get();
}

LittlePointNode* XClippingLayer::pageDots() const {
    return dynamic_cast<LittlePointNode*>(clip_->childByTag(kDotsTag));
}

int XClippingLayer::getCurrentPageNum() const {
    LittlePointNode* dots = pageDots();
    return dots ? dots->currentIndex() : 0;
}

// Takes a 0-based page, clamps it to the existing ones and jumps there without animation. With 3
// pages, page 2 makes currentPage_ 3 and puts the container at 440 - 1320 = -880.
void XClippingLayer::setScrollViewOffsetByPageNum(int page) {
    const int shown = std::clamp(page, 0, pageCount_ - 1);
    currentPage_ = shown + 1;
    container_->stopAllActions();
    container_->setPosition(pageX(currentPage_), kContainerY);
    if (LittlePointNode* dots = pageDots())
        dots->showPoint(shown);
}

// The old handler is released first; otherwise its id would be overwritten and could no longer be
// removed.
void XClippingLayer::registerScriptHandler(int handler) {
    unregisterScriptHandler();
    engine::Layer::registerScriptHandler(handler);
}

void XClippingLayer::unregisterScriptHandler() {
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
    engine::Layer::unregisterScriptHandler();
}

// Returns 0 without calling the script for an unknown kind, with no handler set or with no script
// engine running. The 2 is the number of values pushed, name first.
int XClippingLayer::executeNodeEvent(int kind) {
    const char* name = kind == 1 ? "singleTouch" : kind == 2 ? "doubleTouch" : nullptr;
    engine::ScriptEngine* scripts = scriptHandler() ? engine::ScriptEngine::existing() : nullptr;
    if (!name || !scripts)
        return 0;
    scripts->pushString(name);
    scripts->pushInt(selectedCell_);
    return scripts->executeFunctionByHandler(scriptHandler(), 2);
}

// The square is 100 wide on a grid of 110, so neighbours are 10 apart and a point hits one icon at
// most.
bool XClippingLayer::hits(int index, const engine::Point& point) const {
    engine::Sprite* icon = cells_->getAs<engine::Sprite>(index);
    if (!icon)
        return false;
    const engine::Point c = icon->position();
    return engine::Rect(c.x - kHitSide / 2.f, c.y - kHitSide / 2.f, kHitSide, kHitSide).containsPoint(point);
}

int XClippingLayer::hitCell(const engine::Point& point) const {
    int hit = -1;
    for (int index : cells_->keys())
        if (hits(index, point))
            hit = index;
    return hit;
}

bool XClippingLayer::onTouchBegan(engine::Touch* touch) {
    // A finger put down during a page turn catches the container where it is.
    container_->stopActionByTag(kPageActionTag);
    const engine::Point local = clip_->touchToLocal(touch);
    touchInside_ = engine::Rect(0.f, 0.f, viewSize_.width, viewSize_.height).containsPoint(local);
    beginPoint_ = local;
    lastPoint_ = local;
    moved_ = false;
    // Icons are tested in container coordinates, which include the scroll offset. Swipes are
    // measured in clip coordinates, because the container itself moves under the finger.
    const engine::Point inContainer = container_->touchToLocal(touch);
    // The script or the delegate may let go of the grid during a double tap, and members are still
    // used afterwards.
    engine::Retained<XClippingLayer> keep(this);
    if (touchInside_ && tapState_ == 1) {
        const int hit = hitCell(inContainer);
        if (hit >= 0) {
            selectedCell_ = hit;
            tapState_ = 2;
        }
    } else if (touchInside_ && tapState_ == 3) {
        // The timer must go before anything is reported, or the same tap would also count as a
        // single one. If the second touch misses the icon, neither kind is reported.
        unschedule(kDoubleTapKey);
        tapState_ = 1;
        if (selectedCell_ >= 0 && hits(selectedCell_, inContainer)) {
            executeNodeEvent(2);
            if (delegate)
                delegate->doubleClick(gridTag_, selectedCell_);
        } else {
            engine::log("超过范围");
        }
        selectedCell_ = -1;
    } else if (!touchInside_ && tapState_ == 3) {
        unschedule(kDoubleTapKey);
        tapState_ = 1;
        selectedCell_ = -1;
    }
    // The touch is claimed even outside the view; touchInside_ is then false and the later
    // handlers return at once.
    return true;
}

void XClippingLayer::onTouchMoved(engine::Touch* touch) {
    // Once the finger has travelled kMoveInches, moved_ stays set for the rest of the touch, so
    // returning to the start doesn't make it a tap again.
    const engine::Point local = clip_->touchToLocal(touch);
    if (TouchTravel::inches(beginPoint_, local) >= kMoveInches)
        moved_ = true;
    if (!touchInside_)
        return;
    // Keeps the container between the last page and the first: with 3 pages, x stays within -880
    // and 0. pageCount_ is at least 1, so the lower bound never exceeds the upper.
    const float x = std::clamp(container_->positionX() + (local.x - lastPoint_.x), pageX(pageCount_), 0.f);
    container_->setPosition(x, container_->positionY());
    lastPoint_ = local;
}

void XClippingLayer::onTouchEnded(engine::Touch* touch) {
    if (!touchInside_)
        return;
    // Returns before resetTouch, which would put tapState_ back to 1 and lose the wait for a
    // second tap. selectedCell_ is kept for the timer or the next touch.
    if (tapState_ == 2 && !moved_) {
        tapState_ = 3;
        scheduleOnce(
            kDoubleTapKey, [this](float dt) { updateScheduleDoubleTime(dt); }, kDoubleTapSeconds);
        return;
    }
    if (moved_)
        adjustScrollView(clip_->touchToLocal(touch).x - beginPoint_.x);
    resetTouch();
}

// Unlike a normal release, a cancelled press never becomes a tap, though a swipe still settles on
// a page.
void XClippingLayer::onTouchCancelled(engine::Touch* touch) {
    if (!touchInside_)
        return;
    if (moved_)
        adjustScrollView(clip_->touchToLocal(touch).x - beginPoint_.x);
    resetTouch();
}

void XClippingLayer::resetTouch() {
    touchInside_ = false;
    moved_ = false;
    tapState_ = 1;
    beginPoint_ = engine::Point();
}

void XClippingLayer::moveToPage(int page) {
    // Stops a turn still under way, so that two moves don't pull the container at once. The tag
    // lets onTouchBegan stop this one too.
    container_->stopActionByTag(kPageActionTag);
    engine::Action* move = engine::MoveAction::to(kPageSeconds, engine::Point(pageX(page), kContainerY));
    move->setTag(kPageActionTag);
    container_->runAction(move);
}

void XClippingLayer::adjustScrollView(float dx) {
    LittlePointNode* dots = pageDots();
    // The distance is cut to whole units: 49.9 counts as 49 and slides back to the current page,
    // while -50 turns to the next one. A negative dx means the finger went left.
    if (std::abs(int(dx)) >= int(kTurnDistance)) {
        if (dx < 0.f && currentPage_ < pageCount_) {
            ++currentPage_;
            if (dots)
                dots->nextPoint();
            moveToPage(currentPage_);
        } else if (dx > 0.f && currentPage_ >= 2) {
            --currentPage_;
            if (dots)
                dots->prevPoint();
            moveToPage(currentPage_);
        }
        return;
    }
    moveToPage(currentPage_);
}

void XClippingLayer::updateScheduleDoubleTime(float) {
    // The wait is over before the callbacks run, so they find the grid idle; selectedCell_ is
    // cleared only after both have been given it.
    tapState_ = 1;
    engine::Retained<XClippingLayer> keep(this);
    if (engine::Sprite* icon = cells_->getAs<engine::Sprite>(selectedCell_)) {
        // One selection frame is moved from cell to cell, and it is made again after
        // updateContenter has removed it.
        if (engine::Node* frame = container_->childByTag(kSelectionTag)) {
            frame->setPosition(icon->position());
        } else if (engine::Sprite* selection = screenkit::frameSprite("item_selected.png")) {
            selection->setPosition(icon->position());
            container_->addChild(selection, 5, kSelectionTag);
        }
    }
    executeNodeEvent(1);
    if (delegate)
        delegate->sigleClick(gridTag_, selectedCell_);
    selectedCell_ = -1;
}
