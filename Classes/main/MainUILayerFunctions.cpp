// The main interface's dispatch of function ids, its zoom menu, the function lists and the new-function
// flow, the top row of event buttons and the blink rules.
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/LocalizeUtil.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "main/MainUILayerSupport.h"
#include "main/MainUIZoomButton.h"
#include "records/ActivityStatusObject.h"
#include "records/RoleOneDayObject.h"
#include "records/ZhongJiObject.h"
#include "script/LuaHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/GameAudioManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"

#include <algorithm>
#include <string>

using namespace mainui;

namespace {
// The two keys name this layer's timers. Scheduling and unscheduling must use the same key, or an
// old timer would keep running beside the new one.
constexpr const char* kLimitTimeKey = "MainUILayer.limitTime";
constexpr const char* kMarriageKey = "MainUILayer.marriage";
// These tags mark the countdown label and the light on the marriage button, so a refresh can find
// and remove exactly those children.
constexpr int kCountdownTag = 100;
constexpr int kBlessingLightTag = 200;

void callScript(const char* name) {
    LuaHelper::sharedLuaHelper()->callLuaFunction(name, "");
}
// The "i" format announces one integer argument, while the overload above passes an empty format
// for script functions called without arguments.
void callScript(const char* name, int value) {
    LuaHelper::sharedLuaHelper()->callLuaFunction(name, "i", value);
}

engine::Node* window(int functionId) {
    return WindowRegistry::shared().createWindow(functionId);
}
} // namespace

// --- Dispatch ------------------------------------------------------------------------------------

void MainUILayer::MenuItemsCallback_bottomRight(engine::MenuItem* sender) {
    // Taps are dropped while the zoom menu is moving. The null test on zoom_ keeps the buttons
    // working when there is no zoom menu.
    if (!sender || (zoom_ && zoom_->isMoving()))
        return;
    if (guideRunning() && inCity()) {
        setGuideLayerVisible(false);
        if (guideId() >= 1 && guideId() <= 4999)
            pointToButton(1, 0);
    }
    GameAudioManager::sharedManager()->playEffects(1);
    // The tag of the tapped item is the function id, so a button must carry its id as its tag to
    // be dispatched here.
    deelWithAllFunction(sender->tag(), 0);
}

void MainUILayer::petHeadMenuCallback(engine::MenuItem* sender) {
    // The pet head reacts only after at least one finished guide, or during guide step 4.
    if (finishedGuide() > 0 || guideStep() == 4)
        MenuItemsCallback_bottomRight(sender);
}

int MainUILayer::fastOpenBtnWithID(int functionId, int sub) {
    if (guideRunning() && inCity())
        setGuideLayerVisible(false);
    // A function whose button is not shown is not opened, except 4100 and 2000, which skip this
    // test. The result is 0 either way, so a caller cannot tell from it whether anything opened.
    if (functionId != 4100 && functionId != 2000 && !isMenuShowed(functionId))
        return 0;
    return deelWithAllFunction(functionId, sub);
}

void MainUILayer::openFull(engine::Node* screen, int kind) {
    // A null screen is accepted and opens nothing, so the dispatch can pass on what a factory
    // returns without testing it first.
    if (screen)
        SceneManager::sharedSceneManager()->openFullScreenLayer(screen, kind);
}

void MainUILayer::openBar(const std::vector<int>& ids, int selected, int parent) {
    FunctionLayer* bar =
        FunctionLayer::createWithArray(ids, selected, parent, FunctionLayer::tFunctionLayerType_MainUI);
    // When no bar comes back, the scene is left as it was and only the log records the menu id.
    if (!bar) {
        engine::log("MainUILayer: no functions to show for menu %d", parent);
        return;
    }
    SceneManager::sharedSceneManager()->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
}

