/*
 * Runs the bag page: worn pieces in the left half, the bag grid of PackRightLayer in the right
 * half, and one drag layer over both. Touches and drops arrive with a cell index, where indices
 * from pack::kWornBase up mean worn slots and lower ones mean bag cells. They are turned into
 * requests, and the replies bring the shared store's records and the drawing up to date. A drop
 * that sends a request stays undecided until its reply, when settleDrop removes the dragged icon
 * or puts it back.
 */
#include "character/PackLayer.h"

#include "ui/AnimationHelper.h"
#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "bag.pb.h"
#include "records/EquipAttrObject.h"
#include "character/PackRightLayer.h"
#include "character/PackSupport.h"
#include "character/ShowPropScrollViewLayer.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "equip.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "role.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/ScreenKit.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

namespace {

constexpr int kUnknownIcon = 90100;
// Compared for equality in updateEquipView: a piece at exactly this level without a breakthrough
// gets the extra badge.
constexpr int kMaxStrengthLevel = 10;

// Given to the drag layer in the page's own coordinates, whose origin init puts at the centre of
// the visible screen.
const engine::Rect kGridArea(0.f, -210.f, 470.f, 480.f);

GlobalDataHelper* store() {
    return screenkit::store();
}

BagObject* worn(int k) {
    return recordlists::at<BagObject>(store()->equipDataArray, k);
}

// The same name serves twice: bare it is the sheet to load, and with ".png" it is the frame inside
// it. Job 2 and sex 1 give "big_role_2_1".
std::string sheetName(int job, int sex) {
    return "big_role_" + std::to_string(job) + "_" + std::to_string(sex);
}

// Null when the scene manager's function layer is missing or of another type, so callers test it
// first.
FunctionLayer* functionBar() {
    return dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
}

// The worn list always has ten slots; missing ones are empty records.
void padWornList() {
    XDataArray* list = store()->equipDataArray;
    // A list that is long enough stays as it is; one with seven records gets three empty ones.
    // worn(k) can then find a record for every slot.
    while (list->count() < pack::kWornSlots)
        list->addObject(new BagObject());
}

} // namespace

// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class to link.
constexpr int PackLayer::kSlotTypes[10];

PackLayer::~PackLayer() {
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateStrength);
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateName);
    // Cuts the drag layer's pointer back to this page, so that a drag layer which outlives the
    // page has no dead delegate to call.
    if (drag_)
        drag_->delegate = nullptr;
}

// Slots 0 to 3 form the outer column and 4 to 7 the inner one, both from top to bottom; 8 and 9
// fill the gap between them in the lowest row. Slot 5 lies at (-74, 12) and slot 9 at (-184,
// -204).
engine::Point PackLayer::slotPlace(int k) {
    static const float kRows[] = {120.f, 12.f, -96.f, -204.f};
    if (k < 4)
        return engine::Point(-404.f, kRows[k]);
    if (k < 8)
        return engine::Point(-74.f, kRows[k - 4]);
    return engine::Point(k == 8 ? -294.f : -184.f, -204.f);
}

bool PackLayer::init() {
    if (!engine::Layer::init())
        return false;
    const RoleObject* role = store()->mainRoleObject;
    loadFigureSheet(role->job, role->sex);
    setPosition(screenkit::visibleCentre());
    marker_ = pack::addSprite(this, "item_selected.png", 0.f, 0.f, 5);
    if (marker_)
        marker_->setVisible(false);
    right_ = PackRightLayer::create(0);
    if (!right_)
        return false;
    addChild(right_, -1);
    // The array has to exist before updateEquipView fills it, and the drag layer is built last
    // because it takes this array together with the right half's container and item array.
    left_.reset(engine::ObjectArray::create());
    drawHeader();
    updateEquipView();
    drag_.reset(DragViewLayer::create(this, left_.get(), right_->container(), right_->itemArray(), kGridArea));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), kDragZ);

    replies_.on(80, 1, this, &PackLayer::onBagList).whenRefused("PackLayer: the bag list was refused");
    replies_.on(40, 1, this, &PackLayer::onWornList)
        .parseLog("parse game::GBag::Msg_80_1_ error")
        .whenRefused("PackLayer: the worn list was refused");
    // Moving, wearing and taking off also want the refused replies, since a dropped icon may be
    // waiting for the answer and has to be put back. Wearing and taking off share one handler
    // because both end in the same redraw.
    replies_.on(80, 2, this, &PackLayer::onMove).alsoRefused();
    replies_.on(40, 2, this, &PackLayer::onWear).alsoRefused();
    replies_.on(40, 3, this, &PackLayer::onWear).alsoRefused();
    replies_.on(80, 3, this, &PackLayer::onSale).whenRefused("PackLayer: the sale was refused");
    replies_.on(80, 4, this, &PackLayer::onOpenCells);
    replies_.on(80, 5, this, &PackLayer::onTidy).whenRefused("PackLayer: the tidy was refused");
    replies_.on(80, 8, this, &PackLayer::onUse);
    replies_.on(20, 15, this, &PackLayer::onRole).parseLog("pares %s error");
    return true;
}

