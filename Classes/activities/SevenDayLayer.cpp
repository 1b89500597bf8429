/*
 * Shows a row of seven day buttons and, over them, a mark for each goal that can be claimed or is
 * finished. init() loads the sprite sheet, subscribes to the update notification and lets
 * OnUIDeal() build the fixed parts. The marks live in a separate child layer, which update()
 * throws away and rebuilds from the design table and the stored goal list, at start and on each
 * notification. A press goes through menuCallBack(), which turns the button's tag into a day and
 * opens that day's page.
 */
#include "activities/SevenDayLayer.h"

#include "activities/SevenDayAwardLayer.h"

#include "activities/GoodsRecords.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/TaskObject.h"
#include "records/ZhongJiObject.h"
#include "task.pb.h"
#include "ui/AnimationHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/UILinkHelper.h"
#include "ui/XItemView.h"
#include "world/TutorialLayer.h"

#include <string>

namespace {

using screenkit::store;

constexpr const char* kStripSheet = "sevenday_1";
constexpr int kDays = 7;

XDataArray* goalTable() {
    return design::config()->zhongJiDataArray;
}

// A list that has not been stored yet counts as empty, so update() draws no marks instead of
// reading through null.
int goalCount() {
    return store()->ZhongJiAwardArray ? store()->ZhongJiAwardArray->count() : 0;
}

} // namespace

// ---- the seven-day screen ---------------------------------------------------------------------------

SevenDayLayer::~SevenDayLayer() {
    // Repeats the removal done in onExit(), for a screen that is destroyed without ever having
    // been on stage.
    engine::NotificationCenter::shared().removeObserver(this, kUpdateNotification);
}

bool SevenDayLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    engine::WeakNodeRef self(this);
    // The handler holds a weak reference, not the screen itself, so the subscription does not keep
    // the screen alive; when the cast yields null the notification is ignored.
    engine::NotificationCenter::shared().addObserver(this, kUpdateNotification, [self](engine::RefCounted*) {
        if (auto* screen = dynamic_cast<SevenDayLayer*>(self.get()))
            screen->update();
    });
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kStripSheet);
    OnUIDeal();
    return true;
}

void SevenDayLayer::OnUIDeal() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "七,日,目,标", engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::sprite(this, "com_bottom_bg.png", engine::Point(0.f, 6.f));
    screenkit::sprite(this, "sevenday_backbg.png", engine::Point(0.f, 0.f));
    // The day buttons lie over the backgrounds (behind them, as z -1 would put them, they could not
    // be seen or touched); the day states are drawn over the buttons.
    for (int i = 0; i < kDays; ++i)
        helper->AddSpriteFrameMenu("sevenday_select_n.png", "sevenday_select_s.png", 49, this, this,
                                   GameHelper::menuHandler(&SevenDayLayer::menuCallBack),
                                   engine::Point(130.f * float(i) - 390.f, -70.f), kDayTagBase + 1 + i, 0, 1);
    update();
}

void SevenDayLayer::update() {
    removeChildByTag(kStatesTag);
    engine::Layer* states = engine::Layer::create();
    addChild(states, 2, kStatesTag);
    // Both counters restart with the new layer, so they match the marks drawn in this pass and do
    // not add up over updates.
    claimable_ = finished_ = 0;
    XDataArray* table = goalTable();
    // Row i of the table and goal i of the stored list describe the same goal, so the loop ends at
    // the shorter of the two.
    for (int i = 0; table && i < table->count() && i < goalCount(); ++i) {
        if (design::cellInt(design::rowAt(table, i), "e") != 1)
            continue;
        const auto* goal = recordlists::at<ZhongJiObject>(store()->ZhongJiAwardArray, i);
        if (!goal)
            continue;
        // The x offset uses the index in the whole goal list: goal 8 has i = 7, giving 910 - 1300
        // = -390, the x of the first day button, and goal 14 (i = 13) gives 390, the last one.
        const engine::Point at(130.f * float(i) - 1300.f, -200.f);
        if (goal->Status == 3) {
            screenkit::sprite(states, "com_keling.png", at);
            ++claimable_;
        } else if (goal->Status == 4) {
            screenkit::sprite(states, "com_finish.png", at);
            ++finished_;
        }
    }
}

void SevenDayLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Button tags run from 101 to 107, so tag 103 means day 3; other tags are dropped by the range
    // check.
    const int day = sender->tag() - kDayTagBase;
    if (day < 1 || day > kDays)
        return;
    if (SevenDayAwardLayer* page = SevenDayAwardLayer::create(day))
        SceneManager::sharedSceneManager()->openSubFullScreenLayer(page, kDayPageKind);
}

void SevenDayLayer::onEnter() {
    engine::Layer::onEnter();
}

void SevenDayLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void SevenDayLayer::onExit() {
    engine::NotificationCenter::shared().removeObserver(this, kUpdateNotification);
    // Pairs with the load in init().
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kStripSheet);
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    if (store()->isTutorial && services.mapLayerType.filled() && services.mapLayerType() == 1)
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->setVisible(true);
    engine::Layer::onExit();
}