int MainUILayer::deelWithAllFunction(int id, int sub) {
    SceneManager* manager = SceneManager::sharedSceneManager();
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    // The level gate looks up the id as it was asked for, before any case below redirects it to
    // another window. Column a is the id, b the level needed and c the name for the tip. With b at
    // 30, a level 29 player gets the tip and a level 30 player passes. An id without a row has no
    // gate. A refusal returns before the automatic task is stopped, so the player carries on
    // undisturbed.
    if (XDataDictionary* row = design::findRow(design::table(kOpenLevelTable), "a", id)) {
        const int level = design::cellInt(row, "b");
        if (role()->level < level) {
            XDataDictElement* name = row->valueForKey("c");
            manager->showQuickTip(
                texts->formatContentForKey("MainUILayer_1", {name ? name->getString() : std::string(), level}));
            return 0;
        }
    }
    // This id is settled ahead of the common stop calls, so the two refusals, below level 25 or
    // already in idle play, leave the running task and the movement alone. Only the branch that
    // shows the hang info stops them.
    if (id == 2100) {
        if (role()->level < 25) {
            if (guideRunning()) {
                // The tap handler may have hidden the guide layer before dispatching, so a refusal
                // during a guide brings the pointer and the layer back.
                showGuidePointer();
                setGuideLayerVisible(true);
            }
            manager->showQuickTip(texts->getContentForKey("MainUILayer_3"));
        } else if (services().mainRoleInIdlePlay()) {
            manager->showQuickTip(texts->getContentForKey("MainUILayer_2"));
        } else {
            services().showHangInfo();
            stopAutoTask();
            stopMainRoleMove();
        }
        return 0;
    }
    // From here on, each id stops the automatic task and the walking, even one that then opens
    // nothing.
    stopAutoTask();
    stopMainRoleMove();
    const bool inGuild = role()->gangId != 0;
    switch (id) {
    case 1100:
    case 1120:
    case 1130:
    case 1140:
    case 1141:
    case 1150:
    case 1160:
    case 1170:
    case 1171:
    case 1210:
    case 1220:
    case 1300:
    case 1330:
    case 1350:
    case 1600:
    case 1901:
    case 3610:
    case 4210:
    case 4230:
    case 4240:
        openFull(TabLayer::create(id, sub), 0);
        break;
    // This id shares the window of 1300, just as 4100 below opens 4140, but each was checked above
    // against its own row of the level table.
    case 1310:
        openFull(TabLayer::create(1300, sub), 0);
        break;
    case 4100:
        openFull(TabLayer::create(4140, sub), 0);
        break;
    case 1500:
        // A gangId of 0 means no guild, and such a player gets the guild list variant of window
        // 1500 instead of its tabs.
        openFull(inGuild ? TabLayer::create(1500, sub)
                         : WindowRegistry::shared().createWindowVariant(1500, kGangListVariant),
                 0);
        break;
    case 4120:
        if (inGuild)
            openFull(window(4120), 0);
        break;
    case 1200:
        // The lists of 1200, 3100 and 4300 pass through the guide filter, so functions not yet
        // opened are left out. The bars of 1400, 1700, 1800 and 2000 take their lists whole.
        openBar(compareBackNewArray(data_->petMenuList), sub, 1200);
        break;
    case 1400:
        // While the guide for 1400 runs, the friend-adding part opens directly in place of the
        // function bar.
        if (guideRunning() && guideId() == 1400)
            openFull(WindowRegistry::shared().createPart(kFriendsOnekeyAddPart, nullptr, 0), 4);
        else
            openBar(data_->list1400, sub, 1400);
        break;
    case 1700:
        openBar(data_->list1700, sub, 1700);
        break;
    case 1800:
        openBar(data_->list1800, sub, 1800);
        break;
    case 2000:
        openBar(data_->list2000, 0, 0);
        break;
    case 3100:
        openBar(compareBackNewArray(data_->list3100), sub, 3100);
        // The bar must already be in the scene, because it is fetched back from the scene manager.
        // The cast skips the light when openBar added nothing or another kind of layer is there.
        if (global()->roleOneDayObject->mysteryFreeRefreshCount > 0)
            if (auto* bar = dynamic_cast<FunctionLayer*>(manager->getFuncLayer()))
                bar->playLightAnimation(3110);
        break;
    case 4300:
        openBar(compareBackNewArray(data_->list4300), sub, 4100);
        break;
    case 3110:
        manager->gotoFunctionLayer(3100, 3110);
        break;
    case 1900:
        manager->showQuickTip(texts->getContentForKey("MainUILayer_4"));
        break;
    case 2200:
        if (inCity())
            if (engine::Node* map = window(2200))
                manager->addGameSceneLayer(map, 501);
        break;
    case 3400:
    // The top row places its 3401 entry under the id 3410, so a tap on that button arrives here
    // and opens window 3400.
    case 3410:
        openFull(window(3400), 0);
        break;
    case 3401:
    case 3500:
    case 4700:
        openFull(window(id), 0);
        break;
    case 3800:
        if (engine::Node* screen = window(3800))
            manager->addMainUILayer(screen, kFirstRechargeTag);
        break;
    case 4500:
    case 4502:
        manager->gotoFullScreenLayer(id);
        break;
    case 4600:
        if (engine::Node* assistant = window(4600)) {
            // The background is added to the window before it is opened. If the frame cannot be
            // made, the window still opens without it.
            if (engine::Sprite* ground = screenkit::frameSprite("com_layer_bg.png")) {
                ground->setPosition(0.f, 23.f);
                assistant->addChild(ground);
            }
            openFull(assistant, 0);
        }
        break;
    case 3600:
        // Functions 3600 and 4200 call the same script entry and differ only in its argument, 0 or
        // 1. In the same way 4400 and 4900 share one entry with 2 and 5.
        callScript("openMainUIMenuLayer", 0);
        break;
    case 4200:
        callScript("openMainUIMenuLayer", 1);
        break;
    case 4400:
        callScript("openWonderfulMainLayer", 2);
        break;
    case 4900:
        callScript("openWonderfulMainLayer", 5);
        break;
    case 3612:
        callScript("openZuiHuaSuanLayer");
        break;
    case 4241:
        callScript("openEverydayTaskLayer");
        break;
    case 4402:
        callScript("openJiJinLayer");
        break;
    case 4504:
        callScript("openShenBingMuBiaoLayer");
        break;
    case 4800:
        callScript("openMarriedBlessingLayer");
        break;
    default:
        break;
    }
    return 0;
}

