/*
 * Moves strengthening from one bag piece to another. The first accepted double tap in the panel
 * fills the source slot and later ones fill the target, while a double tap on a slot clears it.
 * The terms follow from the source's level and breakthrough, and updateLeftView redraws the star
 * rows and the price from the stored fields. The transfer button sends request 90/2 at once in
 * silver mode and after a confirmation in gold mode. The reply ends in onTransfer, which, unless
 * refused, reloads the panel and empties both slots. Pieces are held by unit id and looked up
 * again in the bag before sending.
 */
#include "character/ForgingJiChengLayer.h"

#include "character/ForgingRightEquipLayer.h"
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
#include "ui/GameHelper.h"
#include "ui/QHStarPointNode.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"

namespace {

const engine::Point kSource(-238.f, 150.f);
const engine::Point kTarget(-238.f, -40.f);
// Indexed by the mode: entry 0 is silver and entry 1 is gold. The button made from entry i carries
// the tag i + 1, which must stay equal to kSilverTag and kGoldTag.
const engine::Point kModeAt[2] = {{-388.f, -140.f}, {-188.f, -140.f}};
constexpr int kSourceStarsTag = 210;
constexpr int kTargetStarsTag = 211;
constexpr int kCurrencyTag = 212;

// A record without an attribute object counts as level 0, so callers need no null check of their
// own.
int level(const BagObject& record) {
    return record.eaObject ? record.eaObject->strengthLevel : 0;
}
int breakthrough(const BagObject& record) {
    return record.eaObject ? record.eaObject->breakthroughLevel : 0;
}
int quality(int sysId) {
    return design::cellInt(pack::equipRow(sysId), "j");
}

} // namespace

bool ForgingJiChengLayer::init() {
    if (!initPage("forging_effect"))
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addHelpButton(this, 28, {-430.f, 250.f}, kModeButtonPriority, 2);
    // The two slots use the indices 1000 and 1001. The touch handlers treat every index below
    // kSourceSlot as a panel cell, so cell indices must stay under 1000.
    addSlot(kSourceSlot, kSource, kDragDropSlot, kSourceSlot);
    addSlot(kTargetSlot, kTarget, kDragDropSlot, kTargetSlot);
    sourceBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSource.x, kSource.y, 0);
    targetBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kTarget.x, kTarget.y, 0);
    termsLabel_ = screenkit::label(this, texts::get("ForJiCheng_1"), {-232.f, 65.f}, {24.f, {255, 255, 0}}, 2);
    if (termsLabel_)
        termsLabel_->setTag(kTermsTag);
    for (int i = 0; i < 2; ++i)
        imageButton("btn_circle_n.png", kModeAt[i], i + 1, kModeButtonPriority,
                    [this](engine::MenuItem* sender) { function_menuitem(sender ? sender->tag() : 0); });
    screenkit::label(this, texts::get("ForJiCheng_2"), {-298.f, -140.f});
    screenkit::label(this, texts::get("ForJiCheng_3"), {helper->isYinni() ? -88.f : -98.f, -140.f},
                     {screenkit::kDefaultFontSize, {51, 204, 255}});
    marker_ = pack::addSprite(this, "btn_circle_s.png", kModeAt[0].x, kModeAt[0].y, 2);
    screenkit::textButton(this, texts::get("ForJiCheng_4"), {-380.f, -220.f}, kTransferTag,
                          [this](engine::MenuItem*) { function_menuitem(kTransferTag); });
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    currency_ = pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1, kCurrencyTag);
    priceLabel_ =
        screenkit::label(this, "0", {-208.f, -235.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});
    // Refused replies are asked for too, because onTransfer must lower goldPending_ after a
    // refusal as well; otherwise gold transfers would stay blocked.
    replies_.on(90, 2, this, &ForgingJiChengLayer::onTransfer).alsoRefused();
    // Comes last because it fills the terms and price labels and places the marker, which have to
    // exist by then. It also draws both star rows in their empty state.
    updateLeftView();
    return true;
}

void ForgingJiChengLayer::loadItemData() {
    // No record is filtered out here: whether a piece can be source or target depends on what is
    // already chosen, so pick decides that.
    forge::fillCandidates(candidates_.get(), [](const BagObject&) { return true; });
    if (panel_)
        panel_->loadScrollLayerData(1);
}

// A filled slot shows the tip of its record, and an empty one, whose unit id is 0, shows nothing.
void ForgingJiChengLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() < kSourceSlot)
        tipOfCell(item->index());
    else if (item->index() == kSourceSlot && sourceUnit_ != 0)
        tipOfRecord(sourceUnit_, 0);
    else if (item->index() == kTargetSlot && targetUnit_ != 0)
        tipOfRecord(targetUnit_, 0);
}

void ForgingJiChengLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() < kSourceSlot) {
        pick(item->index());
    } else if (item->index() == kSourceSlot) {
        // Removing the source drops the target as well, since the target was accepted against this
        // source's level and breakthrough. resetView redraws the page itself, hence the early
        // return.
        resetView();
        return;
    } else if (item->index() == kTargetSlot) {
        clearSlot(kTargetIconTag, targetBackground_);
        targetUnit_ = 0;
        targetLevel_ = 0;
    }
    findStrengShiftCost();
    updateLeftView();
}

// Works in two stages: with no source chosen the cell becomes the source, otherwise it is tried as
// the target. A rejected piece leaves the fields and slots as they were and only shows a tip.
void ForgingJiChengLayer::pick(int cell) {
    const BagObject* copy = candidate(cell);
    // The panel cell holds a copy, so it only supplies the unit id. Level, breakthrough and
    // quality are read from the record now in the bag, and a piece that has left the bag is
    // ignored.
    const BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr;
    if (!live)
        return;
    if (sourceUnit_ == 0) {
        if (!forge::canBeTransferSource(level(*live))) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("ForJiCheng_10"));
            return;
        }
        sourceUnit_ = live->unitId;
        sourceLevel_ = level(*live);
        sourceBreakthrough_ = breakthrough(*live);
        sourceQuality_ = quality(live->sysId);
        if (DragDropSprite* icon = showOnSlot(live->sysId, kSource, kSourceIconTag, sourceBackground_))
            icon->setBagColor(ConfigDataHelper::sharedConfigDataHelper()->getItemColorIndex(live->sysId));
        return;
    }
    // The source can't be its own target. Any other piece is judged by comparing both levels and
    // both breakthroughs; the two failures share one tip.
    if (live->unitId == sourceUnit_ ||
        !forge::canBeTransferTarget(sourceLevel_, sourceBreakthrough_, level(*live), breakthrough(*live))) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("ForJiCheng_11"));
        return;
    }
    // A target may already be chosen. The new one replaces it, so the old icon has to go before
    // showOnSlot adds another under the same tag.
    clearSlot(kTargetIconTag, targetBackground_);
    targetUnit_ = live->unitId;
    targetLevel_ = level(*live);
    targetQuality_ = quality(live->sysId);
    if (DragDropSprite* icon = showOnSlot(live->sysId, kTarget, kTargetIconTag, targetBackground_))
        icon->setBagColor(ConfigDataHelper::sharedConfigDataHelper()->getItemColorIndex(live->sysId));
}

// The terms depend on the source alone and can be shown before a target is chosen. The silver
// price also needs both qualities, so it is computed only once both slots are filled.
void ForgingJiChengLayer::findStrengShiftCost() {
    if (sourceUnit_ == 0)
        return;
    const forge::TransferTerms found = forge::transferTerms(sourceLevel_, sourceBreakthrough_);
    terms_.b = found.b;
    terms_.c = found.c;
    terms_.gold = found.gold;
    terms_.silverBase = found.silverBase;
    if (targetUnit_ != 0)
        silver_ = forge::transferSilver(found.silverBase, sourceQuality_, targetQuality_);
}

// In gold mode the same gold amount goes into the sentence and the price label. In silver mode the
// sentence carries b and c, or a fixed text when the terms are broken, and the price is silver_.
void ForgingJiChengLayer::showTerms() {
    if (!termsLabel_ || !priceLabel_)
        return;
    if (gold_) {
        termsLabel_->setString(texts::format("ForJiCheng_9", {terms_.gold}));
        priceLabel_->setString(std::to_string(terms_.gold));
    } else {
        termsLabel_->setString(terms_.broken() ? std::string(texts::get("ForJiCheng_7"))
                                               : texts::format("ForJiCheng_8", {terms_.b, terms_.c}));
        priceLabel_->setString(std::to_string(silver_));
    }
    if (marker_)
        marker_->setPosition(kModeAt[gold_ ? 1 : 0]);
    // The icon differs per mode, so the sprite is replaced rather than changed. The field is
    // assigned again at once and never keeps pointing at the removed sprite.
    if (currency_)
        currency_->removeFromParent(true);
    currency_ = pack::addSprite(this, gold_ ? "icon_yuanbao.png" : "icon_yinliang.png", forge::kCostIconX, -235.f, 1, kCurrencyTag);
}

