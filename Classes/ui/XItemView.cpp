/*
 * Builds an item cell from design data and turns raw touches into single and double taps. Both
 * init paths go through updateView, which rebuilds every picture under container_, so a pointer
 * into that subtree is good only until the next call. The touch handlers share tapState_,
 * touchInside_ and moved_, and a one-shot timer decides whether a tap stayed alone. Tips run apart
 * from this: addTipButton stores a parent and a side, and showTip later combines them with the
 * record or the item id.
 */
#include "ui/XItemView.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GoodsQuality.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "ui/ItemInfoTip.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TouchTravel.h"

#include <algorithm>
#include <string>

namespace {

// Names the one-shot timer. onTouchEnded schedules under this key and onTouchBegan cancels by it,
// so both must use the same string.
constexpr const char* kDoubleTapKey = "updateScheduleDoubleTime";

} // namespace

XItemView* XItemView::create(int itemId, int count) {
    return engine::createAutoreleased<XItemView>(itemId, count);
}

XItemView* XItemView::create(BagObject* record, int count) {
    return engine::createAutoreleased<XItemView>(record, count);
}

XItemView::~XItemView() {
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
}

bool XItemView::init(int itemId, int count) {
    if (!engine::Layer::init())
        return false;
    holdsRecord_ = false;
    // The cell has no size of its own: everything is centred on its origin.
    setContentSize(engine::Size());
    container_ = engine::Node::create();
    addChild(container_, kContainerZ);
    updateView(itemId, count);
    setTouchPriority(-1);
    setSwallowsTouches(false);
    setReceivesTouches(true);
    // Starts the tap state from kIdle; onTouchBegan accepts a first press only in that state.
    resetTap();
    return true;
}

bool XItemView::init(BagObject* record, int count) {
    if (!record)
        return false;
    // The id overload clears holdsRecord_, so the record fields must be set after it returns.
    // record_ is a plain pointer that showTip reads later, so the record must still exist whenever
    // a tip is opened.
    if (!init(record->sysId, count))
        return false;
    record_ = record;
    holdsRecord_ = true;
    return true;
}

engine::Sprite* XItemView::icon() const {
    return container_ ? dynamic_cast<engine::Sprite*>(container_->childByTag(kIconTag)) : nullptr;
}

void XItemView::updateView(int itemId, int count) {
    if (!container_)
        return;
    // lockMark_ points into the removed subtree, so it is cleared along with it; otherwise
    // setBindSpVisible could reach a destroyed sprite if no new mark is made.
    container_->removeAllChildren(true);
    lockMark_ = nullptr;
    itemId_ = itemId;
    count_ = count;

    // Equipment has its row in "901Equipment"; every other id (items and ids of neither kind) in "401Item".
    ConfigDataHelper* config = design::config();
    const bool equipment = GoodsQuality::kindOfId(itemId) == GoodsQuality::kEquipmentKind;
    const char* qualityColumn = equipment ? "j" : "n";
    XDataDictionary* row = config->findDictWithInt(equipment ? config->equipArray : config->itemArray, "a", itemId);
    const int iconNumber = row ? design::cellInt(row, "b", kFallbackIcon) : kFallbackIcon;
    // The quality is held within 1 to 12 before it selects a border: 0 becomes 1, 15 becomes 12,
    // and an id without a row counts as 1.
    const int quality = std::clamp(row ? design::cellInt(row, qualityColumn, 1) : 1, 1, 12);

    if (engine::Sprite* box = engine::Sprite::createFromFile("ui/com/box_bg.png"))
        container_->addChild(box);
    // Tries the item's own picture, then a shared one, then an empty sprite. The steps below add
    // children to iconSprite without checking it, and icon() finds it by kIconTag, so it must not
    // stay null.
    engine::Sprite* iconSprite = engine::Sprite::createFromFile("ui/item/" + std::to_string(iconNumber) + ".png");
    if (!iconSprite)
        iconSprite = engine::Sprite::createFromFile("ui/item/500000.png");
    if (!iconSprite) {
        engine::log("XItemView: no icon for item %d", itemId);
        iconSprite = engine::Sprite::create();
    }
    container_->addChild(iconSprite, 0, kIconTag);

    const std::string border =
        "bag_border" + std::to_string(GameHelper::sharedGameHelper()->getFinishColorByColorId(quality)) + ".png";
    if (engine::Sprite* frame = screenkit::frameSprite(border)) {
        // The content size was set to zero in init, so the frame lands on the origin unless a
        // caller has given the cell a size.
        frame->setPosition(contentSize().width / 2.f, contentSize().height / 2.f);
        container_->addChild(frame);
    }
    if (count >= 0) {
        if (engine::CharMapLabel* label =
                engine::CharMapLabel::create(std::to_string(count), "fonts/number.png", 20, 26, '.')) {
            // The label hangs from its bottom right corner and is a child of the icon, so longer
            // numbers grow to the left. On an icon 80 wide its right edge sits at x = 75. A count
            // of 0 is still drawn.
            label->setAnchorPoint(engine::Point(1.f, 0.f));
            label->setPosition(iconSprite->contentSize().width - 5.f, 0.f);
            iconSprite->addChild(label);
        }
    }
    lockMark_ = screenkit::frameSprite("item_lock.png");
    if (lockMark_) {
        lockMark_->setPosition(20.f, 70.f);
        iconSprite->addChild(lockMark_);
    }
}

