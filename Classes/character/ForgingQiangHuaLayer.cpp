/*
 * Lets the player put one piece on the slot and strengthen it. A double tap reaches select, and
 * updateEquipSpView then calls one updater per part of the page; the button sends request 90/1,
 * and onStrengthen runs the same updaters on the live record. The button and the reply both go by
 * selectedIndex_, which holds a cell, kNothing, or kCapped as set by updatePercents. The effect
 * has to be chosen before the updaters run, because it compares the new record with what is still
 * shown. resetDataAndView brings back the empty slot.
 */
#include "character/ForgingQiangHuaLayer.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/ConfigDataHelper.h"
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
#include "records/EquipAttrObject.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/QHStarPointNode.h"
#include "ui/SceneManager.h"
#include "world/TutorialLayer.h"

namespace {

const engine::Point kSlot(-238.f, 140.f);
const engine::Point kStone(-358.f, 20.f);
const engine::Point kCharm(-118.f, 20.f);
const engine::Point kButton(-380.f, -220.f);
// Indexed by mode, 0 for normal and 1 for perfect; init gives the buttons the tags i + 1, which
// match the two mode tags.
const engine::Point kModeAt[2] = {{-388.f, -140.f}, {-188.f, -140.f}};
const engine::Point kEffectText(-238.f, 0.f);

// A record without its eaObject counts as level 0, so callers need no null check; the two helpers
// below follow the same rule.
int level(const BagObject& record) {
    return record.eaObject ? record.eaObject->strengthLevel : 0;
}
int progress(const BagObject& record) {
    return record.eaObject ? record.eaObject->strengthProgress : 0;
}
int breakthrough(const BagObject& record) {
    return record.eaObject ? record.eaObject->breakthroughLevel : 0;
}

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

} // namespace

ForgingQiangHuaLayer::~ForgingQiangHuaLayer() = default;

bool ForgingQiangHuaLayer::init() {
    charmId_ = forge::kPerfectCharmIds[0];
    if (!initPage("forging_effect"))
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, 26, {-430.f, 250.f}, kModeButtonPriority, 2);
    replaceStars(0, 0);
    addSlot(kMainSlot, kSlot, kDragDropEmptySlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 0);
    progressLabel_ = screenkit::label(this, texts::format("ForQiangHua_1", {0}), {-178.f, 140.f},
                                      {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}, 1);
    if (progressLabel_) {
        progressLabel_->setTag(kProgressTag);
        progressLabel_->setScale(0.7f);
    }
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    materialSprite(kDefaultStone, 0, 0, 2, kStone, kStoneSpriteTag);
    imageButton("ui/com/box_bg.png", kCharm, kCharmButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    // The lock and the hidden charm sprite share one place; menuCallBack shows one and hides the
    // other.
    pack::addSprite(this, "ui/pack/box_bg_lock.png", kCharm.x, kCharm.y, 2, kLockedCharmTag);
    if (DragDropSprite* charm = materialSprite(charmId_, 0, 0, 1, kCharm, kCharmSpriteTag))
        charm->setVisible(false);

    if (engine::Node* caption = screenkit::label(this, texts::get("ForQiangHua_2"), {-380.f, -80.f}))
        caption->setScale(0.8f);
    bar_ = ProgressBar::create("pro_280_yel.png", 0.f, 100.f, false);
    if (bar_) {
        bar_->setPosition(-174.f, -80.f);
        addChild(bar_, 1);
    }
    barLabel_ = screenkit::label(this, "0/100", {-174.f, -80.f}, {}, 2);

    for (int i = 0; i < 2; ++i)
        modeButtons_[i] = imageButton("btn_circle_n.png", kModeAt[i], i + 1, kModeButtonPriority,
                                      [this](engine::MenuItem* sender) { menuCallBack(sender); });
    screenkit::label(this, texts::get("ForQiangHua_3"), {-298.f, -140.f});
    screenkit::label(this, texts::get("ForQiangHua_4"), {helper->isYinni() ? -88.f : -98.f, -140.f},
                     {screenkit::kDefaultFontSize, {51, 204, 255}});
    marker_ = pack::addSprite(this, "btn_circle_s.png", kModeAt[0].x, kModeAt[0].y, 2);

    screenkit::textButton(this, texts::get("ForQiangHua_5"), kButton, kStrengthenTag, this,
                          &ForgingQiangHuaLayer::function_menuitem);
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1);
    costLabel_ = screenkit::label(this, "0", {-208.f, -235.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});

    // Refused replies come to the same handler, which has to see them to clear goldPending_ and
    // redraw the piece.
    replies_.on(90, 1, this, &ForgingQiangHuaLayer::onStrengthen).alsoRefused();
    resetDataAndView();
    return true;
}

void ForgingQiangHuaLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<ForgingQiangHuaLayer*>(page))
            self->TutorialFinish();
    });
}

// Guide step 1 puts the hand on the starter weapon in the panel; select moves on to step 2 and the
// strengthen button to step 3.
void ForgingQiangHuaLayer::TutorialFinish() {
    if (FunctionLayer* bar = functionBar())
        bar->hideTutorialNode();
    guideStep_ = 1;
    panel_->showTutorialNode(true);
}

QHStarPointNode* ForgingQiangHuaLayer::stars() const {
    return dynamic_cast<QHStarPointNode*>(childByTag(kStarTag));
}

// The breakthrough level is passed when the row is created, so another piece needs a new row. The
// old one goes first, so that the tag finds a single row.
void ForgingQiangHuaLayer::replaceStars(int breakthroughLevel, int strengthLevel) {
    if (engine::Node* old = childByTag(kStarTag))
        old->removeFromParent(true);
    if (QHStarPointNode* row = QHStarPointNode::create(breakthroughLevel, 30, strengthLevel, 0.8f)) {
        row->setPosition(-368.f, 230.f);
        addChild(row, 1, kStarTag);
    }
}

// Refills the candidate list, then the panel. The caps are read once and captured by value, which
// saves a table search for each record.
void ForgingQiangHuaLayer::loadItemData() {
    const forge::Caps caps = forge::breakthroughCaps();
    forge::fillCandidates(candidates_.get(), [caps](const BagObject& record) {
        return forge::canStrengthen(level(record), breakthrough(record), caps);
    });
    // The list is filled before initPage builds the panel, so the first call finds no panel.
    if (panel_)
        panel_->loadScrollLayerData(1);
}

// Looks the piece up by unit id at each call, since the record may have left the game state
// between two taps. A missing piece resets the page as a side effect, so callers must stop on
// null. A capped piece is found too, because its selectedUnit_ stays set.
BagObject* ForgingQiangHuaLayer::selectedRecord() {
    if (selectedIndex_ == kNothing)
        return nullptr;
    BagObject* live = forge::findByUnitId(selectedUnit_);
    if (!live) {
        engine::log("ForgingQiangHuaLayer: the selected piece %lld is gone", static_cast<long long>(selectedUnit_));
        resetDataAndView();
    }
    return live;
}

// Panel cells have indices below kMainSlot, the page's own slot has kMainSlot itself. A capped
// piece still gets its tip, since kCapped differs from kNothing.
void ForgingQiangHuaLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() < kMainSlot)
        tipOfCell(item->index());
    else if (item->index() == kMainSlot && selectedIndex_ != kNothing)
        tipOfRecord(selectedUnit_, 0);
}

void ForgingQiangHuaLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() == kMainSlot) {
        resetDataAndView();
        return;
    }
    if (item->index() < kMainSlot)
        select(item->index());
}