void PackLayer::loadFigureSheet(int job, int sex) {
    const std::string name = sheetName(job, sex);
    // The sheet already held is not loaded a second time, so a role push without a change of look
    // costs nothing here.
    if (name == sheet_)
        return;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(name.c_str());
    // The release works on the name still in sheet_, so the new name may be stored only after it.
    // Storing it earlier would release the sheet that was just added.
    releaseFigureSheet();
    sheet_ = name;
}

void PackLayer::releaseFigureSheet() {
    if (!sheet_.empty())
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet_.c_str());
    sheet_.clear();
}

void PackLayer::drawHeader() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const RoleObject* role = store()->mainRoleObject;
    pack::addSprite(this, "com_left_bg.png", -238.f, 0.f, -1);
    pack::addSprite(this, "com_pack_bg_left.png", -238.f, 0.f, -1);
    pack::addSprite(this, ("mui_job_" + std::to_string(role->job) + ".png").c_str(), -425.f, 235.f);

    nameLabel_ = engine::SystemFontLabel::create(role->name, screenkit::kDefaultFont, 28.f);
    nameLabel_->setAnchorPoint({0.f, 0.5f});
    nameLabel_->setPosition(-390.f, 235.f);
    static const engine::Color3 kJobColours[] = {{200, 50, 50}, {51, 204, 255}, {4, 255, 0}};
    // The colours cover jobs 1 to 3; for another job the label keeps its default colour instead of
    // reading outside the table.
    if (role->job >= 1 && role->job <= 3)
        nameLabel_->setColor(kJobColours[role->job - 1]);
    addChild(nameLabel_);

    pack::addSprite(this, "mui_zhan_bg.png", -110.f, 235.f);
    if (auto* strength = engine::CharMapLabel::create(std::to_string(store()->strengthValue), "fonts/zl_num_small.png",
                                                      20, 26, '0')) {
        strength->setAnchorPoint({0.f, 0.5f});
        strength->setPosition(-170.f, 235.f);
        addChild(strength, 1, kStrengthTag);
    }
    helper->addBMLabel(this, texts::get("1120_8"), {-415.f, 190.f}, 0.8f);
    auto* level = engine::SystemFontLabel::create("Lv" + std::to_string(role->level), screenkit::kDefaultFont, 24.f);
    level->setPosition(-330.f, 190.f);
    addChild(level);
    helper->addBMLabel(this, texts::get("1120_9"), {-180.f, 190.f}, 0.8f);
    // The job names start at key 1120_4, so job 1 reads 1120_4 and job 4 reads 1120_7. A job
    // outside 1 to 4 shows an empty text.
    const std::string jobKey = "1120_" + std::to_string(role->job + 3);
    auto* job = engine::SystemFontLabel::create(role->job >= 1 && role->job <= 4 ? texts::get(jobKey.c_str()) : "",
                                                screenkit::kDefaultFont, 24.f);
    job->setPosition(-90.f, 190.f);
    addChild(job);
    const std::string figure = sheetName(role->job, role->sex) + ".png";
    if (engine::Sprite* body = pack::addSprite(this, figure.c_str(), -240.f, 10.f, -1, kFigureTag))
        body->setScale(0.6f);
}

