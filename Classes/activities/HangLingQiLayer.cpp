/*
 * Draws the seats of one kind as a scrolling table and lets the player leave the own seat or take
 * another. On entry it asks the server for the seats; onSeats fills seatList_, update reloads the
 * table, and the table calls back into the data source methods for its cells. A button press
 * leads, straight or through a dialog, to a request, with the row carried in the button and dialog
 * tags. The outcome of a seat fight waits in lastResult_ until the fight's end is notified.
 */
#include "activities/HangLingQiLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "hang.pb.h"
#include "net/SocketHelper.h"
#include "object.pb.h"
#include "records/LingQiObject.h"
#include "records/RoleHangObject.h"
#include "scene.pb.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

#include <string>

namespace {

using engine::Point;

constexpr const char* kFightEndNotification = "FightEndNotification";
constexpr float kCellHeight = 80.f;
constexpr float kViewHeight = 480.f;

void tip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get(key));
}

} // namespace

HangLingQiLayer* HangLingQiLayer::create(int kind) {
    return screenkit::create<HangLingQiLayer>(kind);
}

HangLingQiLayer::~HangLingQiLayer() {
    seatList_.removeAllObjects(true);
}

bool HangLingQiLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    setPosition(screenkit::visibleCentre());
    seatKind_ = kind;
    selectedRow_ = -1;
    firstLoad_ = true;
    lastResult_ = -1;
    tableNode_ = SliderTableViewNode::create(this, engine::Size(1000.f, kViewHeight), kButtonPriority, 0, nullptr,
                                             kSliderTableViewDirectionVertical);
    if (tableNode_) {
        tableNode_->setPosition(-500.f, -270.f);
        tableNode_->setSliderOffset(Point(-16.f, 0.f));
        addChild(tableNode_, 1);
    }
    OnUIDeal();
    replies_.on(220, 6, this, &HangLingQiLayer::onSeats);
    replies_.on(220, 7, this, &HangLingQiLayer::onLeft);
    replies_.on(220, 8, this, &HangLingQiLayer::onTaken);
    replies_.on(70, 8, this, &HangLingQiLayer::onFightReport);
    return true;
}

void HangLingQiLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_bottom_bg.png", Point(0.f, 0.f));
    screenkit::sprite(this, "com_title_bg_long.png", Point(0.f, 240.f));
    // Each title sits over a cell column. Cells measure x from the table's left edge at -500, so
    // the seat number at 120 lies under the title at -380 and the button at 850 under the one at
    // 350; move both together.
    const struct {
        const char* text;
        float x;
    } titles[] = {{"序,号", -380.f}, {"名,称", -210.f}, {"战,力", -20.f}, {"帮,会", 150.f}, {"操,作", 350.f}};
    for (const auto& title : titles)
        helper->addTextSpriteBannerTitle(this, title.text, Point(title.x, 240.f), 1.f, 0, 2);
}

void HangLingQiLayer::onEnter() {
    engine::Layer::onEnter();
    // Entered before the request below goes out, so the handlers are in place when the seat list
    // arrives.
    replies_.enter();
    engine::NotificationCenter::shared().addObserver(this, kFightEndNotification, [this](engine::RefCounted* object) {
        // A null or non-integer object becomes -1, which is not kSeatBattle, so
        // updateViewWhenEndFight ignores it.
        auto* type = dynamic_cast<engine::IntegerValue*>(object);
        updateViewWhenEndFight(type ? type->intValue() : -1);
    });
    SocketHelper::sharedSocketHelper()->sendMessage(220, 6, Loading::Long);
}

void HangLingQiLayer::onExit() {
    replies_.exit();
    // The observer's lambda holds a bare this, so it must be gone before the layer is destroyed.
    engine::NotificationCenter::shared().removeObserver(this, kFightEndNotification);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

// Returns null for a row outside the list. Rows come from button and dialog tags that can outlast
// a refill of the list, so callers check the result.
LingQiObject* HangLingQiLayer::seatAt(int row) const {
    if (row < 0 || row >= seatList_.count())
        return nullptr;
    return dynamic_cast<LingQiObject*>(seatList_.objectAtIndex(row));
}

void HangLingQiLayer::update() {
    if (!tableNode_)
        return;
    engine::TableView* table = tableNode_->getTableView();
    const int seats = seatList_.count();
    if (firstLoad_) {
        firstLoad_ = false;
        table->reloadData();
        // Puts row 0 at the top of the view: with 10 seats the offset is 480 - 800 = -320, with 4
        // seats 480 - 320 = 160.
        table->setContentOffset(Point(0.f, kViewHeight - seats * kCellHeight));
    } else {
        // Later loads keep the player's place: the offset is read before the reload and clamped
        // after it, as the row count may have changed.
        const Point offset = table->contentOffset();
        table->reloadData();
        table->setContentOffset(table->clampedOffset(offset));
    }
    table->setReceivesTouches(seats > 0);
    tableNode_->setSliderVisiable(seats > 0);
}

void HangLingQiLayer::onSeats(const game::GHang::Msg_220_6_& reply) {
    seatList_.removeAllObjects(true);
    // One reply carries the lists of the three kinds; a kind other than 1 or 2 takes the green
    // list.
    const auto& list = seatKind_ == 1 ? reply.purplelist() : seatKind_ == 2 ? reply.bluelist() : reply.greenlist();
    for (const game::MLingQiObj& seat : list)
        seatList_.addObject(new LingQiObject(seat));
    update();
}

void HangLingQiLayer::onLeft(const game::GHang::Msg_220_7_& reply) {
    // The reply names no seat: it replaces the one the player acted on, when that is still a row.
    if (selectedRow_ < 0 || selectedRow_ >= seatList_.count()) {
        engine::log("HangLingQiLayer: no seat at row %d for the seat left", selectedRow_);
        return;
    }
    seatList_.replaceObjectAtIndex(selectedRow_, new LingQiObject(reply.updatedlingqiobj()), true);
    update();
}

// Only stores the outcome, since the tip waits for the fight's end: result 1 becomes 1, result 2
// becomes 0, and another value leaves the previous outcome in place.
void HangLingQiLayer::onTaken(const game::GHang::Msg_220_8_& reply) {
    if (reply.result() == 1)
        lastResult_ = 1;
    else if (reply.result() == 2)
        lastResult_ = 0;
}

void HangLingQiLayer::onFightReport(const ResponseData& response) {
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

void HangLingQiLayer::updateViewWhenEndFight(int battleType) {
    if (battleType != kSeatBattle)
        return;
    tip(lastResult_ == 0 ? "HangLingQi_2" : "HangLingQi_1");
}

engine::Size HangLingQiLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(1000.f, kCellHeight);
}

unsigned HangLingQiLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(seatList_.count());
}