void MainUILayer::setGuideLayerVisible(bool visible) {
    // The guide layer is fetched anew on each call instead of being stored, so nothing happens
    // when there is none and no stale pointer can remain.
    if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
        guide->setVisible(visible);
}

void MainUILayer::moveGuideLayer(const engine::Point& to) {
    if (engine::Node* guide = SceneManager::sharedSceneManager()->getTutorialLayer())
        guide->setPosition(to);
}

// --- Zoom menu -----------------------------------------------------------------------------------

void MainUILayer::updateZoomButtons() {
    if (!zoom_)
        return;
    zoom_->updataButtons(compareBackNewArray(data_->zoomRow3), compareBackNewArray(data_->zoomRow5),
                         compareBackNewArray(data_->zoomRow1), compareBackNewArray(data_->zoomRow2));
}

void MainUILayer::changeMusicGongNengMenu() {
    if (!zoom_)
        return;
    // The sound is picked before the toggle, while isOpen still tells the old state: effect 2 when
    // the menu is about to close, 1 when it is about to open.
    GameAudioManager::sharedManager()->playEffects(zoom_->isOpen() ? 2 : 1);
    openGongNengMenu(!zoom_->isOpen(), true);
}

void MainUILayer::openGongNengMenu(bool open, bool pointGuide) {
    // The work has two independent halves. The first moves the menu, chat and quest panel, and
    // runs only if the wanted state differs from the current one. The second aims the guide
    // pointer and also runs when the menu already was in the wanted state.
    if (!zoom_)
        return;
    const Edges e = edges();
    auto slide = [](engine::Node* node, const engine::Point& to) {
        if (!node)
            return;
        // Running actions are stopped first, so a quick second toggle replaces the slide in
        // progress instead of competing with it for the position.
        node->stopAllActions();
        node->runAction(engine::MoveAction::to(0.2f, to));
    };
    if (open && !zoom_->isOpen()) {
        zoom_->openMenuitems();
        slide(chat_, chatHidden_);
        if (questClip_) {
            // Both quest parts leave by the left edge. The toggle's shown x of L + 125 is moved by
            // 260 to L - 135, beyond the visible rectangle.
            slide(questClip_, {-260.f, e.Cy - (e.T - 374.f)});
            slide(questToggle_, {e.L + 125.f - 260.f, e.Cy + 158.f});
        }
        if (guideRunning()) {
            // Opening the menu moves the targets, so the pointer is hidden and comes back at once
            // only for guide ids from 101 up.
            hideGuidePointer();
            if (guideId() >= 101)
                showGuidePointer();
        }
    } else if (!open && zoom_->isOpen()) {
        zoom_->closeMenuitems();
        slide(chat_, chatShown_);
        if (questClip_) {
            slide(questClip_, questClipPosition());
            slide(questToggle_, questTogglePosition());
        }
        if (guideRunning()) {
            if (role()->level <= 25)
                showGuidePointer();
            if (guideId() >= 101)
                showGuidePointer();
        }
    }
    if (!pointGuide || !guideRunning())
        return;
    if (!inCity()) {
        guideBackToMainUI();
        return;
    }
    const int guide = guideId();
    if (guide < 1 || guide > 4999)
        return;
    if (guide == 4241) {
        guideBackToMainUI();
        return;
    }
    // A returned point within one unit of the menu's origin on both axes counts as no usable
    // target. With the origin at (10, 20), the point (10.5, 20) is rejected and (12, 20) is
    // accepted.
    auto nearOrigin = [this](const engine::Point& p) {
        const engine::Point o = zoom_->originPoint();
        return std::abs(p.x - o.x) <= 1.f && std::abs(p.y - o.y) <= 1.f;
    };
    if (zoom_->isOpen()) {
        pointToNode(zoom_->openStateMenuitemPoint(guide, 1), 3, 1);
        return;
    }
    // With the menu closed, the pointer tries the point of mode 3, then that of mode 4, and
    // finally falls back to button 1 when both lie at the origin.
    engine::Point p = zoom_->openStateMenuitemPoint(guide, 3);
    if (!nearOrigin(p)) {
        pointToNode(p, 3, 1);
        return;
    }
    p = zoom_->openStateMenuitemPoint(guide, 4);
    if (nearOrigin(p))
        pointToButton(1, 1);
    else
        pointToNode(p, 2, 1);
}

