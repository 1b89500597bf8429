/*
 * Joins two sources by share id: design rows give a target's picture, text and reward item, and
 * the records in the game state give its current state. Picking a cell in the page list drops the
 * open page and creates another, which fixes its list of ids in init and registers for the 450
 * messages. A claim leaves from the target's button; the answer is copied into the shared record
 * first, and the button is then redrawn from that record. Messages reach a page between its
 * onEnter and onExit.
 */
#include "activities/PersonShareMainLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/ShareTaskObject.h"
#include "share.pb.h"
#include "ui/GameHelper.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

namespace {

using screenkit::store;

// Loaded in init and released in onExit, so both calls have to name the same sheet.
constexpr const char* kSheet = "share";

// The game state's record of a share target; null when the server has not sent it.
ShareTaskObject* recordOf(int shareId) {
    // The result points into the game state's list, so callers look it up for each use instead of
    // keeping it.
    XDataArray* list = store()->taskShareGlobalArray;
    const int index = recordlists::indexOf(list, &ShareTaskObject::shareId, shareId);
    return index >= 0 ? recordlists::at<ShareTaskObject>(list, index) : nullptr;
}

// The design row with this id in column a; both callers skip the target when there is none.
XDataDictionary* rowOf(int shareId) {
    return design::findRow(design::config()->shareArray, "a", shareId);
}

} // namespace

// ---- a page -------------------------------------------------------------------------------------

PersonTargetShareLayer* PersonTargetShareLayer::create(int pageKind, int levelGroup) {
    auto* made = new (std::nothrow) PersonTargetShareLayer();
    // A page whose init fails is deleted here, so the caller gets either an autoreleased page or
    // null.
    if (made && made->init(pageKind, levelGroup)) {
        made->autorelease();
        return made;
    }
    delete made;
    return nullptr;
}

PersonTargetShareLayer::~PersonTargetShareLayer() = default;

bool PersonTargetShareLayer::init(int pageKind, int levelGroup) {
    if (!engine::Layer::init())
        return false;
    pageKind_ = pageKind;
    levelGroup_ = levelGroup;
    // A row joins the page when column d equals the level group, column e equals the page kind and
    // a record for its id exists. Table order becomes screen order, and the position in targets_
    // is the number behind each line and button tag.
    for (XDataDictionary* row : design::rows(design::config()->shareArray)) {
        if (design::cellInt(row, "d") != levelGroup || design::cellInt(row, "e") != pageKind)
            continue;
        const int id = design::cellInt(row, "a");
        if (recordOf(id))
            targets_.push_back(id);
    }
    // openSharePage sets this to 0, 0 afterwards, because the page then hangs under a screen that
    // is itself centred.
    setPosition(screenkit::visibleCentre());
    // The drawing walks targets_, so the list has to be complete by now.
    onLoadResource();
    replies_.on(450, 3, this, &PersonTargetShareLayer::onClaimed)
        .whenRefused("PersonTargetShareLayer: the claim was refused, nothing changes");
    replies_.on(450, 1, this, &PersonTargetShareLayer::onShared);
    replies_.on(450, 4, this, &PersonTargetShareLayer::onList);
    return true;
}

void PersonTargetShareLayer::onLoadResource() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const screenkit::LabelStyle left{24.f, {255, 255, 255}, screenkit::kLeft};
    // Lines are 133 apart: index 0 stands at y 175, index 1 at 42, index 2 at -91. A target
    // without a design row is skipped but keeps its index, so its place stays empty.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        XDataDictionary* row = rowOf(targets_[i]);
        if (!row)
            continue;
        const float y = lineY(int(i));
        screenkit::sprite(this, "share_item_bg.png", engine::Point(192.f, y + 20.f));
        screenkit::sprite(this, "share_" + design::cellText(row, "f") + ".jpg", engine::Point(-30.f, y + 25.f), 1);
        screenkit::label(this, texts::format("PersonTargetShareLayer_1", {design::cellText(row, "b")}),
                         engine::Point(40.f, y + 50.f), left, 1);
        const int item = design::cellInt(row, "i");
        // The reward line is left out when the item is not in the item table.
        if (design::findRow(design::config()->itemArray, "a", item))
            screenkit::label(this, texts::format("PersonTargetShareLayer_2", {helper->getItemNameById(item)}),
                             engine::Point(40.f, y), left, 1);
        updateSingleButtonStatus(int(i));
    }
}

void PersonTargetShareLayer::updateSingleButtonStatus(int index) {
    if (index < 0 || index >= int(targets_.size()))
        return;
    const int tag = kButtonTagBase + index;
    // The button and the finish mark share this tag, so whatever the previous state left behind
    // goes before the new control is added.
    while (childByTag(tag))
        removeChildByTag(tag);
    const ShareTaskObject* target = recordOf(targets_[std::size_t(index)]);
    if (!target || !rowOf(target->shareId))
        return;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Cut to a whole number: 170, 37 and -96 for the first three lines. The finish mark in state 3
    // sits 25 higher than a button would.
    const int y = int(170.f - 133.f * float(index));
    const GameHelper::MenuHandler handler = GameHelper::menuHandler(&PersonTargetShareLayer::menuCallBack);
    switch (target->shareState) {
    case 0:
    case 1:
        // States 0 and 1 show the same button, but it can be pressed in state 1 alone.
        if (engine::MenuItem* button = helper->AddTextMenu(texts::get("PersonTargetShareLayer_5"), 28, this, this,
                                                           handler, 380, y, tag, tag, 2))
            button->setEnabled(target->shareState == 1);
        break;
    case 2:
        helper->AddTextMenu(texts::get("PersonTargetShareLayer_6"), 28, this, this, handler, 380, y, tag, tag, 2);
        break;
    case 3:
        if (engine::Sprite* done = screenkit::sprite(this, "com_finish.png", engine::Point(380.f, 195.f - 133.f * float(index)), 2))
            done->setTag(tag);
        break;
    default:
        break;
    }
}

void PersonTargetShareLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Undoes the tag given in updateSingleButtonStatus: tag 102 is index 2.
    const int index = sender->tag() - kButtonTagBase;
    if (index < 0 || index >= int(targets_.size()))
        return;
    // The state is read at the moment of the touch, so a button drawn earlier does not claim a
    // target that has since left state 2.
    const ShareTaskObject* target = recordOf(targets_[std::size_t(index)]);
    // State 1 (available, not shared yet): the share itself is made outside this screen.
    if (!target || target->shareState != 2)
        return;
    engine::log("领取奖励");
    game::GShare::Msg_450_3 request;
    request.set_shareid(target->shareId);
    SocketHelper::sharedSocketHelper()->sendMessage(450, 3, request, Loading::Quick);
}

void PersonTargetShareLayer::apply(const game::MShareData& share) {
    const ShareTaskObject fresh(share);
    // An existing record is overwritten in place; a share without a record is not added.
    if (ShareTaskObject* record = recordOf(fresh.shareId))
        record->copyFrom(&fresh);
    // The redraw reads the record, so it has to follow the copy. A share that belongs to another
    // page changes its record but draws nothing here.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i] == fresh.shareId) {
            updateSingleButtonStatus(int(i));
            break;
        }
}

void PersonTargetShareLayer::onClaimed(const game::GShare::Msg_450_3_& reply) {
    apply(reply.share());
}

void PersonTargetShareLayer::onShared(const game::GShare::Msg_450_1_& push) {
    apply(push.share());
}

void PersonTargetShareLayer::onList(const game::GShare::Msg_450_4_&) {
    // The message body is not read: each button is redrawn from the records as they stand, for the
    // ids chosen in init.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        updateSingleButtonStatus(int(i));
}

void PersonTargetShareLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonTargetShareLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// ---- the screen ---------------------------------------------------------------------------------

PersonShareMainLayer::~PersonShareMainLayer() = default;

bool PersonShareMainLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // Page 0 takes the text PersonShareMainLayer_1, page 5 takes PersonShareMainLayer_6.
    for (int i = 0; i < kPages; ++i)
        pageNames_[i] = texts::get(("PersonShareMainLayer_" + std::to_string(i + 1)).c_str());
    // The selection and the page names are set before onLoadResource, since the table's cells are
    // built from them.
    selectedPage_ = 0;
    setPosition(screenkit::visibleCentre());
    onLoadResource();
    return true;
}

void PersonShareMainLayer::onLoadResource() {
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "分,享,有,礼", engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::sprite(this, "share_bg.png", engine::Point(0.f, 0.f), 0, 2.f);
    pageList_ = SliderTableViewNode::create(this, engine::Size(315.f, 500.f), 48, 0, this,
                                            kSliderTableViewDirectionVertical);
    if (pageList_) {
        if (engine::TableView* table = pageList_->getTableView())
            table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
        pageList_->setPosition(-442.f, -252.f);
        pageList_->setSliderOffset(engine::Point(22.f, 0.f));
        addChild(pageList_, 2);
    }
    openSharePage(selectedPage_);
}

void PersonShareMainLayer::openSharePage(int page) {
    const bool first = page == 0;
    // Page 0 is kind 1 with group 0; the others are kind 0 with groups 30 for page 1 up to 70 for
    // page 5. The page is added under kPageTag without removing an earlier one, which is the
    // caller's part.
    PersonTargetShareLayer* shown = PersonTargetShareLayer::create(first ? 1 : 0, first ? 0 : 10 * page + 20);
    if (!shown)
        return;
    shown->setPosition(0.f, 0.f);
    addChild(shown, 1, kPageTag);
}

PersonTargetShareLayer* PersonShareMainLayer::page() const {
    // Null when no page is open under the tag.
    return dynamic_cast<PersonTargetShareLayer*>(childByTag(kPageTag));
}

engine::Size PersonShareMainLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(315.f, 83.f);
}

unsigned PersonShareMainLayer::numberOfCellsInTableView(engine::TableView*) {
    return kPages;
}

engine::TableCell* PersonShareMainLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell still carries the pictures and name of the row it showed before.
    cell->removeAllChildren(true);
    screenkit::sprite(cell, "share_btn_huodong_n.png", engine::Point(158.f, 42.f));
    if (int(index) == selectedPage_)
        screenkit::sprite(cell, "share_btn_huodong_s.png", engine::Point(158.f, 42.f), 1);
    if (index < unsigned(kPages))
        GameHelper::sharedGameHelper()->addBMLabel(cell, pageNames_[index].c_str(), engine::Point(157.f, 42.f), 1.f, 0,
                                                   2);
    return cell;
}

void PersonShareMainLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!table || !cell || cell->index() >= unsigned(kPages))
        return;
    selectedPage_ = int(cell->index());
    // The old page has to go first, because both pages use the same tag.
    removeChildByTag(kPageTag);
    openSharePage(selectedPage_);
    // Read before reloadData, which rebuilds the cells so that the selected picture moves to the
    // touched row. A list that stood at 0 or above is then put back to 0; a lower one keeps what
    // the reload gives it.
    const float before = table->contentOffset().y;
    table->reloadData();
    if (before >= 0.f)
        table->setContentOffset(engine::Point(table->contentOffset().x, 0.f));
}

void PersonShareMainLayer::onEnter() {
    engine::Layer::onEnter();
}

void PersonShareMainLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}
