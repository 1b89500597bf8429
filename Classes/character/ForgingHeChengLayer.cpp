/*
 * Lets the player turn several units of one bag item into a new item. The bag is condensed into a
 * candidate list, a double touch on a list cell puts that candidate into the source slot, and the
 * design row then yields the result id, the units per result and the silver price. The buttons
 * change the number in the field, and the compose button sends it with the item id. The reply
 * rebuilds the list and clears the slots before anything is shown again, because indices into the
 * old list no longer hold.
 */
#include "character/ForgingHeChengLayer.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "forge.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/XNumberField.h"

#include <cstdlib>

namespace {

// Page coordinates, counted from the centre of the visible area where init places the page. Slot,
// background and item sprite share one point, so they lie on top of each other.
const engine::Point kSource(-238.f, 120.f);
const engine::Point kResult(-238.f, -40.f);
constexpr int kEveryJob = 5;
constexpr int kEitherSex = 0;

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

// The items one result takes: "j" of the item's row; 0 (not composable) without one.
int perResultOf(int sysId) {
    return design::cellInt(pack::itemRow(sysId), "j");
}

} // namespace

namespace forge {

void fillCompositionCandidates(XDataArray* out) {
    recordlists::clear(out);
    GlobalDataHelper* state = screenkit::store();
    // The list was cleared first, so without bag data the caller gets an empty list instead of
    // stale candidates.
    if (!out || !state->isGetBagData)
        return;
    XDataArray* bag = state->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i) {
        const BagObject* stack = recordlists::at<BagObject>(bag, i);
        if (!stack || stack->sysId <= 0)
            continue;
        const int perResult = perResultOf(stack->sysId);
        // Besides dropping items that cannot be composed, this keeps a zero divisor away from the
        // division below.
        if (perResult <= 0)
            continue;
        BagObject* merged = nullptr;
        for (int k = 0; k < out->count() && !merged; ++k)
            if (BagObject* copy = recordlists::at<BagObject>(out, k); copy && copy->sysId == stack->sysId)
                merged = copy;
        if (merged) {
            // The bound mark is only ever switched on here, so one bound stack marks the whole sum
            // whatever the order of the stacks.
            merged->num += stack->num;
            if (stack->bind == 1)
                merged->bind = 1;
            continue;
        }
        std::unique_ptr<BagObject> owned = ownedStack(stack->sysId);
        // The owned amount decides whether the id enters, but the copy carries just this stack's
        // number; later stacks are added by the merge above. With 5 per result and stacks of 3 and
        // 4, an owned amount of 7 gives 7 / 5 = 1, so the id enters with 3 and grows to 7. Merging
        // into a copy leaves the bag record unchanged.
        if (owned && owned->num / perResult >= 1)
            out->addObject(stack->copy());
    }
}

int compositionResult(const std::string& cell, int job, int sex) {
    // A single id is returned without any check of job, sex or kind; text that does not start with
    // a number gives 0.
    if (cell.find(',') == std::string::npos)
        return std::atoi(cell.c_str());
    for (const std::vector<std::string>& record : pack::records(cell)) {
        const int id = static_cast<int>(pack::field(record, 0));
        if (pack::isItem(id))
            return id;
        if (!pack::isEquipment(id))
            continue;
        XDataDictionary* row = pack::equipRow(id);
        if (!row)
            continue;
        // Both conditions must hold. For job 2 and sex 1, a row with "e" 5 and "q" 1 fits, while
        // "e" 2 with "q" 2 is passed over and the next record is tried.
        const int rowJob = design::cellInt(row, "e");
        const int rowSex = design::cellInt(row, "q");
        if ((rowJob == kEveryJob || rowJob == job) && (rowSex == sex || rowSex == kEitherSex))
            return id;
    }
    // Not being positive, -1 keeps the result slot empty in updateSpriteView.
    return -1;
}

} // namespace forge

ForgingHeChengLayer::~ForgingHeChengLayer() = default;

