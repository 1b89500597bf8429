/*
 * Runs the page that advances one piece of equipment, from picking it in the grid to handling the
 * server's reply. A double touch on a grid cell leads to updateLeftView, which shows the piece,
 * its stones and its silver; one on the main slot leads to resetLeftView. The candidates are
 * copies, so the page remembers the piece by unit id and looks up the live record again before it
 * shows or sends anything. function_menuitem sends request 90/9, and onAdvance rebuilds the list
 * and clears the selection on success.
 */
#include "character/ForgingShengPinLayer.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "forge.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"

namespace {

const engine::Point kSlot(-238.f, 100.f);
const engine::Point kStone(-238.f, -100.f);
constexpr int kStoneQuality = 5;

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

} // namespace

ForgingShengPinLayer::~ForgingShengPinLayer() = default;

bool ForgingShengPinLayer::init() {
    if (!initPage(nullptr))
        return false;
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();
    // This flag moves the button and the whole cost line together: the caption goes from (-285,
    // -235) to (-280, -255), the icon from x -232 to -200 and the amount from x -208 to -158.
    const bool yinni = helper->isYinni();
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    helper->addTextSpriteBannerTitle(this, "请,双,击,卸,下,装,备", {-238.f, 240.f}, 1.f, -1, 1);
    addSlot(kMainSlot, kSlot, kDragDropSlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 0);
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    placeholderStone();
    screenkit::textButton(this, texts::get("ForShengPin_1"), {yinni ? -330.f : -380.f, -220.f}, kAdvanceTag, this,
                          &ForgingShengPinLayer::function_menuitem);
    screenkit::label(this, texts::get("ForHeCheng_1"), {yinni ? -280.f : forge::kCostCaptionX, yinni ? -255.f : -235.f});
    pack::addSprite(this, "icon_yinliang.png", yinni ? -200.f : forge::kCostIconX, yinni ? -255.f : -235.f, 1);
    costLabel_ = screenkit::label(this, "0", {yinni ? -158.f : -208.f, yinni ? -255.f : -235.f},
                                  {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});
    // Refused replies are delivered to onAdvance as well, which is why it tests the state before
    // it reads the result.
    replies_.on(90, 9, this, &ForgingShengPinLayer::onAdvance).alsoRefused();
    return true;
}

void ForgingShengPinLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<ForgingShengPinLayer*>(page))
            self->TutorialFinish();
    });
}

void ForgingShengPinLayer::TutorialFinish() {
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
}

void ForgingShengPinLayer::loadItemData() {
    forge::fillCandidates(candidates_.get(), [](const BagObject& record) { return forge::canAdvance(record.sysId); });
    if (panel_)
        panel_->loadScrollLayerData(1);
}

void ForgingShengPinLayer::placeholderStone() {
    materialSprite(0, 0, 0, kStoneQuality, kStone, kStoneSpriteTag);
}

void ForgingShengPinLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    // Indexes below kMainSlot are grid cells and resolve through the candidate list; the slot
    // itself resolves through the remembered unit id.
    if (item->index() < kMainSlot)
        tipOfCell(item->index());
    else if (item->index() == kMainSlot && selectedIndex_ != -1)
        tipOfRecord(selectedUnit_, 0);
}

void ForgingShengPinLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() == kMainSlot)
        resetLeftView();
    else if (item->index() < kMainSlot)
        updateLeftView(item->index());
}

// The cell yields only a copy, so its unit id is used to find the live record. If that piece has
// left both the bag and the worn list, the method returns before touching the current selection.
void ForgingShengPinLayer::updateLeftView(int cell) {
    const BagObject* copy = candidate(cell);
    const BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr;
    if (!live)
        return;
    // The earlier piece's icon and stone copy go first, since the new piece may have no equipment
    // or advancement row to replace them with.
    if (selectedIndex_ != -1) {
        clearSlot(kSlotIconTag, slotBackground_);
        stone_.reset();
    }
    selectedIndex_ = cell;
    selectedUnit_ = live->unitId;
    XDataDictionary* equipment = pack::equipRow(live->sysId);
    if (equipment)
        showOnSlot(live->sysId, kSlot, kSlotIconTag, slotBackground_);
    const forge::AdvanceRow row = forge::advanceRow(design::cellInt(equipment, "j"));
    if (!row.found)
        return;
    stoneId_ = row.stoneId;
    // The count covers all stacks of the stone, so stacks of 6 and 5 show as 11.
    stone_ = forge::ownedStack(stoneId_);
    if (XDataDictionary* stoneRow = pack::itemRow(stoneId_)) {
        materialSprite(design::cellInt(stoneRow, "b"), stone_ ? stone_->num : 0, row.needed, kStoneQuality, kStone,
                       kStoneSpriteTag);
        if (costLabel_)
            costLabel_->setString(std::to_string(row.silver));
    }
}

// The cost label is zeroed even when nothing is selected; the slot, stone and ids are touched only
// when there is a selection to drop.
void ForgingShengPinLayer::resetLeftView() {
    if (selectedIndex_ != -1) {
        clearSlot(kSlotIconTag, slotBackground_);
        stone_.reset();
        selectedIndex_ = -1;
        selectedUnit_ = 0;
        placeholderStone();
    }
    if (costLabel_)
        costLabel_->setString("0");
}

// The checks run in order: a selection, a live record for it, then enough stones. Each failure
// ends the call before a request is built, and a vanished piece also clears the left side.
void ForgingShengPinLayer::function_menuitem(engine::MenuItem*) {
    if (selectedIndex_ == -1) {
        scenes()->showQuickTip(texts::get("ForJingLian_11"));
        return;
    }
    const BagObject* live = forge::findByUnitId(selectedUnit_);
    if (!live) {
        engine::log("ForgingShengPinLayer: the selected piece is gone");
        resetLeftView();
        return;
    }
    // Re-counted now: a bag change since the selection must not leave a stale count.
    stone_ = forge::ownedStack(stoneId_);
    // The test uses the fixed kAdvanceStones, not the row's count shown beside the stone. Stacks
    // of 6 and 3 sum to 9, so the tip appears and nothing is sent.
    if (!stone_ || stone_->num < forge::kAdvanceStones) {
        scenes()->showQuickTip(texts::get("ForJingLian_10"));
        return;
    }
    game::GForge::Msg_90_9 request;
    request.set_equipid(live->unitId);
    advanceGuard_.send(request, Loading::Quick);
}

void ForgingShengPinLayer::itemClicked(engine::MenuItem*) {
    if (stoneId_ > 0)
        scenes()->showItemInfoFromId(kTipPriority, 2, stoneId_, this);
}

// A refusal or a result other than 1 leaves the selection in place, so the player can try again
// without choosing the piece anew.
void ForgingShengPinLayer::onAdvance(const game::GForge::Msg_90_9_& reply, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingShengPinLayer: the advancement was refused");
        return;
    }
    if (reply.result() != 1) {
        scenes()->showQuickTip(texts::get("ForJingXi_4"));
        return;
    }
    // The grid holds copies, which do not follow changes to the live records, so the list is
    // filled again.
    loadItemData();
    resetLeftView();
    playEffect(1, "forge_an_", 5, 9, kSlot, texts::get("ForShengPin_2"), {-238.f, 0.f});
    playEffect(3, "forge_s_", 0, 13, {-118.f, 140.f}, "", {-238.f, 0.f});
}