// Draws all worn slots anew from the store. The array is emptied and refilled rather than
// replaced, because the drag layer was given this very array in init. The old nodes are found by
// tag, one base for each kind plus the slot number, so everything added here to the page for a
// slot needs a tag of its own from one of these bases.
void PackLayer::updateEquipView() {
    left_->clear();
    for (int k = 0; k < pack::kWornSlots; ++k)
        for (int base : {kSlotTagBase, kSilhouetteTagBase, kWornIconTagBase, kEffectTagBase})
            if (engine::Node* old = childByTag(base + k))
                old->removeFromParent(true);
    AnimationHelper* animations = AnimationHelper::sharedAnimationHelper();
    for (int k = 0; k < pack::kWornSlots; ++k) {
        const engine::Point place = slotPlace(k);
        DragDropSprite* cell = DragDropSprite::create("ui/pack/box_bg.png", kDragDropEmptySlot);
        if (!cell)
            continue;
        // The slot and the icon on it carry the same index, so a touch leads to the same record
        // whichever of the two it reports.
        cell->setIndex(pack::kWornBase + k);
        cell->setPosition(place);
        addChild(cell, 1, kSlotTagBase + k);
        left_->add(cell);
        const std::string outline = "box_bg_equip" + std::to_string(kSlotTypes[k]) + ".png";
        engine::Sprite* silhouette =
            pack::addSprite(this, outline.c_str(), place.x, place.y, 1, kSilhouetteTagBase + k);
        BagObject* record = worn(k);
        if (!record || record->sysId == 0)
            continue;
        if (silhouette)
            silhouette->setVisible(false);
        // Slots are created as empty ones and change their role only once a worn record is found,
        // before the icon is made.
        cell->setRole(kDragDropSlot);
        DragDropSprite* icon = pack::itemSprite(*record, pack::lookOf(record->sysId, kUnknownIcon), false);
        if (!icon)
            continue;
        icon->setIndex(pack::kWornBase + k);
        icon->setPosition(place);
        addChild(icon, 2, kWornIconTagBase + k);
        left_->add(icon);
        if (engine::Sprite* glow = animations->addEquipEffect(record, this, place, 10))
            glow->setTag(kEffectTagBase + k);
        auto* level =
            engine::SystemFontLabel::create("+" + std::to_string(record->eaObject->strengthLevel), screenkit::kDefaultFont, 24.f);
        level->setPosition(70.f, 10.f);
        icon->addChild(level, 5);
        if (record->eaObject->strengthLevel == kMaxStrengthLevel && record->eaObject->breakthroughLevel == 0)
            pack::addSprite(icon, "com_icon_ketupo.png", 70.f, 70.f, 5);
    }
}

// Fetches what the store still lacks, one list at a time. With the bag present, the grid is filled
// and the worn list is drawn or requested. Without it, the bag is requested first and onBagList
// goes on to ask for the worn list if that is missing too.
void PackLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (store()->isGetBagData) {
        right_->loadScrollLayerData(1);
        if (store()->isGetEquipData)
            updateEquipView();
        else
            socket->sendMessage(40, 1, Loading::Long);
    } else {
        socket->sendMessage(80, 1, Loading::Long);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::shared();
    // Both callbacks capture this page, so they must be removed before it goes; onExit does so,
    // and the destructor does it again.
    centre.addObserver(this, pack::kUpdateStrength, [this](engine::RefCounted*) { updatePackLayerStrengthValue(); });
    centre.addObserver(this, pack::kUpdateName, [this](engine::RefCounted*) { updateName(); });
}

// The guide step waits until the transition has ended. Its callback receives a plain node and
// casts it back, so nothing happens if the node is not this page.
void PackLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!pack::guideStepReady(kGuideStep))
        return;
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* bag = dynamic_cast<PackLayer*>(page))
            bag->tutorialShowFinish();
    });
}