bool ForgingHeChengLayer::init() {
    if (!initPage(nullptr))
        return false;
    setPosition(screenkit::visibleCentre());
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(this, "请,双,击,卸,下,装,备", {-238.f, 240.f}, 1.f, -1, 1);
    addSlot(kSourceBox, kSource, kDragDropSlot, kSourceBox);
    sourceBackground_ = pack::addSprite(this, "com_bg_wupin.png", kSource.x, kSource.y, 1);
    if (engine::Sprite* arrow = pack::addSprite(this, "icon_arrowright2.png", -238.f, 40.f, 1))
        arrow->setRotation(90.f);
    addSlot(kResultBox, kResult, kDragDropSlot, kResultBox);
    resultBackground_ = pack::addSprite(this, "com_bg_wupin.png", kResult.x, kResult.y, 1);

    countButton("com_btn_subtract_n.png", "com_btn_subtract_s.png", {-348.f, -140.f}, kMinusTag);
    pack::addSprite(this, "com_input_bg.png", -238.f, -140.f, 1);
    field_ = XNumberField::create(15, 28.f, 100);
    if (field_) {
        field_->setPosition(-238.f, -140.f);
        field_->setString("");
        addChild(field_, 2);
    }
    countButton("com_btn_plus_n.png", "com_btn_plus_s.png", {-128.f, -140.f}, kPlusTag);

    screenkit::textButton(this, texts::get("ForHeCheng_2"), {-380.f, -220.f}, kComposeTag, this,
                          &ForgingHeChengLayer::ButtonSelector);
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1);
    costLabel_ =
        screenkit::label(this, "0", {-208.f, -235.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});
    if (costLabel_)
        costLabel_->setTag(kCostTag);
    // Refused replies reach the same handler, which therefore has to look at the state before it
    // treats the composition as done.
    replies_.on(90, 3, this, &ForgingHeChengLayer::onComposed).alsoRefused();
    return true;
}

void ForgingHeChengLayer::countButton(const char* normal, const char* selected, const engine::Point& at, int tag) {
    engine::Node* face = screenkit::frameOrBlank(normal);
    engine::Node* pressed = screenkit::frameOrBlank(selected);
    engine::MenuItem* item = engine::SpriteMenuItem::create(face, pressed, nullptr,
                                                            [this](engine::MenuItem* sender) { menuCallBack(sender); });
    if (!item)
        return;
    item->setTag(tag);
    item->setPosition(at);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(kModeButtonPriority);
    // With the menu at the page's origin, the item's position can be given directly in page
    // coordinates.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1);
}

DragDropSprite* ForgingHeChengLayer::sprite(int tag) const {
    // Gives null both when no child has the tag and when the child is of another type, so callers
    // test the result.
    return dynamic_cast<DragDropSprite*>(childByTag(tag));
}

void ForgingHeChengLayer::loadItemData() {
    // The refill does not touch selectedIndex_, which may afterwards point at another item or past
    // the end. Callers that still need the chosen item must read it before this call.
    forge::fillCompositionCandidates(candidates_.get());
    if (panel_)
        panel_->loadScrollLayerData(1);
}

void ForgingHeChengLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    const int index = item->index();
    if (index < kMainSlot) {
        tipOfCell(index);
    } else if (index == kSourceBox || index == kSourceSprite) {
        // The source has a real record, so its tip is opened by unit and item id; the result does
        // not exist yet and is described by its id alone.
        if (const BagObject* entry = candidate(selectedIndex_))
            tipOfRecord(entry->unitId, entry->sysId);
    } else if ((index == kResultBox || index == kResultSprite) && resultId_ >= 1) {
        scenes()->showItemInfoFromId(kTipPriority, 2, resultId_, this);
    }
}

void ForgingHeChengLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    const int index = item->index();
    if (index == kSourceBox || index == kSourceSprite) {
        resetSpriteView();
    } else if (index < kMainSlot) {
        if (BagObject* entry = candidate(index)) {
            // The index is set before the view is updated, since updateSpriteView takes it from
            // the member and not from its argument.
            selectedIndex_ = index;
            updateSpriteView(entry);
        }
    }
}

int ForgingHeChengLayer::getNewSysid(const char* cell) const {
    const RoleObject* role = screenkit::role();
    return forge::compositionResult(cell ? cell : "", role->job, role->sex);
}

