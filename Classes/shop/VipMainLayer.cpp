/*
 * Lays out the VIP screen from the role's record and a level table, then keeps the bought status
 * current. The thresholds and tier names are read first, then the nodes are built under tags, by
 * which later refreshes find them again. The status is worked out afresh from its end time and the
 * server time once a second and on a role push, so no countdown is stored. A tap on a tier only
 * moves the selection; buying passes several checks and a confirmation before the request goes
 * out.
 */
#include "shop/VipMainLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/TextFormatter.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "shop/VipLevelLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"
#include "vip.pb.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using engine::Point;

constexpr const char* kSheet = "vip";
constexpr const char* kRefresh = "refreshStatus";
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kGrey(100, 100, 100);
// The right panel (its centre and half its width) and the row of the VIP icon and level line.
constexpr float kRightPanelX = 238.f;
// Puts the panel's left edge at 238 - 235 = 3, from which the tier info's position is worked out.
constexpr float kRightPanelHalfWidth = 235.f;
// The tier info's height and, under it, the activation button's, whose lower edge meets the bottom
// plate's (280 below the middle).
constexpr float kTierInfoY = -190.f;
constexpr int kActivateY = -250;
constexpr float kVipLineY = 225.f;

XDataArray* levelTable() {
    return design::table(VipMainLayer::kLevelTable);
}

std::string columnText(const XDataDictionary* row, int column) {
    const char* key = ConfigDataHelper::columnKey(column);
    return key ? design::cellText(row, key) : std::string();
}
bool hasColumn(const XDataDictionary* row, int column) {
    const char* key = ConfigDataHelper::columnKey(column);
    return key && row && row->valueForKey(key);
}

} // namespace

// Picks the largest unit that fits the time left and adds one to the whole units, so a running
// status never shows 0. With 90000 s left the number is 90000 / 86400 + 1 = 2 days; 59 s give 0 +
// 1 = 1 minute. An exact 86400 s also reads as 2 days.
VipMainLayer::Countdown VipMainLayer::countdownFor(std::int64_t endMs, std::int64_t nowMs) {
    Countdown result;
    const long long s = (endMs - nowMs) / 1000;
    if (s <= 0)
        return result;
    result.running = true;
    long long unit = 60;
    result.unitKey = "VipMainLayer_15";
    if (s >= 86400) {
        unit = 86400;
        result.unitKey = "VipMainLayer_13";
    } else if (s >= 3600) {
        unit = 3600;
        result.unitKey = "VipMainLayer_14";
    }
    result.number = s / unit + 1;
    return result;
}

// Counts the days left as countdownFor does, whole days plus one, and adds the tier's days. For 30
// more days, 769 whole days left give 769 + 1 + 30 = 800, still allowed; 770 give 801 and reach
// the limit. A status that has run out is never held back.
bool VipMainLayer::reachesLimit(std::int64_t endMs, std::int64_t nowMs, int days) {
    const long long s = (endMs - nowMs) / 1000;
    if (s <= 0)
        return false;
    return s / 86400 + 1 + days > kMaxDays;
}

// Expects ascending thresholds and aims at the first one above the charged amount. With two or
// more entries the last is never a target: for 0, 100, 500 and 1000 the top is 500, so 99 aims at
// 100, 100 aims at 500, and 700 stays at 500.
int VipMainLayer::nextTarget(const std::vector<int>& thresholds, int charged) {
    if (thresholds.empty())
        return 0;
    const int top = thresholds.size() >= 2 ? thresholds[thresholds.size() - 2] : thresholds.back();
    if (charged >= top)
        return top;
    for (int value : thresholds)
        if (value > charged)
            return value;
    return top;
}

// The product is widened because charged * 100 leaves the int range from about 21.5 million on.
// The division rounds down, so 199 of 200 gives 99 and the bar fills only when the target is met;
// a negative amount is held at 0.
float VipMainLayer::percentOf(int charged, int target) {
    if (target <= 0)
        return 100.f;
    return float(std::clamp<long long>(static_cast<long long>(charged) * 100 / target, 0, 100));
}