// Both rows are removed by tag and built anew, otherwise each call would stack another row on the
// old one. For a source of level 12 and breakthrough 1 the upper row is created with 1, 30 and 12;
// an empty slot passes 0 for the level. The target row always gets breakthrough 0.
void ForgingJiChengLayer::updateLeftView() {
    for (int tag : {kSourceStarsTag, kTargetStarsTag})
        if (engine::Node* old = childByTag(tag))
            old->removeFromParent(true);
    if (QHStarPointNode* row =
            QHStarPointNode::create(sourceUnit_ ? sourceBreakthrough_ : 0, 30, sourceUnit_ ? sourceLevel_ : 0, 0.8f)) {
        row->setPosition(-373.f, 220.f);
        addChild(row, 1, kSourceStarsTag);
    }
    if (QHStarPointNode* row = QHStarPointNode::create(0, 30, targetUnit_ ? targetLevel_ : 0, 0.8f)) {
        row->setPosition(-373.f, 30.f);
        addChild(row, 1, kTargetStarsTag);
    }
    showTerms();
}

// Shared entry for the mode buttons, the transfer button and the dialog's answer, told apart by
// tag. Changing the mode only changes what is shown; nothing is sent until a transfer is
// requested.
void ForgingJiChengLayer::function_menuitem(int tag) {
    switch (tag) {
    case kSilverTag:
    case kGoldTag:
        gold_ = tag == kGoldTag;
        showTerms();
        return;
    case kTransferTag:
        if (sourceUnit_ == 0 || targetUnit_ == 0)
            return;
        if (!gold_) {
            send();
            return;
        }
        if (goldPending_) {
            engine::log("ForgingJiChengLayer: a transfer for gold is outstanding, not sent again");
            return;
        }
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {terms_.gold}), this,
                [](engine::Node* target, engine::Node*) {
                    // The callback receives a plain node, so the cast makes sure it is this page
                    // before the confirmation re-enters the switch with kConfirmTag.
                    if (auto* page = dynamic_cast<ForgingJiChengLayer*>(target))
                        page->function_menuitem(kConfirmTag);
                },
                kGoldTipKind)) {
            dialog->setTag(kConfirmTag);
            dialog->show();
        }
        return;
    case kConfirmTag:
        send();
        return;
    default:
        return;
    }
}

void ForgingJiChengLayer::send() {
    // Checked again although function_menuitem did so before opening the dialog: the confirmation
    // arrives later, and another gold request may have gone out meanwhile.
    if (gold_ && goldPending_) {
        engine::log("ForgingJiChengLayer: a transfer for gold is outstanding, not sent again");
        return;
    }
    // Either piece may have left the bag since it was picked. In that case nothing is sent and the
    // whole selection is cleared.
    const BagObject* source = forge::findByUnitId(sourceUnit_);
    const BagObject* target = forge::findByUnitId(targetUnit_);
    if (!source || !target) {
        engine::log("ForgingJiChengLayer: a chosen piece is gone, nothing sent");
        resetView();
        return;
    }
    game::GForge::Msg_90_2 request;
    request.set_originequipid(source->unitId);
    request.set_targetequipid(target->unitId);
    request.set_useyuanbao(gold_);
    goldPending_ = gold_;
    SocketHelper::sharedSocketHelper()->sendMessage(90, 2, request, Loading::Quick);
}

void ForgingJiChengLayer::onTransfer(const game::GForge::Msg_90_2_& reply, const ResponseData& response) {
    // Lowered before any return, so a refusal or a failed result also allows the next gold
    // transfer.
    goldPending_ = false;
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingJiChengLayer: the transfer was refused");
        // A refusal keeps both pieces selected, so the player can try again without picking them
        // anew.
        updateLeftView();
        return;
    }
    engine::log("success = %d", reply.result());
    if (reply.result() == 1) {
        playEffect(1, "forge_an_", 5, 9, kSource, texts::get("ForJiCheng_5"), {-238.f, 0.f});
        playEffect(1, "forge_an_", 9, 5, kTarget, "", {-238.f, 0.f});
        playForgingFlash();
    } else {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("ForJiCheng_6"));
    }
    // The pieces' levels changed with the pushes before the reply: the panel shows the copies
    // taken now.
    loadItemData();
    // Runs for a failed result as well as for success, so the next transfer starts from a new
    // choice with levels read afresh.
    resetView();
}

// Clears the icons and the fields first and redraws last, because updateLeftView reads those
// fields. gold_ is left alone, so the chosen mode survives.
void ForgingJiChengLayer::resetView() {
    clearSlot(kSourceIconTag, sourceBackground_);
    clearSlot(kTargetIconTag, targetBackground_);
    sourceUnit_ = targetUnit_ = 0;
    sourceLevel_ = targetLevel_ = sourceBreakthrough_ = 0;
    terms_ = forge::TransferTerms();
    silver_ = 0;
    updateLeftView();
}