void ForgingHeChengLayer::updateSpriteView(BagObject* entry) {
    // resetSpriteView sets the index to -1, so it is saved and put back; otherwise the compose
    // button would find no chosen entry.
    const int keep = selectedIndex_;
    resetSpriteView();
    selectedIndex_ = keep;
    XDataDictionary* row = entry ? pack::itemRow(entry->sysId) : nullptr;
    if (!row)
        return;
    resultId_ = getNewSysid(design::cellText(row, "k").c_str());
    silverPerResult_ = design::cellInt(row, "v");
    const int perResult = design::cellInt(row, "j");
    const pack::Look look = pack::lookOf(entry->sysId, ForgingRightEquipLayer::kUnknownIcon);
    if (DragDropSprite* source = pack::itemSprite(*entry, look, true)) {
        sourceBackground_->setVisible(false);
        source->setNumberVisible(true);
        source->setIndex(kSourceSprite);
        source->setPosition(kSource);
        // The tag is what sprite() later finds the item by, and registering it with touch_ makes
        // it answer to touches.
        addChild(source, 2, kSourceSprite);
        touch_->add(source);
    }
    // Integer division drops the remainder: 17 units at 5 per result make 3, and at 200 silver
    // each the label shows 600.
    const int makeable = perResult > 0 ? entry->num / perResult : 0;
    const pack::Look result = pack::lookOf(resultId_, ForgingRightEquipLayer::kUnknownIcon);
    if (resultId_ > 0 && result.found && perResult > 0) {
        maximum_ = makeable;
        perResult_ = perResult;
        // A temporary record, filled just far enough to draw the result with its number.
        BagObject shown;
        shown.sysId = resultId_;
        shown.num = maximum_;
        if (DragDropSprite* made = pack::itemSprite(shown, result, true)) {
            resultBackground_->setVisible(false);
            made->setNumberVisible(true);
            made->setIndex(kResultSprite);
            made->setPosition(kResult);
            addChild(made, 2, kResultSprite);
            touch_->add(made);
        }
    }
    if (costLabel_)
        costLabel_->setString(std::to_string(makeable * silverPerResult_));
    if (field_) {
        field_->setMaxNum(maximum_);
        // The field starts at the largest possible number, and the player lowers it from there.
        field_->setString(std::to_string(maximum_));
    }
}

void ForgingHeChengLayer::resetSpriteView() {
    clearSlot(kSourceSprite, sourceBackground_);
    clearSlot(kResultSprite, resultBackground_);
    // Counts and ids return to their empty values while the two factors return to 1, the same
    // values as in a new page.
    selectedIndex_ = -1;
    perResult_ = 1;
    silverPerResult_ = 1;
    maximum_ = 0;
    resultId_ = 0;
    if (field_)
        field_->setString("");
    if (costLabel_)
        costLabel_->setString("0");
}

void ForgingHeChengLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || !field_)
        return;
    int n = field_->getNumber();
    bool changed = false;
    // Minus stops at 1 and plus at maximum_, so the buttons never step below one result or above
    // what the units allow.
    if (sender->tag() == kMinusTag && n >= 2) {
        --n;
        engine::log("nowNum %d", n);
        changed = true;
    } else if (sender->tag() == kPlusTag && n < maximum_) {
        ++n;
        changed = true;
    }
    if (changed) {
        field_->setString(std::to_string(n));
        if (DragDropSprite* made = sprite(kResultSprite))
            made->setNumber(n);
        if (costLabel_)
            costLabel_->setString(std::to_string(n * silverPerResult_));
    }
    if (DragDropSprite* source = sprite(kSourceSprite))
        source->setNumber(n * perResult_);
}

void ForgingHeChengLayer::ButtonSelector(engine::MenuItem*) {
    engine::log("合成");
    const BagObject* entry = candidate(selectedIndex_);
    const int n = field_ ? field_->getNumber() : 0;
    // Nothing is sent without a chosen entry or with a number below 1, such as an emptied field
    // that reads as 0.
    if (!entry || n < 1)
        return;
    game::GForge::Msg_90_3 request;
    // The request carries the number of results, not the number of units used, and names the item
    // by its id instead of a single stack.
    request.set_resultnum(n);
    request.set_goodid(entry->sysId);
    composeGuard_.send(request, Loading::Quick);
}

void ForgingHeChengLayer::onComposed(const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        // Nothing was made: the list is redrawn from the bag and the chosen item stays chosen
        // while the player still holds enough of it.
        engine::log("ForgingHeChengLayer: the composition was refused");
        // The id is copied out before the reload, because the refill clears the list that the
        // entry was taken from. The item is then searched by id, as its index may have moved; if
        // it is no longer a candidate, the slots stay empty.
        const BagObject* entry = candidate(selectedIndex_);
        const int chosen = entry ? entry->sysId : 0;
        loadItemData();
        resetSpriteView();
        for (int i = 0; chosen > 0 && i < candidates_->count(); ++i)
            if (BagObject* again = candidate(i); again && again->sysId == chosen) {
                // This has to follow resetSpriteView, which would wipe the index, and precede
                // updateSpriteView, which keeps it.
                selectedIndex_ = i;
                updateSpriteView(again);
                break;
            }
        return;
    }
    loadItemData();
    // After a success the choice is dropped even if enough units remain, so the player picks again
    // from the new list.
    resetSpriteView();
    playEffect(1, "forge_an_", 5, 9, {-238.f, -100.f}, texts::get("ForHeCheng_3"), {-238.f, 0.f});
}