// --- Function lists ------------------------------------------------------------------------------

std::vector<int> MainUILayer::nowOpenfunctionArray() const {
    return data_->nowOpenfunctionArray();
}

std::vector<int> MainUILayer::compareBackNewArray(const std::vector<int>& ids) const {
    // Without the guide filter the list comes back unchanged. With it, the order is kept and only
    // the ids that data_ reports as not opened are dropped.
    if (!guideFilter_)
        return ids;
    std::vector<int> open;
    for (int id : ids)
        if (!data_->isNotOpened(id))
            open.push_back(id);
    return open;
}

void MainUILayer::newFuctionOpen() {
    if (guideRunning() && inCity())
        setGuideLayerVisible(true);
    if (guideId() < 101)
        return;
    // The data is brought up to the current step before the zoom rows are built, because the
    // filter behind them asks data_ which ids are still closed.
    data_->nowNotArray(guideStep());
    updateZoomButtons();
    data_->newlyOpened.push_back(guideId());
    newActiveOpen();
    stopAutoTask();
}

void MainUILayer::newActiveOpen() {
    // Outside the city nothing is announced and the list is kept, so the ids wait there for the
    // next call made in the city.
    if (data_->newlyOpened.empty() || !inCity())
        return;
    if (guideRunning())
        setGuideLayerVisible(true);
    newActiveOpenFinish(data_->newlyOpened.back());
    updataTopButton();
    stopAutoTask();
    data_->newlyOpened.clear();
}

