/*
 * Builds the daily activeness page from two design tables and the shared game state, and keeps it
 * current as server replies arrive. `init` copies the opened activities and creates the list; the
 * replies to 250/7 and 250/8 refill the shared lists and then call `Update`, which reloads the
 * list and rebuilds the right plate. `rightPlate` also recomputes `activeAwardBool` in the shared
 * state, so code that decides on the claim blink reads that flag only after the plate is drawn.
 * Reply handling and the stamina observer are switched on in `onEnter` and off in `onExit`.
 */
#include "main/AssistantActiveLayer.h"

#include "activities/ActiveObject.h"
#include "app/GameHelper.h"
#include "app/RecordLists.h"
#include "app/SceneManager.h"
#include "app/TextureHelper.h"
#include "app/UILinkHelper.h"
#include "award.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/AwardObject.h"
#include "net/SocketHelper.h"
#include "script/LuaHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/ProgressBar.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/XItemView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using screenkit::store;

// `init` loads these sheets and `onExit` releases them by walking the same list, so a sheet added
// here is covered at both ends.
constexpr const char* kSheets[] = {"assistant", "active_icon"};
constexpr const char* kBuyStaminaNotification = "BuyTiliNotification";
// The claim button's blink effect.
constexpr int kBlinkStyle = 110;

// Two ints of at most 11 characters, the slash and the closing zero need 24 bytes, so the 32-byte
// buffer cannot cut the text short.
std::string fraction(int done, int of) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d", done, of);
    return buffer;
}

} // namespace

// Repeats the removal made in `onExit`, so that no observer keyed by this pointer outlives the
// page. It also runs when nothing is registered any more.
AssistantActiveLayer::~AssistantActiveLayer() {
    engine::NotificationCenter::shared().removeObserver(this, kBuyStaminaNotification);
}

// The loop goes on after a match, which is what lets a later duplicate win. A null counter list
// gives 0.
int AssistantActiveLayer::todayCount(int sortId) {
    int count = 0;
    XDataArray* counters = store()->oneDayActiveArray;
    for (int i = 0; counters && i < counters->count(); ++i) {
        const ActiveObject* counter = recordlists::at<ActiveObject>(counters, i);
        if (counter && counter->sortId == sortId)
            count = counter->count;
    }
    return count;
}

std::vector<std::pair<int, int>> AssistantActiveLayer::rewardsOfCell(const std::string& cell) {
    std::vector<int> tokens;
    std::string token;
    // The appended comma flushes the last token, which no separator would otherwise end. Empty
    // tokens are dropped, not stored as 0, so a doubled separator shifts the later tokens of its
    // record forward.
    for (char c : cell + ",") {
        if (c == '_' || c == ',') {
            if (!token.empty())
                tokens.push_back(std::atoi(token.c_str()));
            token.clear();
        } else {
            token += c;
        }
    }
    std::vector<std::pair<int, int>> rewards;
    // Record k needs tokens 5k to 5k+4. For example, "1_1001_0_0_5,1_1002_0_0_3" has ten tokens
    // and gives (1001, 5) and (1002, 3); without the final "_3" there are nine, 9 < 9 fails for k
    // = 1, and only the first pair remains.
    for (std::size_t k = 0; 5 * k + 4 < tokens.size(); ++k)
        rewards.emplace_back(tokens[5 * k + 1], tokens[5 * k + 4]);
    return rewards;
}