void PackLayer::onExit() {
    replies_.exit();
    // This also clears sheet_, so a later loadFigureSheet loads even the same look again.
    releaseFigureSheet();
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateStrength);
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateName);
    engine::Layer::onExit();
}

void PackLayer::tutorialShowFinish() {
    // Remembered until a double touch sends a wear request, which hides the hint again.
    guide_ = true;
    right_->showTutorialNode(true);
}

void PackLayer::updatePackLayerStrengthValue() {
    if (auto* number = dynamic_cast<engine::CharMapLabel*>(childByTag(kStrengthTag)))
        number->setString(std::to_string(store()->strengthValue));
}

void PackLayer::updateName() {
    if (nameLabel_)
        nameLabel_->setString(store()->mainRoleObject->name);
}

void PackLayer::openTip(BagObject* record, bool onRight) {
    if (!record)
        return;
    // The old tip goes first, so that at most one child carries kTipTag and lookups by that tag
    // find the tip on screen.
    if (engine::Node* open = childByTag(kTipTag))
        open->removeFromParent(true);
    const int kind = pack::isEquipment(record->sysId) ? 2 : 1;
    ShowPropScrollViewLayer* page = ShowPropScrollViewLayer::createWithButton(1, record, kind);
    BaseTipLayer* frame = BaseTipLayer::create(pack::kTipPriority, onRight ? kBaseTipRight : kBaseTipLeft, true);
    if (!page || !frame)
        return;
    frame->addSubLayer(page);
    addChild(frame, kTipZ, kTipTag);
}

void PackLayer::SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    // The icon is preferred to the slot below it; an empty cell has just the slot.
    DragDropSprite* touched = item ? item : slot;
    if (!touched)
        return;
    const int n = touched->index();
    originNumber_ = n;
    engine::log("SimpleTouchEvent idx = %d", n);
    if (n >= pack::kWornBase) {
        const int k = n - pack::kWornBase;
        if (marker_) {
            marker_->setVisible(true);
            marker_->setPosition(slotPlace(k));
        }
        // The tip of a worn piece opens on the other side from that of a bag item, as the flag
        // passed here and below shows.
        openTip(worn(k), true);
        return;
    }
    right_->setSelectedSpPosition(n);
    openTip(right_->displayedRecord(n), false);
}

// Takes off a worn piece or puts on one from the bag. Nothing is redrawn here: onWear does that
// when the reply comes.
void PackLayer::DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    DragDropSprite* touched = item ? item : slot;
    if (!touched)
        return;
    const int n = touched->index();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (n >= pack::kWornBase) {
        const BagObject* record = worn(n - pack::kWornBase);
        if (!record || record->sysId < 1)
            return;
        // No bag cell is named in this request, unlike the one DragReleaseEvent sends for a piece
        // dropped on the grid.
        game::GEquip::Msg_40_3 request;
        request.set_bodyindex(n - 999);
        socket->sendMessage(40, 3, request, Loading::Quick);
        return;
    }
    const BagObject* record = right_->displayedRecord(n);
    if (!record || !pack::isEquipment(record->sysId)) {
        drag_->setChangeBoxs(DragViewLayer::kPutBack);
        return;
    }
    game::GEquip::Msg_40_2 request;
    // The record's own grid index is sent rather than n, because n counts the displayed cells and
    // a filter may show fewer than the bag has.
    request.set_gridindex(record->gridIndex);
    socket->sendMessage(40, 2, request, Loading::Quick);
    // The guide ends as soon as the wear request is sent, without waiting for the reply.
    if (guide_) {
        guide_ = false;
        right_->showTutorialNode(false);
        if (FunctionLayer* bar = functionBar())
            bar->TutorialNodeToClosdMenu();
    }
}

