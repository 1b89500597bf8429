/*
 * Builds the market page in stages: init sets up the background and event dates, onEnter asks for
 * the slots, and the 320/7 reply fills slots_ and draws the plates. Plates and buy buttons carry a
 * tag of base plus slot index, which is how a click leads back to its slot. A purchase runs from
 * menuCallBack through the confirmation dialog to yesNoDialogClicked, and the 320/4 reply updates
 * the stored slot before Update rebuilds the plates and then the strike lines.
 */
#include "activities/ActiveBlackMarketLayer.h"

#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/ActiveOpenObject.h"
#include "records/BlackMarketObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"

#include "vip.pb.h"

#include <string>

namespace {

const engine::Color3 kWindowLine(255, 204, 51);
const engine::Color3 kOrange(255, 127, 0);
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kWhite(255, 255, 255);

// Returns the first entry with this id, or null when the list is missing or holds none; the
// pointer leads into the store's own list, so it is used at once and not kept.
const ActiveOpenObject* eventOpen(int activeId) {
    XDataArray* events = screenkit::store()->openActiveArray;
    for (int i = 0; events && i < events->count(); ++i)
        if (const auto* event = recordlists::at<ActiveOpenObject>(events, i); event && event->activeId == activeId)
            return event;
    return nullptr;
}

} // namespace

ActiveBlackMarketLayer* ActiveBlackMarketLayer::create() {
    return screenkit::create<ActiveBlackMarketLayer>();
}

ActiveBlackMarketLayer::~ActiveBlackMarketLayer() {
    // slots_ is a raw pointer owned here, so the records are cleared while the array still exists.
    recordlists::clear(slots_);
    delete slots_;
}

bool ActiveBlackMarketLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    slots_ = new XDataArray();
    strike_ = engine::ShapeNode::create();
    // At z 5 the lines lie over the plates, which itemPlate adds at z -1.
    addChild(strike_, 5);
    OnUIDeal();
    replies_.on(320, 7, this, &ActiveBlackMarketLayer::onSlots);
    replies_.on(320, 4, this, &ActiveBlackMarketLayer::onBought);
    return true;
}

void ActiveBlackMarketLayer::OnUIDeal() {
    screenkit::sprite(this, "com_layer_bg.png", {0.f, 6.f}, -1);
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1);
    screenkit::picture(this, "ui/market/blackmarket_bg.png", {0.f, -55.f}, -1);
    // Without the event in the open list both dates are those of time 0.
    const ActiveOpenObject* event = eventOpen(kEventId);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const std::string begin = helper->getTimeString(event ? event->beginTime : 0, true);
    const std::string end = helper->getTimeString(event ? event->endTime : 0, true);
    screenkit::label(this, texts::format("ActBlackMark_1", {begin, end}), {-440.f, -235.f},
                     {28.f, kWindowLine, screenkit::kLeft});
}

void ActiveBlackMarketLayer::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the request goes out, so the reply finds its handler.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(320, 7, Loading::Long);
}

void ActiveBlackMarketLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

int ActiveBlackMarketLayer::slotCount() const {
    return slots_ ? slots_->count() : 0;
}

const BlackMarketObject* ActiveBlackMarketLayer::slotAt(int index) const {
    return recordlists::at<BlackMarketObject>(slots_, index);
}

int ActiveBlackMarketLayer::boughtToday(int index) const {
    XDataArray* counts = screenkit::store()->roleOneDayObject->blackMarketBuyLimitArray;
    // Counters are matched to slots by position alone, so with 4 counters for 3 slots no index can
    // be relied on and the count shown is 0.
    if (!counts || counts->count() != slotCount())
        return 0;
    const XDataObject* count = counts->objectAtIndex(index);
    return count ? count->intValue : 0;
}

void ActiveBlackMarketLayer::onSlots(const game::GVIP::Msg_320_7_& reply) {
    recordlists::append<BlackMarketObject>(slots_, reply.goodlist());
    Update();
}

void ActiveBlackMarketLayer::onBought(const game::GVIP::Msg_320_4_& reply) {
    const game::MBlackMarketData& data = reply.blackmarketdata();
    for (int i = 0; i < slotCount(); ++i) {
        auto* slot = recordlists::at<BlackMarketObject>(slots_, i);
        if (slot && slot->id == data.id()) {
            slot->storageAmount = data.storageamount();
            platesDrawn_ = false;
            Update();
            return;
        }
    }
    engine::log("ActiveBlackMarketLayer: the bought slot %d is not listed", data.id());
}

// Order matters: the strike lines are measured from labels that itemPlate has just created.
void ActiveBlackMarketLayer::Update() {
    for (int i = 0; i < slotCount(); ++i)
        itemPlate(i);
    platesDrawn_ = true;
    drawStrikeLines();
}

