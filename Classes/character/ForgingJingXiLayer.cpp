/*
 * Washes the skill of an orange piece by request 90/11 and shows which skill it carries. A double
 * tap in the panel selects a piece and updateLeftView draws its icon, the stone count and the
 * skill, coloured by whether it fits the player's job. The button looks the piece up and counts
 * the stones again before sending, and onWashed redraws from the bag record. The stone and the
 * quality bound are those of the refining page.
 */
#include "character/ForgingJingXiLayer.h"

#include "character/ForgingJingLianLayer.h"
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
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

namespace {

const engine::Point kSlot(-358.f, 100.f);
const engine::Point kStone(-118.f, 100.f);
const engine::Point kSkill(-238.f, -100.f);
constexpr int kStoneQuality = 5;
const engine::Color3 kOwnSkill(250, 200, 60);
const engine::Color3 kOtherSkill(200, 50, 50);

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

// Unlike refining there is no upper limit: a piece of quality 5 or more stays eligible however
// often it is washed. That is why onWashed has no need to reload the panel.
bool isWashCandidate(const BagObject& record) {
    XDataDictionary* row = pack::equipRow(record.sysId);
    return row && design::cellInt(row, "j") > forge::kRefiningMinQuality;
}

} // namespace

// Defined here, where BagObject is a complete type, because the page owns a record of it in
// stones_.
ForgingJingXiLayer::~ForgingJingXiLayer() = default;

bool ForgingJingXiLayer::init() {
    if (!initPage(nullptr))
        return false;
    setPosition(screenkit::visibleCentre());
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    GameHelper::sharedGameHelper()->addTextSpriteBannerTitle(this, "请,双,击,卸,下,装,备", {-238.f, 240.f}, 1.f, -1, 1);
    screenkit::label(this, texts::get("ForJingXi_1"), {-299.f, 10.f},
                     {screenkit::kDefaultFontSize, {255, 255, 255}, {1.f, 0.5f}});
    skillLine_ = screenkit::label(this, "", {-287.f, 10.f}, {screenkit::kDefaultFontSize, kOwnSkill, screenkit::kLeft});
    addSlot(kMainSlot, kSlot, kDragDropSlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 0);
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    showStones(0);
    pack::addSprite(this, "ui/pack/box_bg.png", kSkill.x, kSkill.y, 1);
    screenkit::textButton(this, texts::get("ForJingXi_2"), {-380.f, -220.f}, kWashTag, this,
                          &ForgingJingXiLayer::function_menuitem);
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1);
    // The price is a constant, so this label is filled once and selection or reset leaves it
    // alone.
    costLabel_ = screenkit::label(this, std::to_string(kPrice), {-208.f, -235.f},
                                  {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});
    // onWashed also receives refused replies and separates them by the response state.
    replies_.on(90, 11, this, &ForgingJingXiLayer::onWashed).alsoRefused();
    return true;
}

void ForgingJingXiLayer::showStones(int need) {
    // stones_ is the stack from the last fetch, and null counts as 0 owned.
    materialSprite(forge::kRefiningStone, stones_ ? stones_->num : 0, need, kStoneQuality, kStone, kStoneSpriteTag);
}

void ForgingJingXiLayer::loadItemData() {
    forge::fillCandidates(candidates_.get(), isWashCandidate);
    if (panel_)
        panel_->loadScrollLayerData(1);
}

void ForgingJingXiLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() < kMainSlot)
        tipOfCell(item->index());
    else if (item->index() == kMainSlot && selectedIndex_ != -1)
        tipOfRecord(selectedUnit_, 0);
}

void ForgingJingXiLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    // A double tap on the main slot takes the piece off, and one on a panel cell selects it,
    // replacing the piece before. Other indices do nothing.
    if (item->index() == kMainSlot) {
        resetLeftView();
    } else if (item->index() < kMainSlot) {
        const BagObject* copy = candidate(item->index());
        // The lookup by unit id replaces the panel's copy with the bag's record, so the skill
        // shown is the current one.
        const BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr;
        if (!live)
            return;
        selectedIndex_ = item->index();
        updateLeftView(live);
    }
}