bool AssistantActiveLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);

    // The bar's maximum counts every activity; the list only those the level has opened.
    XDataArray* table = design::table(kActivityTable);
    const int level = screenkit::role()->level;
    maximum_ = 0;
    for (XDataDictionary* row : design::rows(table)) {
        Activity activity;
        activity.sortId = design::cellInt(row, "a");
        activity.name = design::cellText(row, "b");
        activity.link = design::cellInt(row, "c");
        activity.timesPerDay = design::cellInt(row, "d");
        activity.points = design::cellInt(row, "e");
        activity.openLevel = design::cellInt(row, "f");
        // Added before the level test: with activities worth 10 and 20, the second not yet opened,
        // the maximum is 30 while the list has one row.
        maximum_ += activity.points;
        if (activity.openLevel <= level)
            activities_.push_back(activity);
    }
    if (!table)
        engine::log("AssistantActiveLayer: no design table %s", kActivityTable);

    list_ = SliderTableViewNode::create(this, engine::Size(460.f, 530.f), kListPriority, 0, nullptr,
                                        kSliderTableViewDirectionVertical);
    if (!list_)
        return false;
    list_->setSliderOffset(engine::Point(8.f, -4.f));
    list_->setPosition(-460.f, -265.f);
    addChild(list_, 1);
    // Must follow the creation of the list, because `Update` reloads it. It also comes before the
    // flag is read below: when the state is already loaded, `rightPlate` has just recomputed
    // `activeAwardBool`.
    OnUIDeal();
    if (store()->activeAwardBool)
        addClaimBlink();
    replies_.on(250, 7, this, &AssistantActiveLayer::onActiveness);
    replies_.on(250, 8, this, &AssistantActiveLayer::onClaim);
    return true;
}

// The plate is drawn here only if an earlier 250/7 reply is already in the game state; otherwise
// it appears when `onActiveness` calls `Update`.
void AssistantActiveLayer::OnUIDeal() {
    screenkit::sprite(this, "com_layer_bg.png", engine::Point(0.f, 0.f));
    screenkit::twoPanelBackdrop(this);
    if (store()->isoneDayActiveBool)
        Update();
}

// Reloading makes the cells read today's counts again through `todayCount`, so the shared lists
// and `activeValue` have to be refilled before this is called.
void AssistantActiveLayer::Update() {
    if (list_ && list_->getTableView())
        list_->getTableView()->reloadData();
    rightPlate(store()->activeValue);
}

// The tag check keeps a second blink from being stacked on the first; `onClaim` removes the blink
// by the same tag.
void AssistantActiveLayer::addClaimBlink() {
    if (!childByTag(kClaimBlinkTag))
        GameHelper::sharedGameHelper()->setButtonBlinkAction(this, {400.f, -220.f}, kClaimBlinkTag, 1.f, kBlinkStyle);
}

