/*
 * Runs the entry screen shared by two team towers, whose pictures, positions, texts and kinds come
 * from one constant table per tower. The base class does the layout, the slot selection and the
 * server traffic; the two subclasses answer whether the second slot is open, how many entries are
 * left and what a team-up needs. A tap goes through menuCallback to selectSlot or teamUp, and
 * teamUp closes the frame before it calls the script. Replies are registered in init and switched
 * on and off by onEnter and onExit. Progress and daily counts are read from the store.
 */
#include "competition/TowerSelectLayer.h"

#include "competition/LayerBazhuObject.h"
#include "competition/TTFBazhuLayer2.h"
#include "competition/TTFFightLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "script/LuaHelper.h"
#include "team.pb.h"
#include "tower.pb.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <cstdio>

namespace {

using engine::Point;

constexpr const char* kSheet = "pve";

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

RoleBattleObject* progress() {
    return screenkit::store()->roleBattleObject;
}
RoleOneDayObject* daily() {
    return screenkit::store()->roleOneDayObject;
}

// The values follow the field order of Tower and, inside the inner braces, of Slot. tower_ keeps a
// reference to this table, not a copy, so the table must outlive the screen, as a namespace
// constant does.
const TowerSelectLayer::Tower kTongtian = {
    "通,天,峰",
    1,
    {{"pve_TTFLayer.png", Point(-309, 40), 1, Point(0, 40), Point(-309, -90), {46051, 46412, 96518}, {-404, -309, -214},
      -125, 0.85f},
     {"pve_TTFLayer_02.png", Point(0, 40), 4, Point(0, 40), Point(0, -90), {49178, 46491, 46492}, {-95, 0, 95}, -125,
      0.8f}},
    1,
    Point(309, 40),
    49,
    "TTFLayer_1",
    Point(0, -225),
    0,
    "TTFLayer_3",
    Point(380, -225),
    0,
    "TTFLayer_2",
    Point(-309, 40),
    Point(0.5f, 0.5f),
    1,
    "TTFLayer_5",
    "TTFLayer_6",
    "TTFLayer_7",
};

// The selection anchor has y 0 here, against 0.5 in kTongtian; selectSlot takes that as the sign
// to move the mark in x alone. The null board key leaves out the board button and its request.
const TowerSelectLayer::Tower kWanan = {
    "万,安,寺",
    55,
    {{"pve_WASLayer.png", Point(-310, 42), 2, Point(0, 42), Point(-310, -20), {46412, 46490, 46491}, {-405, -310, -215},
      -120, 0.85f},
     {"pve_WASLayer_02.png", Point(0, 42), 6, Point(0, 42), Point(0, -20), {46416, 44021, 44022}, {-95, 0, 95}, -120,
      0.85f}},
    2,
    Point(310, 42),
    48,
    "WASLayer_1",
    Point(0, -220),
    11,
    "WASLayer_2",
    Point(370, -224),
    11,
    nullptr,
    Point(-309, -175),
    Point(0.5f, 0.f),
    2,
    "WASLayer_4",
    "WASLayer_5",
    "WASLayer_6",
};

std::string lockFrame(int number) {
    // The longest int has 11 characters, so the name takes at most 9 + 11 + 4 characters and the
    // end mark, 25 of the 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "pve_lock_%d.png", number);
    return name;
}

} // namespace

TowerSelectLayer::~TowerSelectLayer() = default;