// Acts on the current mark only. updateView creates a new one, so a hidden mark has to be hidden
// again after each redraw.
void XItemView::setBindSpVisible(bool visible) {
    if (lockMark_)
        lockMark_->setVisible(visible);
}

void XItemView::setItemSpriteColor(const engine::Color3& colour) {
    if (engine::Sprite* sprite = icon())
        sprite->setColor(colour);
}

void XItemView::TouchToShowInfo(engine::Node* parent, int touchPriority, tBaseTipPosition side) {
    addTipButton(parent, touchPriority, side, false);
}

void XItemView::ChildrenTouchToShowInfo(engine::Node* parent, int touchPriority, tBaseTipPosition side) {
    addTipButton(parent, touchPriority, side, true);
}

// The first call fixes the parent, the side and the tip style; later calls return before changing
// any of them. The callback holds only the children flag and gets the cell back by casting the
// menu target, while the parent is held weakly and may disappear before the tap.
void XItemView::addTipButton(engine::Node* parent, int touchPriority, tBaseTipPosition side, bool children) {
    if (tipButtonAdded_)
        return;
    tipButtonAdded_ = true;
    tipParent_.reset(parent);
    tipSide_ = side;
    GameHelper::sharedGameHelper()->AddImageMenu(
        "ui/com/box_bg.png", "ui/com/box_bg.png", touchPriority, this, this,
        [children](engine::Node* target, engine::MenuItem*) {
            if (auto* cell = dynamic_cast<XItemView*>(target))
                cell->showTip(children);
        },
        engine::Point(0.f, 0.f), kTipButtonTag, kTipMenuTag, 1);
}

// Needs an earlier TouchToShowInfo or ChildrenTouchToShowInfo call, since these store the tip
// parent; without one showTip only logs and returns.
void XItemView::clickedToShowInfo() {
    showTip(false);
}

void XItemView::ChildrenClickedToShowInfo() {
    showTip(true);
}

// Picks one of three routes. A cell with a record builds the tip from that record, after telling
// the delegate if the page is the equipment one. A cell with only an id builds the tip here for
// the children style, and otherwise hands the whole job to the scene manager and returns.
void XItemView::showTip(bool children) {
    engine::Node* parent = tipParent_.get();
    if (!parent) {
        engine::log("XItemView: the tip parent is gone");
        return;
    }
    const int pageKind = ItemInfoTip::pageKindOf(itemId_);
    BaseTipLayer* tip = nullptr;
    if (holdsRecord_ && record_) {
        if (pageKind == ItemInfoTip::kEquipmentPage && lookEquipDelegate)
            lookEquipDelegate->lookEquipClick();
        tip = ItemInfoTip::createForRecord(kTipTouchPriority, tipSide_, record_, 0, 0, pageKind);
    } else if (children) {
        tip = ItemInfoTip::createForId(kTipTouchPriority, tipSide_, itemId_, 0, 0, pageKind);
    } else {
        SceneManager::sharedSceneManager()->showItemInfoFromId(kTipTouchPriority, tipSide_, itemId_, parent);
        return;
    }
    if (!tip)
        return;
    if (children)
        tip->alignZeroPoint();
    // The tip replaces an earlier one with the same tag, so repeated taps don't stack tips on the
    // parent.
    if (parent->childByTag(kTipTag))
        parent->removeChildByTag(kTipTag, true);
    parent->addChild(tip, kTipTag, kTipTag);
}