// Draws the plate anew each time: the old one is found by its tag and removed with all its
// children. Tier i of the reward table is paired with award i of the shared list by position
// alone, so both must keep the same order.
void AssistantActiveLayer::rightPlate(int activeValue) {
    removeChildByTag(kPlateTag, true);
    engine::Layer* plate = engine::Layer::create();
    addChild(plate, 0, kPlateTag);
    GlobalDataHelper* state = store();
    // Cleared first and raised again by any tier that can be claimed, so after the loop it
    // reflects all the tiers drawn and not an earlier state.
    state->activeAwardBool = false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    XDataArray* tiers = design::table(kRewardTable);
    XDataArray* awards = state->oneDayAwardArray;

    for (int i = 0; i < kTierCount; ++i) {
        XDataDictionary* row = design::rowAt(tiers, i);
        // A missing tier leaves a gap and the others keep their places, since y depends only on i:
        // 185, 75, -35 and -145.
        if (!row) {
            engine::log("AssistantActiveLayer: no reward tier %d in %s", i, kRewardTable);
            continue;
        }
        const float y = 185.f - 110.f * float(i);
        const std::vector<std::pair<int, int>> rewards = rewardsOfCell(design::cellText(row, "e"));
        for (std::size_t k = 0; k < rewards.size() && k < std::size_t(kRewardsPerTier); ++k) {
            XItemView* item = XItemView::create(rewards[k].first, rewards[k].second);
            if (!item)
                continue;
            item->setPosition(70.f + 110.f * float(k), y + 25.f);
            item->setBindSpVisible(false);
            item->TouchToShowInfo(this, kButtonPriority, kBaseTipLeft);
            plate->addChild(item);
        }
        const int need = design::cellInt(row, "b");
        // Caps the progress text at the goal: a value of 130 against a need of 100 shows
        // "100/100".
        const int shown = std::min(activeValue, need);
        const AwardObject* award = recordlists::at<AwardObject>(awards, i);
        bool progress = true;
        // An amount of 0 is tested before the threshold, so such a tier does not raise the flag
        // although its need is met. Take a value of 80, needs of 30, 60, 90 and 120, and amount 0
        // in the first award only: tier 0 gets the first picture, tier 1 the second and raises the
        // flag, and tiers 2 and 3 show "80/90" and "80/120". A tier without an award record shows
        // its progress text too.
        if (award && award->amount == 0) {
            screenkit::sprite(plate, "com_yilingqu.png", engine::Point(400.f, y + 25.f), 0, 0.8f);
            progress = false;
        } else if (award && activeValue >= need) {
            screenkit::sprite(plate, "com_kelingqu.png", engine::Point(400.f, y + 25.f), 0, 0.8f);
            state->activeAwardBool = true;
            progress = false;
        }
        if (progress) {
            helper->addBMLabel(plate, fraction(shown, need).c_str(), {400.f, y}, 0.7f);
            helper->addBMLabel(plate, texts::get("AssistantAct_4"), {400.f, y + 55.f}, 0.7f);
        }
        screenkit::sprite(plate, "com_line_short.png", engine::Point(250.f, y - 30.f));
    }

    screenkit::sprite(plate, "assistant_right_item.png", engine::Point(240.f, -220.f));
    helper->addBMLabel(plate, texts::get("AssistantAct_5"), {105.f, -200.f}, 0.7f);
    if (StartPointNode* star = StartPointNode::create(2, 1, 40, 1)) {
        star->setPosition(190.f, -200.f);
        plate->addChild(star);
    }
    if (ProgressBar* bar = ProgressBar::create("pro_280_yel.png", float(activeValue), float(maximum_), true)) {
        bar->setPosition(160.f, -240.f);
        plate->addChild(bar);
    }
    screenkit::textButton(plate, texts::get("Diamond_7"), engine::Point(400.f, -220.f), kClaimTag, this,
                          &AssistantActiveLayer::menuCallBack, kButtonPriority);
}

// Serves the claim button of the plate and the go buttons of all list cells, told apart by tag.
void AssistantActiveLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kClaimTag) {
        engine::log("领取");
        // The request names no tier; the reply brings the whole award list, from which `onClaim`
        // redraws every tier.
        game::GAward::Msg_250_8 request;
        request.set_activevalue(0);
        SocketHelper::sharedSocketHelper()->sendMessage(250, 8, request, Loading::Quick);
        return;
    }
    if (sender->tag() != kGoTag)
        return;
    // A go button carries no index of its own: its parent is the menu and the menu's parent is the
    // cell. The cell's index then selects the activity, because list rows and `activities_` share
    // one order.
    engine::Node* menu = sender->parent();
    auto* cell = dynamic_cast<engine::TableCell*>(menu ? menu->parent() : nullptr);
    if (!cell || cell->index() >= activities_.size())
        return;
    // Copied to a local because the jump still needs it after the page has been closed.
    const int link = activities_[cell->index()].link;
    SceneManager* manager = SceneManager::sharedSceneManager();
    // Without a guild the player gets a tip and the page stays open. With one, the target is
    // opened before `removeFuncLayer`, the reverse of the order used for other links.
    if (link == kGuildLink) {
        if (screenkit::role()->gangId == 0) {
            manager->showQuickTip(texts::get("AssistantAct_3"));
            return;
        }
        UILinkHelper::shared()->gotoTheLayer(link);
        manager->removeFuncLayer();
        return;
    }
    // Closing the window may release this page: nothing of it is used afterwards.
    manager->closeFullScreenLayer();
    UILinkHelper::shared()->gotoTheLayer(link);
}