engine::TableCell* HangLingQiLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    const int row = static_cast<int>(index);
    LingQiObject* seat = seatAt(row);
    if (!seat)
        return cell;
    screenkit::sprite(cell, "com_line_short2.png", Point(500.f, 40.f), 0, 2.f);
    screenkit::label(cell, std::to_string(row + 1), Point(120.f, 40.f));
    // A rid of 0 leaves name, strength and guild blank; the seat number and a possible button are
    // still drawn.
    if (seat->rid != 0) {
        const engine::Color3 colour = seat->indexState == LingQiObject::kOwnSeat ? engine::Color3(255, 255, 0)
                                                                                 : engine::Color3(0, 255, 0);
        screenkit::label(cell, seat->roleName, Point(290.f, 40.f), {28.f, colour});
        screenkit::label(cell, std::to_string(seat->strength), Point(480.f, 40.f));
        screenkit::label(cell, seat->gangName.empty() ? std::string(texts::get("HangLingQi_3")) : seat->gangName,
                         Point(650.f, 40.f));
    }
    const char* action = seat->indexState == LingQiObject::kOwnSeat       ? "HangLingQi_4"
                         : seat->indexState == LingQiObject::kTakeableSeat ? "HangLingQi_5"
                                                                           : nullptr;
    // A seat in neither state gets no button. The tag gives the row back to menuCallBack: row 3
    // has tag 103.
    if (action)
        GameHelper::sharedGameHelper()->AddTextMenu(texts::get(action), kButtonPriority, cell, this,
                                                    GameHelper::menuHandler(&HangLingQiLayer::menuCallBack), 850, 50,
                                                    kButtonTag + row, 0);
    return cell;
}

// Looks the seat up again because the list may have been refilled while a dialog was open. The
// index sent counts from 1, so row 0 goes out as 1, with the rid the row holds now.
void HangLingQiLayer::sendTake(int row) {
    LingQiObject* seat = seatAt(row);
    if (!seat)
        return;
    game::GHang::Msg_220_8 request;
    request.set_type(seatKind_);
    request.set_index(row + 1);
    request.set_rid(seat->rid);
    SocketHelper::sharedSocketHelper()->sendMessage(220, 8, request, Loading::Quick);
}

void HangLingQiLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    selectedRow_ = sender->tag() - kButtonTag;
    LingQiObject* seat = seatAt(selectedRow_);
    if (!seat)
        return;
    if (seat->indexState == LingQiObject::kOwnSeat) {
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::get("HangLingQi_6"), this,
                                                                 YesNoDialog::action(&HangLingQiLayer::yesNoDialogClicked))) {
            dialog->setTag(kLeaveDialogTag);
            dialog->show();
        }
        return;
    }
    if (seat->indexState != LingQiObject::kTakeableSeat)
        return;
    // Without a seat of one's own (lqType 0) the request goes out at once; otherwise the player is
    // asked first and yesNoDialogClicked sends it.
    if (screenkit::store()->roleHangObject->lqType == 0) {
        sendTake(selectedRow_);
        return;
    }
    if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::get("HangLingQi_7"), this,
                                                             YesNoDialog::action(&HangLingQiLayer::yesNoDialogClicked))) {
        // The tag carries both the question and the row: row 7 gives 507. Take tags must stay
        // below kLeaveDialogTag, so they cover rows 0 to 99.
        dialog->setTag(kTakeDialogTag + selectedRow_);
        dialog->show();
    }
}

// Both dialogs report here and are told apart by tag. A take uses the row in the tag and not
// selectedRow_, so it stays with the row that was asked about.
void HangLingQiLayer::yesNoDialogClicked(engine::Node* dialog) {
    if (!dialog)
        return;
    const int tag = dialog->tag();
    if (tag == kLeaveDialogTag) {
        SocketHelper::sharedSocketHelper()->sendMessage(220, 7, Loading::Quick);
        return;
    }
    if (tag >= kTakeDialogTag && tag < kLeaveDialogTag)
        sendTake(tag - kTakeDialogTag);
}