// Sorts a drop by where it starts and ends. Bag to bag sends 80/2, worn to bag 40/3 and bag to
// worn 40/2; worn to worn and a drop on its own cell are put back at once. The branches that send
// a request return without settling, because onMove or onWear decides once the reply is there.
void PackLayer::DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                                 DragDropSprite*) {
    // With a filter on, displayed positions need not match the grid, and the code below uses the
    // indices as grid numbers directly. Drops are therefore accepted with filter 0 alone.
    if (right_->filter() != 0 || !toSlot || !(fromSlot || item)) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    const int origin = fromSlot ? fromSlot->index() : item->index();
    int target = toSlot->index();
    originNumber_ = origin;
    targetNumber_ = target;
    engine::log("oldidx = %d, taridx = %d", origin, target);
    if (origin == target) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    const bool fromWorn = origin >= pack::kWornBase;
    const bool toWorn = target >= pack::kWornBase;
    if (!fromWorn && !toWorn) {
        game::GBag::Msg_80_2 request;
        request.set_origingridindex(origin);
        request.set_targetgridindex(target);
        socket->sendMessage(80, 2, request, Loading::Quick);
        return;
    }
    if (fromWorn && toWorn) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    if (fromWorn) {
        const BagObject* onTarget = pack::bagRecord(target);
        // A piece can be taken off only into an empty cell, one whose sysId is 0. If the target is
        // occupied or has no record, a free cell replaces it: dropped on a filled cell 4 with cell
        // 9 free, the piece is sent to 9. With no free cell the drop is put back and a tip
        // appears.
        if (!onTarget || onTarget->sysId != 0) {
            const int free = recordlists::indexOf(store()->bagDataArray, &BagObject::sysId, 0);
            if (free < 0) {
                settleDrop(DragViewLayer::kPutBack);
                SceneManager::sharedSceneManager()->showQuickTip(texts::get("1120_3"));
                return;
            }
            target = free;
            targetNumber_ = free;
        }
        game::GEquip::Msg_40_3 request;
        request.set_bodyindex(origin - 999);
        request.set_gridindex(target);
        socket->sendMessage(40, 3, request, Loading::Quick);
        return;
    }
    const BagObject* record = pack::bagRecord(origin);
    if (!record || !pack::isEquipment(record->sysId)) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    game::GEquip::Msg_40_2 request;
    // The request holds just the bag cell; the worn slot the piece was dropped on is not part of
    // it.
    request.set_gridindex(origin);
    socket->sendMessage(40, 2, request, Loading::Quick);
}

void PackLayer::settleDrop(int decision) {
    // Replies to a double touch pass through here too, when no drop may be waiting, so a decision
    // is given only in the waiting state.
    if (drag_ && drag_->state() == DragViewLayer::kWaitingForDecision)
        drag_->setChangeBoxs(decision);
}

void PackLayer::ViewMoveEvent(const engine::Point& point, int kind) {
    // Kinds 0, 1 and -1 are scrolling and go to the right half; -2 asks whether to open more
    // cells, and other kinds are ignored. No new question appears while an earlier request is
    // unanswered.
    if (kind == 0 || kind == 1 || kind == -1) {
        right_->viewMove(point, kind);
        return;
    }
    if (kind != -2 || openCellsPending_)
        return;
    XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
        texts::get("1120_2"), this, YesNoDialog::action(&PackLayer::yesNoDialogClicked), kOpenCellsTipKind);
    if (!dialog)
        return;
    dialog->setTag(kOpenCellsTag);
    dialog->show();
}

void PackLayer::yesNoDialogClicked(engine::Node*) {
    // Tested again here, because a dialog opened before the request went out could still be
    // confirmed and would send it twice.
    if (openCellsPending_)
        return;
    openCellsPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(80, 4, Loading::Quick);
}

void PackLayer::onBagList(const game::GBag::Msg_80_1_& reply) {
    GlobalDataHelper* state = store();
    state->bagSum = reply.gridsum();
    state->bagMax = reply.gridmax();
    engine::log("sum = %d, max = %d", state->bagSum, state->bagMax);
    // The records are refilled and the flag is set before the grid is drawn, since the drawing
    // reads them from the store.
    recordlists::refill<BagObject>(state->bagDataArray, reply.bagdata());
    state->isGetBagData = true;
    right_->loadScrollLayerData(1);
    if (!state->isGetEquipData)
        SocketHelper::sharedSocketHelper()->sendMessage(40, 1, Loading::Long);
}

