/*
 * Re-rolls the extra attributes of one piece of equipment, with optional locks on single lines
 * that cost gold. A double touch on a grid cell leads to updateLeftView, which shows the piece,
 * finds its stone in the bag and fills the lines and lock toggles. The action button goes through
 * function_menuitem, which sends at once, asks to confirm the lock price, or offers to buy the
 * missing stone. These paths end in send, and onRerolled redraws the piece from its live record.
 * The piece is remembered by unit id and the stone by id and grid index, both checked again before
 * use.
 */
#include "character/ForgingXiLianLayer.h"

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
#include "engine/ui/ToggleMenuItem.h"
#include "forge.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/EquipAddAttrObject.h"
#include "records/EquipAttrObject.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <string>

namespace {

const engine::Point kSlot(-393.f, 126.f);
const engine::Point kStone(-393.f, -86.f);
constexpr int kFirstStone = 46061;
constexpr int kTogglePriority = 28;
constexpr int kHelpId = 27;

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

float lineY(int i) {
    return 140.f - 60.f * static_cast<float>(i);
}

} // namespace

namespace forge {

// Takes the quality in column "j" of the equipment row. There is no upper bound, so quality 5 gets
// the same stone as quality 4.
int rerollStone(int quality) {
    return quality <= 2 ? 46061 : quality == 3 ? 46062 : 46063;
}

// The limits are tested from the highest down, so the order matters: 8 stars fail the first test
// and stop at the second, while 3 stars fall through to the last colour.
Colour starColour(int star) {
    if (star >= 10)
        return {255, 119, 0};
    if (star >= 7)
        return {222, 69, 199};
    if (star >= 4)
        return {51, 204, 255};
    return {4, 255, 0};
}

// The equipment level picks the cost row and the quality picks the field in the first record of
// "q". Level 35 uses the row at position (35 - 1) / 10 = 3, and quality 4 reads field 3. A missing
// equipment row, cost row or record gives 0.
int rerollCost(int sysId) {
    XDataDictionary* equipment = pack::equipRow(sysId);
    XDataDictionary* row = equipment ? costRow(design::cellInt(equipment, "d")) : nullptr;
    if (!row)
        return 0;
    const auto records = pack::records(design::cellText(row, "q"));
    const int cost =
        records.empty() ? 0 : static_cast<int>(pack::field(records[0], design::cellInt(equipment, "j") - 1));
    engine::log("cost = %d", cost);
    return cost;
}

} // namespace forge

ForgingXiLianLayer::~ForgingXiLianLayer() = default;

bool ForgingXiLianLayer::init() {
    if (!initPage("forging_effect"))
        return false;
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, kHelpId, {-440.f, 240.f}, kTogglePriority, 2);
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    helper->addTextSpriteBannerTitle(this, "请,双,击,卸,下,装,备", {-238.f, 240.f}, 1.f, -1, 1);
    pack::addSprite(this, "xilian_bg.png", -178.f, 20.f, -1);
    addSlot(kMainSlot, kSlot, kDragDropSlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 1);
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    placeholderStone();

    std::vector<engine::MenuItem*> toggles;
    for (int i = 0; i < kLines; ++i) {
        lines_[i] = screenkit::label(this, "", {-283.f, lineY(i)}, {24.f, {255, 255, 255}, screenkit::kLeft}, 2);
        if (lines_[i])
            lines_[i]->setVisible(false);
        engine::MenuItem* open = engine::SpriteMenuItem::create(screenkit::frameOrBlank("forge_btn_suo_n.png"));
        engine::MenuItem* locked = engine::SpriteMenuItem::create(screenkit::frameOrBlank("forge_btn_suo_s.png"));
        // The order of the two items gives selectedIndex its meaning, 0 open and 1 locked, which
        // updateLeftView and lockList rely on. The tag is the line number, by which
        // function_menuitem tells toggles from the buttons.
        engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(
            {open, locked}, [this](engine::MenuItem* sender) { function_menuitem(sender->tag()); });
        toggle->setTag(i);
        toggle->setPosition(-178.f, lineY(i));
        toggle->setVisible(false);
        toggles_[i] = toggle;
        toggles.push_back(toggle);
    }
    engine::Menu* menu = engine::Menu::create(toggles);
    menu->setTouchPriority(kTogglePriority);
    // With the menu at the page's origin, the toggles' positions use the same coordinates as the
    // line labels.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);

    screenkit::textButton(this, texts::get("ForXiLian_1"), {-380.f, -220.f}, kRerollTag,
                          [this](engine::MenuItem*) { function_menuitem(kRerollTag); });
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yuanbao.png", -240.f, -235.f, 1);
    pack::addSprite(this, "icon_yinliang.png", -140.f, -235.f, 1);
    const screenkit::LabelStyle style{screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft};
    lockPrice_ = screenkit::label(this, "0", {-208.f, -235.f}, style);
    if (lockPrice_)
        lockPrice_->setTag(kLockPriceTag);
    silver_ = screenkit::label(this, "0", {-108.f, -235.f}, style);
    if (silver_)
        silver_->setTag(kSilverTag);
    // Refusals must reach the handler too, because it is what clears goldPending_.
    replies_.on(90, 7, this, &ForgingXiLianLayer::onRerolled).alsoRefused();
    return true;
}