bool TowerSelectLayer::init() {
    if (!engine::Layer::init())
        return false;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    sheetLoaded_ = true;
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto forward = [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* screen = dynamic_cast<TowerSelectLayer*>(target))
            screen->menuCallback(sender);
    };

    // The positions in the Tower tables are offsets from this node at the centre of the visible
    // area.
    panel_ = engine::Node::create();
    panel_->setPosition(screenkit::visibleCentre());
    addChild(panel_);
    helper->addTitleLayerBgWithTitle(panel_, tower_.title, Point(0.f, 13.f), 1.f, -1, 0);
    screenkit::sprite(panel_, "pve_bg.png", Point(0.f, 0.f), 0, 2.f);
    helper->addHelpButton(panel_, tower_.helpId, Point(480.f, 270.f), kButtonPriority, 5);

    const bool secondOffered = secondSlotOffered();
    for (int slot = 0; slot < 2; ++slot) {
        const Slot& s = tower_.slots[slot];
        // Slot 0 is open on both towers. A closed slot 1 gets a plain picture in place of a
        // button, so it takes no tap, and it shows no reward items.
        if (slot == 1 && !secondOffered) {
            if (engine::Sprite* lock = screenkit::sprite(panel_, lockFrame(tower_.closedLockNumber), s.lock, 1))
                lock->setTag(kClosedLockTag);
        } else {
            // The slot number doubles as the button's tag, which menuCallback hands to selectSlot.
            helper->AddSpriteFrameMenu(s.picture, s.picture, kSlotPriority, panel_, this, forward, s.centre, slot, slot,
                                       1);
            for (int i = 0; i < 3; ++i) {
                if (XItemView* item = XItemView::create(s.rewards[i], 1)) {
                    item->setPosition(Point(s.rewardX[i], s.rewardY));
                    item->setScale(s.rewardScale);
                    panel_->addChild(item, 2);
                    item->TouchToShowInfo(panel_, tower_.rewardPriority, kBaseTipRight);
                }
            }
        }
        // The badge does not depend on the branch above: slotCleared alone decides. Its tag is 320
        // for slot 0 and 321 for slot 1.
        if (slotCleared(slot))
            if (engine::Sprite* badge = screenkit::sprite(panel_, "com_tongguan.png", s.badge, 3))
                badge->setTag(kFirstBadgeTag + slot);
    }
    if (engine::Sprite* lock = screenkit::sprite(panel_, lockFrame(2), tower_.outerLock, 1))
        lock->setTag(kOuterLockTag);

    // The mark starts at slot 0, in step with the initial selectedSlot_.
    if (engine::Sprite* selection = screenkit::sprite(panel_, "pve_xuanzhong.png", tower_.selectionAt, 4)) {
        selection->setAnchorPoint(tower_.selectionAnchor);
        selection->setTag(kSelectionTag);
    }
    if (engine::SystemFontLabel* entries = screenkit::label(
            panel_, texts::format(tower_.entriesKey, {entriesLeft()}), tower_.entriesAt, {}, tower_.entriesZ))
        entries->setTag(kEntriesLabelTag);
    if (engine::MenuItem* teamUp = helper->AddTextMenu(texts::get(tower_.teamUpKey), kButtonPriority, panel_, this,
                                                       forward, int(tower_.teamUpAt.x), int(tower_.teamUpAt.y),
                                                       kTeamUpTag, kTeamUpTag, tower_.teamUpZ)) {
        // The point is in the button's own space: on a button of 160 by 60 the number sits at
        // (160, 45).
        const engine::Size size = teamUp->contentSize();
        helper->addNumTip(teamUp, Point(size.width, size.height - 15.f), entriesLeft());
    }
    if (tower_.boardKey)
        helper->AddTextMenu(texts::get(tower_.boardKey), kButtonPriority, panel_, this, forward, -340, -225, kBoardTag,
                            kBoardTag);

    replies_.on(100, 2, this, &TowerSelectLayer::onTeamData);
    replies_.on(240, 0, this, &TowerSelectLayer::onEntry);
    replies_.on(240, 5, this, &TowerSelectLayer::onBuy);
    replies_.on(240, 7, this, &TowerSelectLayer::onBoard);
    return true;
}

void TowerSelectLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void TowerSelectLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Both towers answer the guide step that leads to the first one.
    engine::WeakNodeRef self(this);
    // The step may finish after the screen has gone; the weak reference then gives null and the
    // cast lets nothing run.
    screenkit::finishGuideStep(kGuideStep, [self]() {
        if (auto* alive = dynamic_cast<TowerSelectLayer*>(self.get()))
            alive->TutorialFinish();
    });
}

void TowerSelectLayer::onExit() {
    replies_.exit();
    // The flag pairs this removal with the load in init, so a second exit does not remove the
    // sheet again.
    if (sheetLoaded_) {
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
        sheetLoaded_ = false;
    }
    engine::Layer::onExit();
}

bool TowerSelectLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void TowerSelectLayer::selectSlot(int slot) {
    // A bad number or a closed slot 1 leaves the selection as it was, which keeps selectedSlot_ a
    // valid index for selectedKind.
    if (slot < 0 || slot > 1 || (slot == 1 && !secondSlotOffered()))
        return;
    selectedSlot_ = slot;
    if (engine::Node* selection = panel_->childByTag(kSelectionTag)) {
        // With anchor y 0 the mark keeps its height and its x becomes slot * 310 - 310, so -310
        // for slot 0 and 0 for slot 1. Otherwise it moves to the slot's centre.
        if (tower_.selectionAnchor.y == 0.f)
            selection->setPosition(Point(float(slot) * 310.f - 310.f, selection->position().y));
        else
            selection->setPosition(tower_.slots[slot].centre);
    }
}

void TowerSelectLayer::menuCallback(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case 0:
    case 1:
        selectSlot(sender->tag());
        break;
    case kTeamUpTag:
        teamUp();
        break;
    case kBoardTag:
        if (tower_.boardKey)
            SocketHelper::sharedSocketHelper()->sendMessage(240, 7, Loading::Quick);
        break;
    default:
        break;
    }
}

void TowerSelectLayer::teamUp() {
    if (!mayTeamUp(selectedSlot_))
        return;
    // The kind is read before the close, which may free this screen; nothing after the close
    // touches a member.
    const int kind = selectedKind();
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    LuaHelper::sharedLuaHelper()->callLuaFunction("openTeamLayer", "i", kind);
}

void TowerSelectLayer::addtimesCallback() {
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            texts::get(tower_.buyText), texts::get(tower_.buyYes), texts::get(tower_.buyNo), this,
            YesNoDialog::action(&TowerSelectLayer::buyAnswered), kBuyDialogKind))
        dialog->show();
}

void TowerSelectLayer::buyAnswered(engine::Node*) {
    addTimes();
}

void TowerSelectLayer::addTimes() {
    // A paid buy goes once until its answer is back.
    if (buyPending_)
        return;
    buyPending_ = true;
    game::MTower::Msg_240_5 request;
    request.set_type(1);
    SocketHelper::sharedSocketHelper()->sendMessage(240, 5, request, Loading::Quick);
}

void TowerSelectLayer::onTeamData(const ResponseData&) {
    // The global handler has replaced the held team already (an absent team gives an empty one).
    SocketHelper::sharedSocketHelper()->sendMessage(240, 0, Loading::Quick);
}

void TowerSelectLayer::onEntry(const game::MTower::Msg_240_0_& reply) {
    // The type is 1 for the peak and 2 for the temple; an entry to the other tower is left alone.
    if (reply.type() != tower_.entryType)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->closeFullScreenLayer();
    // From the close on the code uses the scene manager and the store, not this screen. A null
    // floor opens nothing.
    if (TTFFightLayer* floor = TTFFightLayer::createWithTeam(screenkit::store()->teamdata))
        scenes->openFullScreenLayer(floor, kFloorFrameKind);
}

void TowerSelectLayer::onBuy(const game::MTower::Msg_240_5_& reply) {
    buyPending_ = false;
    onBought(reply);
}