void MainUILayer::newActiveOpenFinish(int id) {
    // These ids leave the zoom menu untouched. During a guide, the pointer is only led back to the
    // main interface.
    if (id >= 7000 || id == 4241) {
        if (guideRunning())
            guideBackToMainUI();
        return;
    }
    if (!guideRunning()) {
        // The true for pointGuide has no effect here, since openGongNengMenu stops before its
        // pointer half when no guide is running.
        openGongNengMenu(true, true);
        return;
    }
    const int guide = guideId();
    if (guide == 1210) {
        openFull(TabLayer::create(1210, -1), 0);
    } else if (guide == 1400) {
        openFull(WindowRegistry::shared().createPart(kFriendsOnekeyAddPart, nullptr, 0), 4);
    } else {
        showGuidePointer();
        // Only position 2 asks for an open menu; any other answer asks for a closed one. Without a
        // zoom menu the value is 0 and the call that follows returns at once.
        const int where = zoom_ ? zoom_->checkItemPosition(id) : 0;
        openGongNengMenu(where == 2, true);
    }
}

void MainUILayer::testOpenAllFunction() {
    if (!guideFilter_)
        return;
    // An id of 100 lies just below the 101 from which newFuctionOpen acts. The filter has to be
    // off before updateZoomButtons runs, or the rows would still be built without the closed
    // functions.
    global()->guideId = 100;
    guideFilter_ = false;
    updateZoomButtons();
    data_->openAllTopBtn();
    updataTopButton();
}

// --- Top row -------------------------------------------------------------------------------------

namespace {
// The order runs from the right edge to the left. The entries 3800 and 4502 are places rather than
// fixed buttons: which button stands there is decided at each layout.
const std::vector<int> kTopOrder{3100, 3600, 4200, 4502, 3800, 3401};
}

int MainUILayer::getShouChongPosIconTag() const {
    // The place shows 3800 until the first recharge status is 1. After that it shows 3612 if the
    // script count is present and equals -1, and otherwise 4402.
    if (firstRechargeAwardStatus() != 1)
        return 3800;
    bool present = false;
    const int count = scriptInt("g_jiJinCount", &present);
    return present && count == -1 ? 3612 : 4402;
}

int MainUILayer::getTargetPosIconTag() const {
    GlobalDataHelper* g = global();
    int finished = 0;
    XDataArray* goals = g->ZhongJiAwardArray;
    XDataArray* rows = design::config()->zhongJiDataArray;
    // Goals and table rows are matched by index, so the loop ends with the shorter list, and a
    // missing list gives zero pairs. A goal counts when its row has 0 in column e and its own
    // status is 4.
    const int paired = std::min(goals ? goals->count() : 0, rows ? rows->count() : 0);
    for (int i = 0; i < paired; ++i) {
        auto* goal = dynamic_cast<ZhongJiObject*>(goals->objectAtIndex(i));
        auto* row = dynamic_cast<XDataDictionary*>(rows->objectAtIndex(i));
        if (goal && row && design::cellInt(row, "e") == 0 && goal->Status == 4)
            ++finished;
    }
    // The order of the tests sets the priority. A seven-day status of 1 or 2 wins over the goals.
    // Then 1 to 6 finished goals give 4500, while 0 or 7 and more fall through to the script flag.
    if (g->SevendayStatus == 1 || g->SevendayStatus == 2)
        return 4502;
    if (finished >= 1 && finished <= 6)
        return 4500;
    // The returned element is owned here and freed on leaving. A missing flag is treated like a
    // true one: the result 0 means the place stays empty.
    std::unique_ptr<XDataDictElement> allGot(LuaHelper::sharedLuaHelper()->getLuaGlobalValue("g_allTargetGot"));
    if (!allGot || allGot->boolValue())
        return 0;
    return 4504;
}