void PackLayer::onWornList(const game::GEquip::Msg_40_1_& reply) {
    GlobalDataHelper* state = store();
    state->fillEquipData(reply.bodyequipdata());
    // Padding comes before the redraw, so that slots without a piece also have a record.
    padWornList();
    updateEquipView();
    // The counterpart of the request in onBagList: whichever list arrives first asks for the other
    // if it is still missing.
    if (!state->isGetBagData)
        SocketHelper::sharedSocketHelper()->sendMessage(80, 1, Loading::Long);
}

// Takes the raw response because refusals arrive here as well, and parses it by hand. A refusal or
// an unreadable message both put the icon back and leave the records alone.
void PackLayer::onMove(const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    game::GBag::Msg_80_2_ message;
    if (!message.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GBag::Msg_80_2_ error");
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    // The reply holds the new content of both cells. It is copied into the existing records, so
    // pointers to them stay valid; a cell outside the bag is logged and skipped.
    for (const game::MGoodObj* grid : {&message.origingrid(), &message.targetgrid()}) {
        const BagObject fresh(*grid);
        if (BagObject* record = pack::bagRecord(fresh.gridIndex))
            record->copyFrom(&fresh);
        else
            engine::log("PackLayer: moved grid %d outside the bag", fresh.gridIndex);
    }
    // The dragged icon is removed first, as the redraw shows the item in its new cell.
    settleDrop(DragViewLayer::kRemove);
    right_->loadScrollLayerData(1);
}

void PackLayer::onWear(const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        settleDrop(DragViewLayer::kPutBack);
        return;
    }
    // The equipment pushes before this reply already changed the records; the screen draws both
    // halves again, so the dragged icon goes.
    settleDrop(DragViewLayer::kRemove);
    right_->loadScrollLayerData(1);
    updateEquipView();
}

void PackLayer::onSale(const game::GBag::Msg_80_3_& reply) {
    const BagObject* record = pack::bagRecord(reply.gridindex());
    // The record's number must already be up to date when this reply arrives. A stack with some
    // left stays, while one at 0 gives way to an empty record with the same grid index, which
    // keeps list positions and grid numbers equal.
    if (record && record->num == 0) {
        auto* empty = new BagObject();
        empty->gridIndex = reply.gridindex();
        store()->bagDataArray->replaceObjectAtIndex(reply.gridindex(), empty, true);
    }
    SceneManager::sharedSceneManager()->showQuickTip(texts::format("1120_1", {reply.silver()}));
    // The open tip may show the record that was just sold or replaced, so it is closed.
    if (engine::Node* open = childByTag(kTipTag))
        open->removeFromParent(true);
    right_->loadScrollLayerData(1);
}

void PackLayer::onOpenCells(const ResponseData&) {
    // Lets the question in ViewMoveEvent appear again.
    openCellsPending_ = false;
    right_->loadScrollLayerData(1);
}

void PackLayer::onTidy(const game::GBag::Msg_80_5_& reply) {
    // Tidying may move every item, so the whole list is replaced. The cell counts bagSum and
    // bagMax are left as onBagList set them.
    recordlists::refill<BagObject>(store()->bagDataArray, reply.bagdata());
    right_->loadScrollLayerData(1);
}

void PackLayer::onUse(const ResponseData&) {
    right_->loadScrollLayerData(1);
}

void PackLayer::onRole(const game::GRole::Msg_20_15_& push) {
    // Pushes without a sex leave the figure as it is. Job and sex are then read from the store and
    // not from the push, so the role record has to be updated before this runs.
    if (!push.role().has_sex())
        return;
    const RoleObject* role = store()->mainRoleObject;
    loadFigureSheet(role->job, role->sex);
    auto* figure = dynamic_cast<engine::Sprite*>(childByTag(kFigureTag));
    const std::string frame = sheetName(role->job, role->sex) + ".png";
    // Swapping the frame on the same sprite keeps its place, tag and scale of 0.6 from drawHeader.
    // The sheet was loaded above, so that the frame can be found here.
    if (figure && engine::FrameAtlas::shared().frameNamed(frame))
        figure->showFrame(engine::FrameAtlas::shared().frameNamed(frame));
}