// The copy in the cell supplies the unit id; what is drawn comes from the live record, as the copy
// may be out of date. If either check fails, the former selection stays.
void ForgingQiangHuaLayer::select(int cell) {
    const BagObject* copy = candidate(cell);
    if (!copy || !copy->hasAddAtt)
        return;
    BagObject* live = forge::findByUnitId(copy->unitId);
    if (!live)
        return;
    // Has to come before updateEquipSpView: for a piece at its cap updatePercents replaces the
    // index with kCapped, and a later assignment would undo that.
    selectedIndex_ = cell;
    selectedUnit_ = live->unitId;
    updateEquipSpView(*live);
    if (guideStep_ == 1) {
        guideStep_ = 2;
        panel_->showTutorialNode(false);
        TutorialLayer* guide = TutorialLayer::current();
        if (engine::Node* hand = guide ? guide->createHandPointNode(0) : nullptr) {
            hand->setPosition(kButton);
            addChild(hand, kHandZ);
            hand_.reset(hand);
        }
    }
}

void ForgingQiangHuaLayer::updateEquipSpView(const BagObject& record) {
    clearSlot(kSlotIconTag, slotBackground_);
    if (DragDropSprite* icon = showOnSlot(record.sysId, kSlot, kSlotIconTag, slotBackground_))
        icon->setBagColor(ConfigDataHelper::sharedConfigDataHelper()->getItemColorIndex(record.sysId));
    updateWanmeifu(record);
    updateStone(record);
    updatePercents(record);
    replaceStars(breakthrough(record), level(record));
    showCost(record);
}

// Level 10 without a breakthrough, or 15 after the first, is a cap: the page shows progress 140
// and 100/100, and the selection becomes kCapped, which keeps sendStrengthen from sending.
// Otherwise the chance is looked up by level and progress.
void ForgingQiangHuaLayer::updatePercents(const BagObject& record) {
    if (forge::atStrengthenCap(level(record), breakthrough(record))) {
        selectedIndex_ = kCapped;
        cappedUnit_ = record.unitId;
        shownProgress_ = kCappedProgress;
        chance_ = 100;
    } else {
        shownProgress_ = progress(record);
        chance_ = forge::strengthenChance(level(record), progress(record));
    }
    if (progressLabel_)
        progressLabel_->setString(texts::format("ForQiangHua_1", {shownProgress_}));
    if (bar_)
        bar_->setPercentage(float(chance_), 100.f);
    if (barLabel_)
        barLabel_->setString(std::to_string(chance_) + "/100");
}

// The current stone id goes in as the fallback, so without a table entry the former stone stays
// with a need of 0. The copy in stone_ carries the total of all stacks: stacks of 3 and 4 count as
// 7.
void ForgingQiangHuaLayer::updateStone(const BagObject& record) {
    const forge::Material stone = forge::strengthenStone(level(record), stoneId_);
    stoneId_ = stone.id;
    stonesNeeded_ = stone.needed;
    stone_ = forge::ownedStack(stoneId_);
    stonesOwned_ = stone_ ? stone_->num : 0;
    const pack::Look look = pack::lookOf(stoneId_, ForgingRightEquipLayer::kUnknownIcon);
    const int quality = stone_ ? look.quality : forge::stoneQualityById(stoneId_);
    materialSprite(look.icon, stonesOwned_, stonesNeeded_, quality, kStone, kStoneSpriteTag);
}

void ForgingQiangHuaLayer::updateWanmeifu(const BagObject& record) {
    const forge::Material charm = forge::perfectCharm(level(record), charmId_);
    charmId_ = charm.id;
    charmsNeeded_ = charm.needed;
    charm_ = forge::ownedStack(charmId_);
    const pack::Look look = pack::lookOf(charmId_, ForgingRightEquipLayer::kUnknownIcon);
    // materialSprite replaces the old sprite, so the visibility has to be set again from the mode.
    if (DragDropSprite* sprite =
            materialSprite(look.icon, charm_ ? charm_->num : 0, charmsNeeded_, look.quality, kCharm, kCharmSpriteTag))
        sprite->setVisible(perfect_);
}

void ForgingQiangHuaLayer::showCost(const BagObject& record) {
    cost_ = forge::strengthenCost(record.sysId, level(record), breakthrough(record));
    if (costLabel_)
        costLabel_->setString(std::to_string(cost_));
}

void ForgingQiangHuaLayer::moveMarker(int tag) {
    if (marker_)
        marker_->setPosition(kModeAt[tag == kPerfectModeTag ? 1 : 0]);
}