void MainUILayer::removeShouChongPosIcon() {
    // All the possible occupants are removed, because the state that chose the present one may
    // have changed since it was placed.
    for (int id : {3800, 4402, 3612})
        removeFromRight(id);
}

void MainUILayer::removeTargetPosIcon() {
    for (int id : {4502, 4500, 4504})
        removeFromRight(id);
}

void MainUILayer::updataTopButton() {
    const Edges e = edges();
    // The whole row is cleared before anything is placed, since a changed status can put another
    // button in a place and shift those after it.
    for (int id : kTopOrder) {
        if (id == 3800)
            removeShouChongPosIcon();
        else if (id == 4502)
            removeTargetPosIcon();
        else
            removeFromRight(id == 3401 ? 3410 : id);
    }
    int slot = 0;
    const std::vector<int>& listed = data_->topRow;
    for (int id : kTopOrder) {
        if (std::find(listed.begin(), listed.end(), id) == listed.end())
            continue;
        int shown = id;
        if (id == 3800)
            shown = getShouChongPosIconTag();
        else if (id == 4502)
            shown = getTargetPosIconTag();
        // An empty place uses no slot, so the next button closes the gap.
        if (shown == 0)
            continue;
        // Slot 0 lies 60 units from the right edge and each further slot 100 more. If 3100, 3600
        // and 4502 are listed, they stand at R - 60, R - 160 and R - 260.
        const engine::Point at(e.R - (float(slot) * 100.f + 60.f), e.T - 60.f);
        ++slot;
        if (id == 3401)
            shown = 3410;
        if (MainUIBaseMenuNodeNew* existing = button(shown))
            existing->setPosition(at);
        else
            createMenu(right_, at, shown, shown);
    }
    // Blinking comes after the layout, because setBlinkState ignores a function whose button does
    // not exist yet.
    updateAllTopButtonBlink();

    // The marriage blessing and its countdown.
    const std::int64_t left = (global()->MarriedEndTime - global()->serverTime.value()) / 1000;
    MainUIBaseMenuNodeNew* blessing = button(kMarriageButton);
    // The time left was cut from milliseconds to whole seconds, so 90500 ms gives 90, and less
    // than one second gives 0 and counts as over. The button needs level 35 or more.
    if (left > 0 && role()->level > 34) {
        if (!blessing)
            blessing = createMenu(right_, {e.R - 60.f, e.T - 260.f}, kMarriageButton, kMarriageButton);
        blessing->setEnabled(true);
        // The old label and light are taken off first, otherwise each refresh of the row would
        // stack another pair on the button.
        blessing->removeChildByTag(kCountdownTag, true);
        blessing->removeChildByTag(kBlessingLightTag, true);
        startMarriageCountdown(blessing, int(left));
        GameHelper::sharedGameHelper()->setBlinkAction(blessing, {0.f, 0.f}, kBlessingLightTag, 1.5f);
    } else if (blessing) {
        // Once the time is over, or the level is too low, an existing button stays in place but is
        // disabled, and its timer is stopped.
        blessing->setEnabled(false);
        blessing->removeChildByTag(kCountdownTag, true);
        blessing->removeChildByTag(kBlessingLightTag, true);
        unschedule(kMarriageKey);
        marriageLeft_ = 0;
    }
}