void TowerSelectLayer::onBoard(const game::MTower::Msg_240_7_& reply) {
    // The board keeps one seat per overlord floor; a longer list is cut (logged).
    constexpr int kMostEntries = TTFBazhuLayer2::kSeatFloors * 4;
    if (reply.bazhulist_size() > kMostEntries)
        engine::log("TowerSelectLayer: %d overlord seats, the first %d read", reply.bazhulist_size(), kMostEntries);
    // An empty reply still opens the board, with no seats in the list.
    auto* seats = new XDataArray();
    for (int i = 0; i < reply.bazhulist_size() && i < kMostEntries; ++i)
        seats->addObject(new LayerBazhuObject(reply.bazhulist(i)));
    if (TTFBazhuLayer2* board = TTFBazhuLayer2::create(seats, TTFBazhuLayer2::kViewOnly))
        SceneManager::sharedSceneManager()->addGameSceneLayer(board, kBoardTagAndZ);
}

// ---- The Tongtian peak -------------------------------------------------------------------------

TTFLayer* TTFLayer::create() {
    return screenkit::create<TTFLayer>();
}

TTFLayer::TTFLayer() : TowerSelectLayer(kTongtian) {}

bool TTFLayer::secondSlotOffered() const {
    // The level is tested here, so a slot 1 that can be selected has passed it, and mayTeamUp
    // looks at the entries alone.
    return screenkit::role()->level >= kSecondSlotLevel;
}

int TTFLayer::entriesLeft() const {
    return daily()->tongTianCount;
}

bool TTFLayer::slotCleared(int slot) const {
    // The floor must be exactly 60. Slot 1 has its own counter, separate from slot 0's.
    return (slot == 0 ? progress()->tongTianLayer : progress()->tongTianDiYuLayer) == 60;
}

bool TTFLayer::mayTeamUp(int) const {
    if (daily()->tongTianCount < 1) {
        showTip(texts::get("TTFLayer_4"));
        return false;
    }
    return true;
}

void TTFLayer::onBought(const game::MTower::Msg_240_5_& reply) {
    // The reply's count replaces the stored one; nothing is added up here.
    daily()->tongTianCount = reply.tongtiancount();
    showTip(texts::get("TTFLayer_8"));
}

// ---- The Wan'an temple -------------------------------------------------------------------------

WASLayer* WASLayer::create() {
    return screenkit::create<WASLayer>();
}

WASLayer::WASLayer() : TowerSelectLayer(kWanan) {}

bool WASLayer::secondSlotOffered() const {
    // Column m of row 0 decides, and the role's level plays no part; mayTeamUp tests level and
    // floor when the team-up is tapped.
    return design::cellInt(design::rowAt(design::config()->globalDataArray, 0), "m") == 1;
}

int WASLayer::entriesLeft() const {
    return daily()->wanAnCount;
}

bool WASLayer::slotCleared(int slot) const {
    // Slot 0 asks for exactly 30, slot 1 for 30 or more and an offered slot, so a closed slot
    // shows no badge.
    if (slot == 0)
        return progress()->wanAnLayer == kSecondSlotFloor;
    return secondSlotOffered() && progress()->difficultyWanAnLayer >= kSecondSlotFloor;
}

bool WASLayer::mayTeamUp(int slot) const {
    // The first check that fails gives its tip: at level 85 a player on floor 29 sees WASLayer_9,
    // on floor 30 WASLayer_10. Slot 0 goes straight to the entries.
    if (slot == 1) {
        if (progress()->wanAnLayer < kSecondSlotFloor) {
            showTip(texts::get("WASLayer_9"));
            return false;
        }
        if (screenkit::role()->level < kSecondSlotLevel) {
            showTip(texts::get("WASLayer_10"));
            return false;
        }
    }
    if (daily()->wanAnCount < 1) {
        showTip(texts::get("WASLayer_3"));
        return false;
    }
    return true;
}

void WASLayer::onBought(const game::MTower::Msg_240_5_&) {}