void ForgingXiLianLayer::placeholderStone() {
    materialSprite(kFirstStone, 0, 0, 2, kStone, kStoneSpriteTag);
}

void ForgingXiLianLayer::loadItemData() {
    forge::fillCandidates(candidates_.get(), [](const BagObject&) { return true; });
    if (panel_)
        panel_->loadScrollLayerData(1);
}

// The grid cell may have been emptied or filled with another item since it was recorded, so the id
// is compared on every call. Null means no usable stone at that place.
BagObject* ForgingXiLianLayer::stoneStack() const {
    BagObject* record = pack::bagRecord(stoneGrid_);
    return record && stoneId_ > 0 && record->sysId == stoneId_ ? record : nullptr;
}

// True only when a recorded grid cell no longer holds the stone. The page is then redrawn, which
// searches the bag again, and the caller stops, so the player presses once more with current
// figures in view. With no stone recorded (-1) it returns false and the caller can go on to the
// gold offer.
bool ForgingXiLianLayer::stoneMoved() {
    if (stoneGrid_ < 0 || stoneStack())
        return false;
    engine::log("ForgingXiLianLayer: the stone left grid %d, nothing sent", stoneGrid_);
    if (const BagObject* piece = forge::findByUnitId(selectedUnit_))
        updateLeftView(piece);
    return true;
}

void ForgingXiLianLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() < kMainSlot)
        tipOfCell(item->index());
    else if (hasSelection()) // the main slot or the piece's icon on it
        tipOfRecord(selectedUnit_, 0);
}

void ForgingXiLianLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    // The piece's icon on the slot counts as the slot, so touching either one takes the piece off.
    if (item->index() >= kMainSlot) {
        resetLeftView();
    } else {
        const BagObject* copy = candidate(item->index());
        if (const BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr)
            updateLeftView(live);
    }
}