void ActiveBlackMarketLayer::itemPlate(int index) {
    const BlackMarketObject* slot = slotAt(index);
    if (!slot)
        return;
    // A redraw replaces the plate under the same tag; without the removal old and new prices would
    // lie on top of each other.
    removeChildByTag(kPlateTagBase + index);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, -1, kPlateTagBase + index);
    // Slot 2 gets d = -234, so its goods stand at y 210 - 234 = -24.
    const float d = kRowOffset * float(index);

    for (std::size_t k = 0; k < slot->goods.size(); ++k) {
        if (XItemView* cell = XItemView::create(slot->goods[k].sysId, slot->goods[k].num)) {
            // The column follows k, not the number of cells made: the third goods entry is at x
            // -170 even if an earlier one gave no view.
            cell->setPosition(-400.f + 115.f * float(k), 210.f + d);
            cell->TouchToShowInfo(this, kButtonPriority, kBaseTipRight);
            plate->addChild(cell, 10);
        }
    }
    screenkit::label(plate, texts::get("ActBlackMark_2"), {80.f, 235.f + d}, {28.f, kWhite});
    if (engine::SystemFontLabel* full = screenkit::label(plate, std::to_string(slot->orignalPrice), {170.f, 235.f + d},
                                                         {28.f, kWhite, screenkit::kLeft}))
        full->setTag(kFullPriceTag);
    screenkit::label(plate, texts::get("ActBlackMark_3"), {80.f, 185.f + d}, {28.f, kOrange});
    screenkit::label(plate, std::to_string(slot->currentPrice), {170.f, 185.f + d}, {28.f, kOrange, screenkit::kLeft});
    screenkit::picture(plate, "ui/moneyicon/moneyicon_1.png", {140.f, 235.f + d});
    screenkit::picture(plate, "ui/moneyicon/moneyicon_1.png", {140.f, 185.f + d});
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    screenkit::label(plate, texts::get("ActBlackMark_4"), {yinni ? 335.f : 345.f, 240.f + d}, {28.f, kWhite});
    screenkit::label(plate, texts::format("ActBlackMark_5", {boughtToday(index)}), {405.f, 240.f + d},
                     {28.f, kGreen, screenkit::kLeft});
    // The tag carries the slot index to menuCallBack: slot 2 has button 502.
    screenkit::textButton(plate, texts::get("GangShopItem_5"), {370.f, 190.f + d}, kBuyTagBase + index, this,
                          &ActiveBlackMarketLayer::menuCallBack, kButtonPriority);
}

void ActiveBlackMarketLayer::drawStrikeLines() {
    strike_->clear();
    strikeLines_ = 0;
    if (!platesDrawn_)
        return;
    for (int i = 0; i < slotCount(); ++i) {
        engine::Node* plate = childByTag(kPlateTagBase + i);
        engine::Node* full = plate ? plate->childByTag(kFullPriceTag) : nullptr;
        if (!full)
            continue;
        // Must stay equal to the y of the full-price label in itemPlate, 235 + d; a label 60 wide
        // is struck from x 170 to 235.
        const float y = 235.f + kRowOffset * float(i);
        strike_->drawLine({170.f, y}, {175.f + full->contentSize().width, y}, 1.f, engine::Color4F(1.f, 1.f, 1.f, 1.f));
        ++strikeLines_;
    }
}

void ActiveBlackMarketLayer::menuCallBack(engine::MenuItem* sender) {
    const int tag = sender ? sender->tag() : -1;
    // A null sender gives -1 - 500 = -501, which is no slot, so it ends at the check below.
    const BlackMarketObject* slot = slotAt(tag - kBuyTagBase);
    if (!slot || buyGuard_.pending())
        return;
    XYesNoTipDialog* dialog =
        XYesNoTipDialog::createYesNoDialog(texts::format("appDefine_1", {slot->currentPrice}), this,
                                           YesNoDialog::action(&ActiveBlackMarketLayer::yesNoDialogClicked), kDialogKind);
    if (dialog) {
        // The dialog takes over the button's tag, so the same subtraction finds the slot once the
        // player answers.
        dialog->setTag(tag);
        dialog->show();
    }
}

void ActiveBlackMarketLayer::yesNoDialogClicked(engine::Node* sender) {
    const int tag = sender ? sender->tag() : -1;
    const BlackMarketObject* slot = slotAt(tag - kBuyTagBase);
    // Checked again because the slots or the pending state can have changed while the dialog was
    // open.
    if (!slot || buyGuard_.pending())
        return;
    game::GVIP::Msg_320_4 request;
    // The request counts slots from 1 while slotAt counts from 0: tag 502 is slot 2 here and index
    // 3 in the message.
    request.set_index(tag - (kBuyTagBase - 1));
    request.set_itemid(slot->id);
    buyGuard_.send(request, Loading::Quick);
}