// Changes the mode for the next request; the stone, chance and cost on view stay as they are. A
// sender with another tag is ignored.
void ForgingQiangHuaLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || (sender->tag() != kNormalModeTag && sender->tag() != kPerfectModeTag))
        return;
    perfect_ = sender->tag() == kPerfectModeTag;
    moveMarker(sender->tag());
    if (engine::Node* locked = childByTag(kLockedCharmTag))
        locked->setVisible(!perfect_);
    if (engine::Node* charm = childByTag(kCharmSpriteTag))
        charm->setVisible(perfect_);
}

void ForgingQiangHuaLayer::itemClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    // An owned material opens the tip of its record, with the item id as fallback; otherwise there
    // is just the item id to go by.
    if (sender->tag() == kStoneButtonTag) {
        if (stone_)
            tipOfRecord(stone_->unitId, stoneId_);
        else
            scenes()->showItemInfoFromId(kTipPriority, 2, stoneId_, this);
    } else if (sender->tag() == kCharmButtonTag && perfect_) {
        if (charm_)
            tipOfRecord(charm_->unitId, charmId_);
        else
            scenes()->showItemInfoFromId(kTipPriority, 2, charmId_, this);
    }
}

// Checks the selection first and the materials after it. Each failing check ends the tap with a
// tip, a reset or the gold offer, so a request goes out directly only when all of them pass.
void ForgingQiangHuaLayer::function_menuitem(engine::MenuItem*) {
    if (guideStep_ == 2) {
        guideStep_ = 3;
        if (engine::Node* hand = hand_.get())
            hand->removeFromParent(true);
        hand_.reset(nullptr);
        if (FunctionLayer* bar = functionBar())
            bar->TutorialNodeToClosdMenu();
    }
    if (selectedIndex_ == kNothing) {
        scenes()->showQuickTip(texts::get("ForQiangHua_11"));
        return;
    }
    if (selectedIndex_ == kCapped) {
        const BagObject* capped = forge::findByUnitId(cappedUnit_);
        if (!capped) {
            resetDataAndView();
            return;
        }
        const int quality = GameHelper::sharedGameHelper()->getItemColorById(capped->sysId);
        const int at = level(*capped);
        // Quality 5 gives text 12 at level 10 and text 13 at level 15. Quality 4 at level 10 gives
        // text 14 when column d is 50 or more, otherwise 13. Where no branch applies, key stays
        // null and no tip appears.
        const char* key = nullptr;
        if (quality == 5 && at == 10)
            key = "ForQiangHua_12";
        else if (quality == 5 && at == 15)
            key = "ForQiangHua_13";
        else if (at == 10)
            key = quality == 4 && design::cellInt(pack::equipRow(capped->sysId), "d") > 49 ? "ForQiangHua_14"
                                                                                          : "ForQiangHua_13";
        if (key)
            scenes()->showQuickTip(texts::get(key));
        return;
    }
    if (!selectedRecord())
        return;
    if (perfect_) {
        if (!charm_)
            scenes()->showQuickTip(texts::get("ForQiangHua_16"));
        else if (!stone_)
            scenes()->showQuickTip(texts::get("ForQiangHua_15"));
        else
            sendStrengthen(true, false);
        return;
    }
    // With 3 of 5 needed stones in the bag, the offer is for the missing 2.
    if (!stone_ || stone_->num < stonesNeeded_)
        showBuyItemByGoldTip();
    else
        sendStrengthen(false, false);
}

void ForgingQiangHuaLayer::showBuyItemByGoldTip() {
    // The answer to the dialog may come after the page is gone; the weak reference then yields
    // null and nothing is sent.
    engine::WeakNodeRef self(this);
    offerGoldPurchase(stoneId_, stonesNeeded_ - stonesOwned_, [self]() {
        if (auto* page = self.as<ForgingQiangHuaLayer>())
            page->sendStrengthen(false, true);
    });
}