void ForgingXiLianLayer::updateLeftView(const BagObject* entry) {
    if (engine::Node* stone = childByTag(kStoneSpriteTag))
        stone->removeFromParent(true);
    // This comes before selectedUnit_ changes, because the icon to clear belongs to the earlier
    // selection. On a redraw of the same piece it removes the icon that is about to be shown
    // again.
    if (hasSelection()) {
        clearSlot(kIconTag, slotBackground_);
        stoneGrid_ = -1;
    }
    if (!entry)
        return;
    selectedUnit_ = entry->unitId;
    XDataDictionary* equipment = pack::equipRow(entry->sysId);
    if (!equipment)
        return;
    showOnSlot(entry->sysId, kSlot, kIconTag, slotBackground_);
    if (silver_)
        silver_->setString(std::to_string(forge::rerollCost(entry->sysId)));

    stoneId_ = forge::rerollStone(design::cellInt(equipment, "j"));
    stoneGrid_ = -1;
    XDataArray* bag = screenkit::store()->bagDataArray;
    // The search ends at the first stack of the stone, and the count shown is that stack's alone:
    // stacks of 3 and 5 show 3. One stone is enough for a re-roll, and the request names a single
    // grid cell.
    for (int i = 0; bag && i < bag->count() && stoneGrid_ < 0; ++i)
        if (const BagObject* record = recordlists::at<BagObject>(bag, i); record && record->sysId == stoneId_)
            stoneGrid_ = record->gridIndex;
    if (XDataDictionary* stoneRow = pack::itemRow(stoneId_)) {
        const BagObject* stack = stoneStack();
        materialSprite(design::cellInt(stoneRow, "b"), stack ? stack->num : 0, 1, design::cellInt(stoneRow, "n"),
                       kStone, kStoneSpriteTag);
    }

    // All lines are hidden first, so a piece with fewer attributes does not keep lines and locks
    // from the one shown before.
    for (int i = 0; i < kLines; ++i) {
        lines_[i]->setVisible(false);
        toggles_[i]->setVisible(false);
    }
    XDataArray* extras = entry->eaObject ? entry->eaObject->addArray : nullptr;
    // A null record leaves its line hidden instead of moving later ones up, so a line number stays
    // equal to the attribute's position in addArray. The lock list sends these numbers.
    for (int i = 0; extras && i < kLines && i < extras->count(); ++i) {
        const auto* extra = recordlists::at<EquipAddAttrObject>(extras, i);
        if (!extra)
            continue;
        XDataDictionary* attribute = pack::attributeRow(extra->type);
        const std::string name = attribute ? design::cellText(attribute, "b") : texts::get("GangActXiulian_7");
        lines_[i]->setString(texts::format("ForXiLian_3", {name, extra->value, extra->star}));
        const forge::Colour colour = forge::starColour(extra->star);
        lines_[i]->setColor(engine::Color3(colour.r, colour.g, colour.b));
        lines_[i]->setVisible(true);
        // The toggle follows the record, so a lock the player changed without re-rolling is lost
        // at the next redraw.
        toggles_[i]->setSelectedIndex(extra->lock != 0 ? 1 : 0);
        toggles_[i]->setVisible(true);
    }
    // Comes after the loop because the price is counted from the toggles just set.
    showLockPrice();
}

// Hiding a toggle does not change its state, so the visibility test keeps a lock left from an
// earlier piece out of the price and the request. The numbers start at 0 and ascend.
std::vector<int> ForgingXiLianLayer::lockList() const {
    std::vector<int> locks;
    for (int i = 0; i < kLines; ++i)
        if (toggles_[i] && toggles_[i]->isVisible() && toggles_[i]->selectedIndex() == 1)
            locks.push_back(i);
    return locks;
}

void ForgingXiLianLayer::showLockPrice() {
    if (lockPrice_)
        lockPrice_->setString(std::to_string(kGoldPerLock * static_cast<int>(lockList().size())));
}

void ForgingXiLianLayer::resetLeftView() {
    if (!hasSelection())
        return;
    selectedUnit_ = 0;
    clearSlot(kIconTag, slotBackground_);
    // The real stone's sprite is removed before the placeholder is added under the same tag.
    if (engine::Node* stone = childByTag(kStoneSpriteTag))
        stone->removeFromParent(true);
    stoneGrid_ = -1;
    placeholderStone();
    for (int i = 0; i < kLines; ++i) {
        lines_[i]->setVisible(false);
        toggles_[i]->setVisible(false);
    }
}

// Serves three kinds of tag: a line number from a toggle, which only updates the price, kRerollTag
// from the button, and kConfirmTag from the lock dialog.
void ForgingXiLianLayer::function_menuitem(int tag) {
    if (tag >= 0 && tag < kLines) {
        showLockPrice();
        return;
    }
    if (tag == kRerollTag) {
        if (!hasSelection()) {
            scenes()->showQuickTip(texts::get("ForJingLian_11"));
            return;
        }
        // Must precede the stack test. A stone that merely changed cells would otherwise look like
        // a missing one and lead to an offer to buy it for gold.
        if (stoneMoved())
            return;
        const BagObject* stack = stoneStack();
        if (!stack) {
            offerStone();
            return;
        }
        const int lockPrice = kGoldPerLock * static_cast<int>(lockList().size());
        // Locks cost gold, so they need a confirmation first; the dialog comes back to this method
        // with kConfirmTag. No dialog opens while a paid request is waiting for its reply.
        if (lockPrice > 0) {
            if (goldPending_) {
                engine::log("ForgingXiLianLayer: a paid re-roll is outstanding, not sent again");
                return;
            }
            if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                    texts::format("appDefine_1", {lockPrice}), this,
                    [](engine::Node* target, engine::Node*) {
                        if (auto* page = dynamic_cast<ForgingXiLianLayer*>(target))
                            page->function_menuitem(kConfirmTag);
                    },
                    kLockTipKind)) {
                dialog->setTag(kConfirmTag);
                dialog->show();
            }
            return;
        }
        // Reached only with no line locked, so the request needs no lock list.
        if (stack->num > 0)
            send(false, false);
        else
            offerStone();
        return;
    }
    // The bag may have changed while the dialog was open, so the stone is checked again before
    // sending.
    if (tag == kConfirmTag) {
        if (stoneMoved())
            return;
        const BagObject* stack = stoneStack();
        if (stack && stack->num > 0)
            send(false, true);
        else
            offerStone();
    }
}