// A label counting the seconds down once a second; at 0 the row is laid anew.
void MainUILayer::startMarriageCountdown(MainUIBaseMenuNodeNew* blessing, int seconds) {
    // This member is the real counter and the label only mirrors it, so the time left can be read
    // without the button.
    marriageLeft_ = seconds;
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(std::to_string(seconds), screenkit::kDefaultFont, 24.f);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(0.f, -65.f);
    blessing->addChild(label, 10, kCountdownTag);
    // The timer holds only a weak reference, and the callback does nothing once the layer is gone.
    engine::WeakNodeRef self(this);
    unschedule(kMarriageKey);
    schedule(
        kMarriageKey,
        [self](float) {
            auto* layer = self.as<MainUILayer>();
            if (!layer)
                return;
            // The button and label are looked up at every tick rather than captured, since a new
            // layout may have replaced them in between.
            MainUIBaseMenuNodeNew* node = layer->button(kMarriageButton);
            auto* text = node ? dynamic_cast<engine::SystemFontLabel*>(node->childByTag(kCountdownTag)) : nullptr;
            // Starting from 3, the label shows 3, then 2 and 1 after the first two ticks, and the
            // third tick ends the countdown. A missing label ends it early.
            if (--layer->marriageLeft_ > 0 && text) {
                text->setString(std::to_string(layer->marriageLeft_));
                return;
            }
            layer->marriageLeft_ = 0;
            // The timer must be stopped before the callback, which lays the row anew and may start
            // a fresh countdown under the same key. In the reverse order, that new timer would be
            // the one stopped.
            layer->unschedule(kMarriageKey);
            layer->MarriedCountCallBack();
        },
        1.f);
}

void MainUILayer::MarriedCountCallBack() {
    // The layout reads the server time again, so if some seconds are still left by that clock, the
    // countdown simply restarts with them.
    updataTopButton();
}

void MainUILayer::updateQiriButton() {
    if (global()->SevendayStatus != 0 || !isMenuShowed(4502))
        return;
    removeFromRight(4502);
    // The goal button takes the reward slot of the top row.
    updataTopButton();
}

// --- Blinking ------------------------------------------------------------------------------------

void MainUILayer::setBlinkState(int id, bool on, int count) {
    MainUIBaseMenuNodeNew* node = button(id);
    if (!node)
        return;
    // Until the guide has come far enough, calls for 3100 and 4100 are dropped whole, so the
    // number badge stays as it was along with the light.
    if (id == 3100 && guideId() != 3110 && finishedGuide() < 6)
        return;
    if (id == 4100 && guideId() != 4110 && finishedGuide() < 13)
        return;
    if (on)
        node->openLightAnimation();
    else
        node->closeLightAnimation();
    // The badge depends on the count alone: a lit button with a count of 0 shows no number.
    if (count < 1)
        node->hideTagNumber();
    else
        node->showTagNumber(count);
}

void MainUILayer::updateFunctionIconNum(int id, int count) {
    MainUIBaseMenuNodeNew* node = button(id);
    if (!node)
        return;
    if (count < 1)
        node->hideTagNumber();
    else
        node->showTagNumber(count);
}

void MainUILayer::updataActiveButtonBlink() {
    GlobalDataHelper* g = global();
    const bool inGuild = role()->gangId != 0;
    bool lit = false;
    XDataArray* list = g->updateActivityList;
    // The search ends at the first activity that qualifies: status 2, an open level the player has
    // reached and, for types 9500 and 9700, membership of a guild.
    for (int i = 0; list && i < list->count() && !lit; ++i) {
        auto* activity = dynamic_cast<ActivityStatusObject*>(list->objectAtIndex(i));
        if (!activity || activity->status != 2 || activity->openLevel > role()->level)
            continue;
        if ((activity->type == 9500 || activity->type == 9700) && !inGuild)
            continue;
        lit = true;
    }
    setBlinkState(4200, lit, g->getActiveIconNum());
}