// A second gold request is held back until a reply clears goldPending_. The flag is raised only
// when the guard's send returns true, and a later request without gold does not lower it.
void ForgingQiangHuaLayer::sendStrengthen(bool perfect, bool useGold) {
    if (useGold && goldPending_) {
        engine::log("ForgingQiangHuaLayer: a strengthening for gold is outstanding, not sent again");
        return;
    }
    const BagObject* live = selectedIndex_ == kNothing || selectedIndex_ == kCapped ? nullptr : selectedRecord();
    if (!live)
        return;
    game::GForge::Msg_90_1 request;
    request.set_equipid(live->unitId);
    if (perfect)
        request.set_luckgridindex(1);
    request.set_usegold(useGold ? 1 : 0);
    // Every strengthening spends silver and stones: one until its answer, whatever the loading box does.
    if (strengthenGuard_.send(request, Loading::Quick))
        goldPending_ = goldPending_ || useGold;
}

void ForgingQiangHuaLayer::onStrengthen(const ResponseData& reply) {
    // Cleared ahead of the early returns, or a reply that finds no selection would leave gold
    // requests blocked.
    goldPending_ = false;
    if (selectedIndex_ == kNothing || selectedIndex_ == kCapped)
        return;
    BagObject* live = selectedRecord();
    if (!live)
        return;
    if (reply.getState() == Replies::kRefusedState) {
        engine::log("ForgingQiangHuaLayer: the strengthening was refused");
        updateEquipSpView(*live);
        return;
    }
    // Needs the old state: it reads the level in the star row and shownProgress_, and the calls
    // below overwrite both.
    displayEffects(*live);
    if (QHStarPointNode* row = stars())
        row->showStart(level(*live));
    updatePercents(*live);
    updateStone(*live);
    updateWanmeifu(*live);
    showCost(*live);
    // The rebuilt list may hold the piece in another cell, so its index is found again by unit id.
    // A selection that has just become kCapped keeps that mark.
    const std::int64_t unit = live->unitId;
    loadItemData();
    if (selectedIndex_ != kCapped)
        for (int i = 0; i < candidates_->count(); ++i)
            if (candidate(i)->unitId == unit)
                selectedIndex_ = i;
}

// A record level above that of the star row means a star was gained. Otherwise the text tells how
// progress moved: with 30 shown before, 30 now gives text 8, 45 gives text 9 and 20 gives text 10.
void ForgingQiangHuaLayer::displayEffects(const BagObject& record) {
    QHStarPointNode* row = stars();
    if (row && row->getNowlevel() < level(record)) {
        playEffect(3, "forge_s_", 0, 13, kSlot, texts::get("ForQiangHua_7"), kEffectText);
    } else {
        const int now = progress(record);
        const char* key = now == shownProgress_ ? "ForQiangHua_8" : now > shownProgress_ ? "ForQiangHua_9" : "ForQiangHua_10";
        playEffect(1, "forge_an_", 5, 9, kSlot, texts::get(key), kEffectText);
    }
    playForgingFlash();
}

// Clears the slot, the material copies and the figures. The mode, the last stone and charm ids and
// goldPending_ are kept, since a request already sent is still outstanding when the piece leaves
// the slot.
void ForgingQiangHuaLayer::resetDataAndView() {
    clearSlot(kSlotIconTag, slotBackground_);
    stone_.reset();
    charm_.reset();
    selectedIndex_ = kNothing;
    selectedUnit_ = 0;
    cappedUnit_ = 0;
    stonesOwned_ = stonesNeeded_ = 0;
    shownProgress_ = chance_ = cost_ = 0;
    const pack::Look stone = pack::lookOf(stoneId_, ForgingRightEquipLayer::kUnknownIcon);
    materialSprite(stone.icon, 0, 0, forge::stoneQualityById(stoneId_), kStone, kStoneSpriteTag);
    if (QHStarPointNode* row = stars())
        row->showStart(0);
    if (progressLabel_)
        progressLabel_->setString(texts::format("ForQiangHua_1", {0}));
    if (bar_)
        bar_->setPercentage(0.f, 100.f);
    if (barLabel_)
        barLabel_->setString("0/100");
    if (costLabel_)
        costLabel_->setString("0");
}