// Buys the stone and pays for the locks in one step. With a price of 30 and two locked lines the
// total is 30 + 2 x kGoldPerLock. A price of -1 means no offer is made.
void ForgingXiLianLayer::offerStone() {
    const int price = forge::goldPrice(stoneId_);
    if (price < 0) {
        engine::log("ForgingXiLianLayer: stone %d has no price, no gold offer", stoneId_);
        return;
    }
    const int lockPrice = kGoldPerLock * static_cast<int>(lockList().size());
    const std::string text = texts::format(
        "UseGoldBuyItem_3", {GameHelper::sharedGameHelper()->getItemNameById(stoneId_), price, lockPrice});
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog(text, this, [](engine::Node* target, engine::Node* sender) {
        // The locks are sent along because the text quoted their price; send reads the toggles as
        // they stand when the offer is answered.
        if (auto* page = dynamic_cast<ForgingXiLianLayer*>(target))
            page->answerGoldOffer(sender ? sender->tag() : 0, [page]() { page->send(true, true); });
    });
    if (!dialog)
        return;
    dialog->setTag(price + lockPrice);
    dialog->show();
}

// The last checks before the request, made on live records. With useGold no stack is looked up and
// the grid index stays unset; without it a missing stack redraws the page instead of sending.
void ForgingXiLianLayer::send(bool useGold, bool withLocks) {
    const BagObject* piece = forge::findByUnitId(selectedUnit_);
    if (!piece) {
        engine::log("ForgingXiLianLayer: the selected piece is gone, nothing sent");
        resetLeftView();
        return;
    }
    const BagObject* stack = useGold ? nullptr : stoneStack();
    if (!useGold && !stack) {
        engine::log("ForgingXiLianLayer: the stone moved, nothing sent");
        updateLeftView(piece);
        return;
    }
    const std::vector<int> locks = withLocks ? lockList() : std::vector<int>();
    // A request costs gold when it buys the stone or locks a line. Pressing again before the reply
    // to such a request must not send a second one.
    if (goldPending_ && (useGold || !locks.empty())) {
        engine::log("ForgingXiLianLayer: a paid re-roll is outstanding, not sent again");
        return;
    }
    game::GForge::Msg_90_7 request;
    request.set_equipid(piece->unitId);
    if (stack)
        request.set_stonegridindex(stack->gridIndex);
    for (int lock : locks)
        request.add_locklist(lock);
    request.set_usegold(useGold ? 1 : 0);
    goldPending_ = useGold || !locks.empty();
    SocketHelper::sharedSocketHelper()->sendMessage(90, 7, request, Loading::Quick);
}

// Shows the live stack when there is one, otherwise the description by id, with the first stone
// standing in until a piece has been chosen.
void ForgingXiLianLayer::itemClicked(engine::MenuItem*) {
    if (BagObject* stack = stoneStack())
        scenes()->showItemInfo(kTipPriority, 2, stack, this);
    else
        scenes()->showItemInfoFromId(kTipPriority, 2, stoneId_ > 0 ? stoneId_ : kFirstStone, this);
}

void ForgingXiLianLayer::onRerolled(const ResponseData& response) {
    // Cleared before the state is examined, since after a refusal the flag would otherwise keep
    // blocking paid re-rolls.
    goldPending_ = false;
    const BagObject* piece = forge::findByUnitId(selectedUnit_);
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingXiLianLayer: the re-roll was refused");
        if (piece)
            updateLeftView(piece);
        return;
    }
    playEffect(1, "forge_an_", 5, 9, {-358.f, 126.f}, texts::get("ForXiLian_2"), {-238.f, 0.f});
    playForgingFlash();
    // The new lines are read from the piece's live record, not from the reply. If the piece is
    // gone, the effects still play but nothing is redrawn.
    if (piece)
        updateLeftView(piece);
}