void XItemView::setPriority(int priority) {
    engine::log("setPriority");
    setTouchPriority(priority);
}

void XItemView::registerScriptHandler(int handler) {
    unregisterScriptHandler();
    engine::Layer::registerScriptHandler(handler);
}

void XItemView::unregisterScriptHandler() {
    // The script engine's entry is released first, while scriptHandler() still gives its id; the
    // base class call follows. registerScriptHandler comes through here too, so a replaced handler
    // is released as well.
    if (scriptHandler())
        engine::ScriptEngine::removeScriptHandler(scriptHandler());
    engine::Layer::unregisterScriptHandler();
}

// Returns 0 without calling anything for another kind, when no handler is registered or when no
// script engine exists. Otherwise the event name is pushed as the single argument, which the 1 in
// the call counts.
int XItemView::executeNodeEvent(int kind) {
    const char* name = kind == 1 ? "singleTouch" : kind == 2 ? "doubleTouch" : nullptr;
    engine::ScriptEngine* scripts = scriptHandler() ? engine::ScriptEngine::existing() : nullptr;
    if (!name || !scripts)
        return 0;
    scripts->pushString(name);
    return scripts->executeFunctionByHandler(scriptHandler(), 1);
}

// Runs when no second press cancelled the timer. The state returns to kIdle before the script is
// called, so the handler sees a cell ready for a new tap.
void XItemView::updateScheduleDoubleTime(float) {
    tapState_ = kIdle;
    touchInside_ = false;
    executeNodeEvent(1);
}

void XItemView::resetTap() {
    touchInside_ = false;
    moved_ = false;
    tapState_ = kIdle;
    beginPoint_ = engine::Point();
}

// A press on the icon moves kIdle to kPressed, or completes a double tap at once, without waiting
// for the release. A press elsewhere during the wait cancels the pending tap, and no event is sent
// for it. The result is true even outside the icon, because the cell must see those presses too.
bool XItemView::onTouchBegan(engine::Touch* touch) {
    engine::Sprite* sprite = icon();
    const engine::Point local = sprite ? sprite->touchToLocal(touch) : engine::Point();
    const engine::Size size = sprite ? sprite->contentSize() : engine::Size();
    touchInside_ = sprite && engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
    beginPoint_ = local;
    currentPoint_ = local;
    moved_ = false;
    if (touchInside_) {
        if (tapState_ == kIdle) {
            tapState_ = kPressed;
        } else if (tapState_ == kWaitingForSecondTap) {
            unschedule(kDoubleTapKey);
            tapState_ = kIdle;
            executeNodeEvent(2);
        }
    } else if (tapState_ == kWaitingForSecondTap) {
        unschedule(kDoubleTapKey);
        tapState_ = kIdle;
    }
    return true;
}

void XItemView::onTouchMoved(engine::Touch* touch) {
    if (engine::Sprite* sprite = icon())
        currentPoint_ = sprite->touchToLocal(touch);
    // Both points are in the icon's own coordinates. moved_ is not cleared until the next press or
    // reset, so a finger that wanders off and comes back no longer counts as a tap.
    if (TouchTravel::inches(beginPoint_, currentPoint_) >= kMoveInches)
        moved_ = true;
}

void XItemView::onTouchEnded(engine::Touch*) {
    // Only an unmoved press that began on the icon starts the wait, and the return keeps resetTap
    // from undoing kWaitingForSecondTap. A drag, or the release after a double tap (already
    // kIdle), goes to resetTap and reports nothing.
    if (touchInside_ && tapState_ == kPressed && !moved_) {
        tapState_ = kWaitingForSecondTap;
        scheduleOnce(
            kDoubleTapKey, [this](float dt) { updateScheduleDoubleTime(dt); }, kDoubleTapSeconds);
        return;
    }
    if (touchInside_)
        resetTap();
}

void XItemView::onTouchCancelled(engine::Touch*) {
    if (touchInside_)
        resetTap();
}