// Goes below zero once the charged amount passes the target, as nextTarget stops rising at its
// top; callers that want an amount still missing cut it at 0 themselves.
int VipMainLayer::yuanbaoToNextLevel() const {
    // A negative charged amount counts as nothing charged.
    const long long charged = std::max(screenkit::role()->chargeYuanbao, 0);
    const long long left = static_cast<long long>(nextLevelTarget_) - charged;
    return int(std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

VipMainLayer* VipMainLayer::create() {
    return screenkit::create<VipMainLayer>();
}

bool VipMainLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    XDataArray* table = levelTable();
    const int rows = table ? table->count() : 0;
    // Rows are looked up by their key in column a, from 1 to the row count, so the thresholds
    // follow the keys whatever the order of the rows; a key without a row is passed over.
    for (int key = 1; key <= rows; ++key)
        if (XDataDictionary* row = design::findRow(table, "a", key))
            levelThresholds_.push_back(design::cellInt(row, "c"));
    // A table under two levels has no top level to aim at: the bar is full.
    topVipLevel_ = rows >= 3 ? rows - 2 : 0;
    // The target goes by the charged amount, not by the VIP level, and must be set before
    // onLoadResourse, which builds the bar and the level line from it.
    nextLevelTarget_ = rows >= 3 ? nextTarget(levelThresholds_, screenkit::role()->chargeYuanbao) : 0;
    for (int t = 0; t < kTiers; ++t) {
        char key[24];
        std::snprintf(key, sizeof key, "VipMainLayer_%d", t + 1);
        tierNames_[t] = texts::get(key);
    }
    setPosition(screenkit::visibleCentre());
    onLoadResourse();
    updateScrollView();
    // The tick moves the countdown and brings up the expired look while no message arrives.
    schedule(kRefresh, [this](float) { refreshStatus(); }, 1.f);
    replies_.on(20, 15, this, &VipMainLayer::onRolePush);
    // 320/8 has no reply of its own: the role push carries the new war-soul time.
    activation_.answeredBy(20, 15);
    return true;
}

void VipMainLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    const RoleObject* role = screenkit::role();
    engine::log("VipMainLayer: VIP %d, %d of %d charged, %zu privileges", role->vipLevel, role->chargeYuanbao,
                nextLevelTarget_, privilegeTexts_.size());
}