// Does nothing when the current function layer is null or of another type, since the cast then
// yields null.
void AssistantActiveLayer::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->hideTutorialNode();
}

engine::Size AssistantActiveLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(460.f, 76.f);
}

unsigned AssistantActiveLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(activities_.size());
}

engine::TableCell* AssistantActiveLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A recycled cell still holds the children of the row it showed before; without this the new
    // row would be drawn on top of them.
    cell->removeAllChildren(true);
    if (index >= activities_.size())
        return cell;
    const Activity& activity = activities_[index];
    screenkit::sprite(cell, "assistant_item_bg.png", engine::Point(210.f, 35.f));
    if (activity.link != 0)
        screenkit::sprite(cell, "active_icon_" + std::to_string(activity.link) + ".png", engine::Point(40.f, 35.f));
    screenkit::label(cell, activity.name, engine::Point(110.f, 35.f));
    const int done = todayCount(activity.sortId);
    screenkit::label(cell, fraction(done, activity.timesPerDay), engine::Point(170.f, 35.f));
    screenkit::label(cell, "+" + std::to_string(activity.points), engine::Point(255.f, 35.f));
    if (StartPointNode* star = StartPointNode::create(2, 1, 40, 1)) {
        star->setPosition(295.f, 35.f);
        cell->addChild(star);
    }
    // With 3 times per day, 2 done shows "2/3" and the go button, and 3 done shows "3/3" and the
    // green label instead.
    if (done < activity.timesPerDay) {
        screenkit::textButton(cell, texts::get("AssistantAct_2"), engine::Point(380.f, 35.f), kGoTag, this,
                              &AssistantActiveLayer::menuCallBack, kButtonPriority);
    } else {
        screenkit::label(cell, texts::get("AssistantAct_1"), engine::Point(380.f, 35.f), {28.f, engine::Color3(0, 255, 0)});
    }
    return cell;
}

void AssistantActiveLayer::onActiveness(const game::GAward::Msg_250_7_& reply) {
    GlobalDataHelper* state = store();
    // Stops `onEnter` from asking again and lets the next page draw its plate straight from
    // `init`.
    state->isoneDayActiveBool = true;
    recordlists::refill<AwardObject>(state->oneDayAwardArray, reply.awardlist());
    recordlists::refill<ActiveObject>(state->oneDayActiveArray, reply.activelist());
    state->activeValue = reply.activevalue();
    Update();
}

// Refills only the award list; the activity counters and `activeValue` keep what 250/7 brought.
void AssistantActiveLayer::onClaim(const game::GAward::Msg_250_8_& reply) {
    recordlists::refill<AwardObject>(store()->oneDayAwardArray, reply.awardlist());
    Update();
    // Meaningful only after `Update`, which recomputes the flag from the new awards. If another
    // tier can still be claimed, the blink stays.
    if (!store()->activeAwardBool) {
        SceneManager::sharedSceneManager()->updateFuliButtonBlink();
        removeChildByTag(kClaimBlinkTag, true);
    }
}

void AssistantActiveLayer::onEnter() {
    engine::Layer::onEnter();
    // Comes before the request below, so that the handlers registered in `init` are switched on
    // when the 250/7 reply arrives.
    replies_.enter();
    if (!store()->isoneDayActiveBool)
        SocketHelper::sharedSocketHelper()->sendMessage(250, 7, Loading::Long);
    // Buying stamina from a tip of this page opens the stamina screen, as the head panel's "+" does.
    engine::NotificationCenter::shared().addObserver(this, kBuyStaminaNotification, [](engine::RefCounted*) {
        LuaHelper::sharedLuaHelper()->callLuaFunction("openYiZhanLayer", "");
    });
}

void AssistantActiveLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void AssistantActiveLayer::onExit() {
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, kBuyStaminaNotification);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}