void MainUILayer::updateFuliButtonBlink() {
    GlobalDataHelper* g = global();
    XDataArray* welfare = design::table(kWelfareTable);
    auto reached = [&](int id) {
        // Here a missing row counts as not reached, unlike the level gate of the dispatch, where a
        // missing row lets the function through.
        XDataDictionary* row = design::findRow(welfare, "a", id);
        return row && role()->level >= design::cellInt(row, "b");
    };
    // Each source lights the button only together with its own level in the welfare table, so a
    // waiting reward the player cannot open yet does not count.
    const bool lit = (reached(3610) && g->isSignInIconNeedToBlink()) ||
                     (reached(3660) && g->roleOneDayObject->luckyGiftCount > 0) ||
                     (reached(3620) && g->findExpCount > 0) ||
                     (reached(4500) && (guideId() == 4500 || finishedGuide() > 6) && g->ZhongJiStatus == 2) ||
                     (reached(4503) && g->tuanGouGrouopBuyCount > 0) || (reached(4110) && g->activeAwardBool) ||
                     (reached(3691) && scriptInt("g_zhenbaoMoveTimes") > 0);
    // While the light is forced by makeFuliButtonBlink, the computed result is discarded, so a
    // refresh of the top row cannot switch it off.
    if (welfareAllowed_)
        setBlinkState(3600, lit, 0);
}

void MainUILayer::makeFuliButtonBlink(bool flag) {
    welfareAllowed_ = !flag;
    if (flag)
        setBlinkState(3600, true, 0);
    else
        updataActiveButtonBlink();
}

void MainUILayer::updateAllTopButtonBlink() {
    updataActiveButtonBlink();
    updateFuliButtonBlink();
    setBlinkState(4400, global()->isWonderfulActiveIconNeedToBlink(2), 0);
    setBlinkState(4900, true, 0);
}

// --- Limited-time icon ---------------------------------------------------------------------------

void MainUILayer::updateLimitTimeActivityIcon() {
    // A value other than 0 means a check is pending. It is cancelled first, so repeated calls
    // leave a single timer.
    if (nextLimitCheck_ != 0) {
        unschedule(kLimitTimeKey);
        nextLimitCheck_ = 0;
    }
    const std::int64_t now = global()->serverTime.value() / 1000;
    XDataArray* table = design::table(kLimitTimeIconTable);
    if (!table)
        return;
    // If no row matches, the default icon 4900 is used and the next check comes one day, 86400
    // seconds, later.
    std::int64_t next = now + 86400;
    int icon = 4900;
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < table->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        XDataDictElement* start = row ? row->valueForKey("c") : nullptr;
        XDataDictElement* end = row ? row->valueForKey("d") : nullptr;
        if (!start || !end)
            continue;
        const long long from = helper->getTimestamp(start->getString().c_str());
        const long long to = helper->getTimestamp(end->getString().c_str());
        // Both ends of the period are inclusive. The loop does not stop at a match, so where
        // periods overlap, the last matching row gives the icon and the time of the next check.
        if (from <= now && now <= to) {
            icon = design::cellInt(row, "b");
            next = to;
        }
    }
    if (MainUIBaseMenuNodeNew* node = button(4900))
        node->changeSpriteWithId(icon);
    nextLimitCheck_ = next;
    engine::WeakNodeRef self(this);
    // The delay is the distance to that time in seconds: with an active period ending 600 seconds
    // from now, the check runs in 600. It is never negative.
    scheduleOnce(
        kLimitTimeKey,
        [self](float) {
            if (auto* layer = self.as<MainUILayer>()) {
                // The timer has already fired, so the mark is cleared before the new run, which
                // then finds nothing to cancel.
                layer->nextLimitCheck_ = 0;
                layer->updateLimitTimeActivityIcon();
            }
        },
        float(std::max<std::int64_t>(next - now, 0)));
}

void MainUILayer::MenuItemsCallback_bottomRight(engine::Node* sender) {
    // The cast yields null for a null sender as well as for a node of another type, and both are
    // ignored.
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender))
        MenuItemsCallback_bottomRight(item);
}

void MainUILayer::MenuItemsCallback_backbtn(engine::Node* sender) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender))
        MenuItemsCallback_backbtn(item);
}