void VipMainLayer::onExit() {
    replies_.exit();
    unschedule(kRefresh);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void VipMainLayer::onRolePush(const ResponseData&) {
    refreshStatus();
}

// Builds the fixed nodes once and tags those that refreshStatus and updateInfo change later.
// refreshStatus must come last, as it looks these nodes up to fill in the countdown and the
// activation button's text.
void VipMainLayer::onLoadResourse() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const RoleObject* role = screenkit::role();
    helper->addTitleLayerBgWithTitle(this, "武,魂", Point(0.f, 13.f), 1.f, -1, 0);
    // The shared bottom plate spans the whole window (as on the other pages); the right panel
    // stands on it.
    screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, 1);
    screenkit::sprite(this, "vip_wuhun_right_bg.png", {kRightPanelX, 0.f}, 1);

    // The VIP line stands above the progress bar, with the expiry label under the icon and still
    // above the bar, clear of the first tier row.
    if (engine::Sprite* icon = screenkit::sprite(this, "vip_icon.png", {-420.f, kVipLineY}, 2))
        icon->setTag(kVipIconTag);
    if (engine::CharMapLabel* level =
            engine::CharMapLabel::create(std::to_string(role->vipLevel), "fonts/vip_number.png", 29, 40, '0')) {
        level->setPosition(-360.f, kVipLineY);
        addChild(level, 2, kLevelNumberTag);
    }
    if (engine::SystemFontLabel* expired =
            screenkit::label(this, texts::get("VipMainLayer_4"), {-420.f, kVipLineY - 45.f}, {22.f, {200, 50, 50}}, 2))
        expired->setTag(kExpiredTag);

    const int missing = std::max(yuanbaoToNextLevel(), 0);
    const std::string levelLine = role->vipLevel < topVipLevel_
                                      ? texts::format("VipMainLayer_5", {missing, role->vipLevel + 1})
                                      : std::string(texts::get("VipMainLayer_6"));
    screenkit::label(this, levelLine, {-300.f, kVipLineY}, {24.f, kWhite, screenkit::kLeft}, 2);

    const Point barAt(-238.f, 150.f);
    if (engine::Sprite* back = screenkit::sprite(this, "vip_progressbar_bg.png", barAt, 2))
        back->setScale(0.9f);
    if (engine::ProgressView* bar = engine::ProgressView::create(screenkit::frameOrBlank("vip_progressbar.png"))) {
        bar->setType(engine::ProgressViewType::Bar);
        bar->setMidpoint(Point(0.f, 0.f));
        bar->setBarChangeRate(Point(1.f, 0.f));
        bar->setPercentage(percentOf(role->chargeYuanbao, nextLevelTarget_));
        bar->setScale(0.9f);
        bar->setPosition(barAt);
        addChild(bar, 3);
    }
    char amounts[48];
    std::snprintf(amounts, sizeof amounts, "%d/%d", role->chargeYuanbao, nextLevelTarget_);
    screenkit::label(this, amounts, barAt, {20.f}, 4);

    // The rows stand 125 apart, at 62, -63 and -188, and carry the tags 100 to 102. clickCallBack
    // derives the tier from the tag and repeats this spacing for the selection frame, so the two
    // must change together.
    for (int t = 0; t < kTiers; ++t) {
        const float y = 62.f - 125.f * float(t);
        helper->AddSpriteFrameMenu("vip_wuhun_item_bg.png", "vip_wuhun_item_bg.png", kPriority, this, this,
                                   GameHelper::menuHandler(&VipMainLayer::clickCallBack), Point(-310.f, y),
                                   kTierTagBase + t, kTierTagBase + t, 2);
        screenkit::sprite(this, "vip_wuhun_bg.png", {-440.f, y}, 3);
        char tierPicture[32];
        std::snprintf(tierPicture, sizeof tierPicture, "vip_wuhun_%d.png", t + 1);
        screenkit::sprite(this, tierPicture, {-440.f, y}, 4);
        if (engine::SystemFontLabel* name = helper->addBMLabel(this, tierNames_[t].c_str(), Point(-330.f, y + 20.f),
                                                               t == 2 ? 0.7f : 0.8f))
            name->setZOrder(4);
        screenkit::picture(this, "ui/moneyicon/moneyicon_1.png", {-350.f, y - 25.f}, 4);
        screenkit::label(this, std::to_string(kPrices[t]), {-320.f, y - 25.f}, {24.f, kWhite, screenkit::kLeft}, 4);
    }
    selectFrame_ = screenkit::sprite(this, "vip_wuhun_select.png", {-310.f, 62.f}, 5);

    // This text lasts only at VIP 0: from level 1 on, the refreshStatus call at the end of this
    // method lets updateInfo replace it with the selected tier's text.
    const int infoAmount = role->vipLevel < topVipLevel_ ? std::max(yuanbaoToNextLevel(), 0) : yuanbaoToNextLevel();
    if (XColorText* info = XColorText::create(texts::format("VipMainLayer_8", {infoAmount}), 24, 600)) {
        // The text runs from the left of its box: the box starts just inside the right panel.
        info->setPosition(kRightPanelX - kRightPanelHalfWidth + 30.f + 300.f, kTierInfoY);
        addChild(info, 2, kTierInfoTag);
    }
    if (engine::SystemFontLabel* caption =
            screenkit::label(this, texts::get("VipMainLayer_10"), {-420.f, -260.f}, {22.f}, 2))
        caption->setTag(kCountCaptionTag);
    if (engine::CharMapLabel* number = engine::CharMapLabel::create("0", "fonts/zl_num_small.png", 20, 26, '0')) {
        number->setPosition(-300.f, -260.f);
        addChild(number, 2, kCountNumberTag);
    }
    helper->AddTextMenu(texts::get("VipMainLayer_9"), kPriority, this, this,
                        GameHelper::menuHandler(&VipMainLayer::menuCallBack), 400, 190, kCompareTag, kCompareTag, 2);
    helper->AddGreenTextMenu(texts::get("VipMainLayer_7"), kPriority, this, this,
                             GameHelper::menuHandler(&VipMainLayer::menuCallBack), 400, 130, kRechargeTag,
                             kRechargeTag, 2);
    // Under the tier info on the right panel: below the third tier row there is no room for it inside
    // the bottom plate.
    helper->AddTextMenu(texts::get("VipMainLayer_16"), kPriority, this, this,
                        GameHelper::menuHandler(&VipMainLayer::menuCallBack), int(kRightPanelX), kActivateY,
                        kActivateTag, kActivateTag, 2);
    refreshStatus();
}