void ForgingJingXiLayer::updateLeftView(const BagObject* entry) {
    clearSlot(kSlotIconTag, slotBackground_);
    if (!entry)
        return;
    selectedUnit_ = entry->unitId;
    if (!pack::equipRow(entry->sysId))
        return;
    showOnSlot(entry->sysId, kSlot, kSlotIconTag, slotBackground_);
    stones_ = forge::ownedStack(forge::kRefiningStone);
    // A wash needs one stone, which matches the check for at least one in function_menuitem.
    showStones(1);
    // Removed before the skill is known, so a piece without a skill shows no icon and repeated
    // selections don't pile icons up.
    if (engine::Node* icon = childByTag(kSkillIconTag))
        icon->removeFromParent(true);
    // A missing attribute object is treated like skill id 0, meaning no skill: the line is emptied
    // and no icon is added.
    const int skillId = entry->eaObject ? entry->eaObject->xilianSkillId : 0;
    engine::log("skillid = %d", skillId);
    if (skillId == 0) {
        skillLine_->setString("");
        return;
    }
    XDataDictionary* skill = design::findRow(design::config()->skillInfoArray, "a", skillId);
    if (!skill)
        return;
    if (engine::Sprite* icon = TextureHelper::shared()->getSkillSpriteFromSkillId(skillId)) {
        icon->setPosition(kSkill);
        addChild(icon, 2, kSkillIconTag);
    }
    const std::string name = design::cellText(skill, "c");
    // Column "b" of the skill row is compared with the player's job. If both are 2, the plain name
    // appears in kOwnSkill; a 3 against job 2 puts the name into the "ForJingXi_5" text in
    // kOtherSkill.
    if (design::cellInt(skill, "b") == screenkit::role()->job) {
        skillLine_->setString(name);
        skillLine_->setColor(kOwnSkill);
    } else {
        skillLine_->setString(texts::format("ForJingXi_5", {name}));
        skillLine_->setColor(kOtherSkill);
    }
}

// Does nothing without a selection, as the page is then already empty.
void ForgingJingXiLayer::resetLeftView() {
    if (selectedIndex_ == -1)
        return;
    clearSlot(kSlotIconTag, slotBackground_);
    // Dropped before showStones below, which would otherwise still show the old count.
    stones_.reset();
    selectedIndex_ = -1;
    selectedUnit_ = 0;
    skillLine_->setString("");
    showStones(0);
    if (engine::Node* icon = childByTag(kSkillIconTag))
        icon->removeFromParent(true);
}

// Three checks come before the request: a piece is selected, it is still in the bag, and at least
// one stone is owned. A vanished piece resets the page instead of sending its old id.
void ForgingJingXiLayer::function_menuitem(engine::MenuItem*) {
    if (selectedIndex_ == -1) {
        scenes()->showQuickTip(texts::get("ForJingLian_11"));
        return;
    }
    const BagObject* live = forge::findByUnitId(selectedUnit_);
    if (!live) {
        engine::log("ForgingJingXiLayer: the selected piece is gone");
        resetLeftView();
        return;
    }
    // Fetched again because the bag may have changed since the piece was selected.
    stones_ = forge::ownedStack(forge::kRefiningStone);
    if (!stones_ || stones_->num <= 0) {
        scenes()->showQuickTip(texts::get("ForJingLian_10"));
        return;
    }
    game::GForge::Msg_90_11 request;
    request.set_equipid(live->unitId);
    washGuard_.send(request, Loading::Quick);
}

void ForgingJingXiLayer::itemClicked(engine::MenuItem*) {
    scenes()->showItemInfoFromId(kTipPriority, 2, forge::kRefiningStone, this);
}

void ForgingJingXiLayer::onWashed(const game::GForge::Msg_90_11_& reply, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingJingXiLayer: the skill wash was refused");
        // After a refusal the selected piece is redrawn, which also refreshes the stone count.
        if (selectedIndex_ != -1)
            if (const BagObject* live = forge::findByUnitId(selectedUnit_))
                updateLeftView(live);
        return;
    }
    if (reply.result() != 1) {
        scenes()->showQuickTip(texts::get("ForJingXi_4"));
        return;
    }
    // The effect belongs to the successful wash and plays even if the slot was emptied in the
    // meantime; only the redraw depends on a selection.
    playEffect(1, "forge_an_", 5, 9, kSkill, texts::get("ForJingXi_3"), {-238.f, 0.f});
    if (selectedIndex_ != -1)
        updateLeftView(forge::findByUnitId(selectedUnit_));
}