// Can be called again, since the old texts and the old list node are dropped first. Row 0 of the
// table holds the text patterns, the level's row the numbers that go into them; VIP 0 is shown the
// privileges of level 1.
void VipMainLayer::updateScrollView() {
    privilegeTexts_.clear();
    removeChildByTag(kPrivilegesTag);
    XDataArray* table = levelTable();
    const RoleObject* role = screenkit::role();
    XDataDictionary* header = design::rowAt(table, 0);
    XDataDictionary* levelRow =
        role->vipLevel == 0 ? design::findRow(table, "b", 1) : design::findRow(table, "b", role->vipLevel);
    if (header && levelRow) {
        const int columns = levelRow->count();
        // Reading starts at column 3 and the row's cell count, shifted by the same 3, sets the
        // end; column 52 and beyond are never read. Gaps and values of 0 or less add no line.
        for (int column = 3; column < columns + 3 && column < 52; ++column) {
            if (!hasColumn(header, column) || !hasColumn(levelRow, column))
                continue;
            const int value = design::cellInt(levelRow, ConfigDataHelper::columnKey(column));
            if (value > 0)
                privilegeTexts_.push_back(TextFormatter::format(columnText(header, column), {value}, columnText(header, column)));
        }
    }
    engine::Node* content = engine::Node::create();
    // Each line takes 48, but the content is never lower than the 230 window: 4 lines need 192 and
    // get 230, 7 lines get 336. Lines hang from the top edge, so a short list starts at the top of
    // the window.
    const float height = 48.f * float(privilegeTexts_.size());
    content->setContentSize(engine::Size(610.f, std::max(height, 230.f)));
    for (std::size_t i = 0; i < privilegeTexts_.size(); ++i) {
        char line[512];
        std::snprintf(line, sizeof line, "%d、%s", int(i + 1), privilegeTexts_[i].c_str());
        screenkit::label(content, line, {30.f, std::max(height, 230.f) - 48.f * float(i)}, {24.f, kWhite, {0.f, 1.f}});
    }
    if (SliderScrollViewNode* list = SliderScrollViewNode::create(engine::Size(610.f, 230.f), content, kPriority,
                                                                  std::max(height, 230.f), 0, nullptr,
                                                                  kSliderScrollViewDirectionVertical)) {
        list->setSliderOffset(Point(15.f, 0.f));
        list->setPosition(10.f, -150.f);
        addChild(list, 2, kPrivilegesTag);
    }
}

// Keeps nothing between calls, so it may run at any rate. Three states can result: running, run
// out with a VIP level, and run out at VIP 0; only the second greys the icon and level and shows
// the expired label.
void VipMainLayer::refreshStatus() {
    const RoleObject* role = screenkit::role();
    const std::int64_t now = screenkit::store()->serverTime;
    const Countdown countdown = countdownFor(role->vipTime, now);
    GameHelper* helper = GameHelper::sharedGameHelper();
    auto* caption = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCountCaptionTag));
    auto* number = dynamic_cast<engine::CharMapLabel*>(childByTag(kCountNumberTag));
    engine::Node* icon = childByTag(kVipIconTag);
    engine::Node* level = childByTag(kLevelNumberTag);
    engine::Node* expired = childByTag(kExpiredTag);
    bool lapsed = false;
    if (countdown.running) {
        helper->updateTextMenu(this, kActivateTag, kActivateTag, texts::get("VipMainLayer_11"));
        if (caption) {
            caption->setString(texts::format("VipMainLayer_12", {texts::get(countdown.unitKey)}));
            caption->setVisible(true);
        }
        if (number) {
            char text[32];
            std::snprintf(text, sizeof text, "%lld", countdown.number);
            number->setString(text);
        }
    } else {
        helper->updateTextMenu(this, kActivateTag, kActivateTag, texts::get("VipMainLayer_16"));
        if (caption)
            caption->setString("");
        if (number)
            number->setString("");
        lapsed = role->vipLevel > 0;
        if (caption)
            caption->setVisible(!lapsed);
    }
    for (engine::Node* node : {icon, level})
        if (node)
            node->setColor(lapsed ? kGrey : kWhite);
    if (expired)
        expired->setVisible(lapsed);
    updateInfo();
}

void VipMainLayer::updateInfo() {
    const RoleObject* role = screenkit::role();
    if (role->vipLevel < 1)
        return;
    // The tier counts from 1 and the arrays from 0; the clamp keeps the index between 0 and 2 even
    // for a selection out of range.
    const int t = std::clamp(selectedTier_, 1, kTiers) - 1;
    // More than 999 ms is the same bound as in countdownFor, where 999 / 1000 gives 0, so this
    // text and the countdown switch together.
    const char* key = role->vipTime - screenkit::store()->serverTime > 999 ? "VipMainLayer_17" : "VipMainLayer_18";
    auto* info = dynamic_cast<XColorText*>(childByTag(kTierInfoTag));
    if (info)
        info->setColorText(texts::format(key, {kColours[t], tierNames_[t], kColours[t], kDays[t]}));
}

bool VipMainLayer::isReachUpLimit() const {
    if (selectedTier_ < 1 || selectedTier_ > kTiers)
        return false;
    return reachesLimit(screenkit::role()->vipTime, screenkit::store()->serverTime, kDays[selectedTier_ - 1]);
}

void VipMainLayer::clickCallBack(engine::MenuItem* sender) {
    if (!sender || sender->tag() < kTierTagBase || sender->tag() >= kTierTagBase + kTiers)
        return;
    const int index = sender->tag() - kTierTagBase;
    if (selectFrame_) {
        selectFrame_->setPosition(-310.f, 62.f - 125.f * float(index));
        selectFrame_->setVisible(true);
    }
    selectedTier_ = index + 1;
    updateInfo();
}

void VipMainLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    switch (sender->tag()) {
    case kCompareTag:
        if (VipLevelLayer* compare = VipLevelLayer::create())
            scenes->openSubFullScreenLayer(compare, 40);
        break;
    case kRechargeTag: {
        // Closing the screen can drop the last reference to this layer; the hold keeps it alive
        // while its own handler is still running.
        [[maybe_unused]] engine::Retained<VipMainLayer> keep(this);
        scenes->closeFullScreenLayer();
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(3100, 3170);
        break;
    }
    case kActivateTag: {
        // The checks go from the choice to the role and then to the time limit, and the first that
        // fails shows its tip and stops. Nothing is sent here: the dialog's answer goes to
        // yesNoClickCallBack, which knows the dialog by its tag.
        if (selectedTier_ < 1 || selectedTier_ > kTiers) {
            scenes->showQuickTip(texts::get("VipMainLayer_21"));
            return;
        }
        if (screenkit::role()->vipLevel < 1) {
            scenes->showQuickTip(texts::get("VipMainLayer_20"));
            return;
        }
        if (isReachUpLimit()) {
            scenes->showQuickTip(texts::get("VipMainLayer_19"));
            return;
        }
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::format("appDefine_1", {kPrices[selectedTier_ - 1]}), this,
                YesNoDialog::action(&VipMainLayer::yesNoClickCallBack))) {
            dialog->setTag(kDialogTag);
            dialog->show();
        }
        break;
    }
    default:
        break;
    }
}

void VipMainLayer::yesNoClickCallBack(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag)
        return;
    game::GVIP::Msg_320_8 request;
    // The request carries the tier counted from 1, so by kDays the values 1, 2 and 3 stand for 7,
    // 30 and 180 days.
    request.set_type(selectedTier_);
    activation_.send(request, Loading::None);
}
