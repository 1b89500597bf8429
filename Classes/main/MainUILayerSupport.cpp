/*
 * Connects code that holds no pointer to the main interface with the live MainUILayer, through
 * callbacks stored in GameHelper's services and in GlobalHandlerViews. Installing records the
 * layer in one weak reference that the callbacks share, and they look the layer up again at call
 * time, so a callback that outlives its layer finds nothing instead of a dangling pointer. Removal
 * clears that reference and the callbacks, except three that are replaced by versions that only
 * log. The other functions are small helpers for the interface: screen edges, forwarded guide and
 * movement calls, a script variable reader and a toggle without pictures.
 */
#include "main/MainUILayerSupport.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "main/MainUILayer.h"
#include "main/MainUITLHeadNode.h"
#include "main/MainUITipsNode.h"
#include "net/GlobalHandlerViews.h"
#include "records/ActiveOpenAwardObject.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"

#include <memory>
#include <vector>

namespace mainui {

// The centre is the midpoint of the two corners, not half the size, so it stays right when the
// visible area does not start at 0: a left edge of 40 and a right edge of 1000 give Cx = 520.
Edges edges() {
    const engine::Point lb = MainUILayer::visibleLeftBottom();
    const engine::Point rt = MainUILayer::visibleRightTop();
    return {lb.x, rt.x, lb.y, rt.y, (lb.x + rt.x) / 2, (lb.y + rt.y) / 2};
}

int mapKind() {
    return services().mapLayerType();
}

void stopAutoTask() {
    services().stopAutoTask();
}
void stopMainRoleMove() {
    services().stopMainRoleMove();
}
void showGuidePointer() {
    services().tutorialShowPointNode();
}
// Hiding goes through GlobalHandlerViews while showing goes through the services, so the two
// halves depend on different hook sets being filled.
void hideGuidePointer() {
    GlobalHandlerViews::shared().tutorialHidePointNode();
}
void guideBackToMainUI() {
    GlobalHandlerViews::shared().tutorialBackToMainUI(0);
}

void pointToButton(int anchor, int kind) {
    services().tutorialPointToButton(anchor, kind);
}

void pointToNode(const engine::Point& at, int direction, int kind) {
    services().tutorialPointToNode(at, direction, kind);
}

// An unset variable and one set to 0 both return 0; only `present` tells them apart. The
// unique_ptr takes over the element the script helper returns and frees it on every path.
int scriptInt(const char* name, bool* present) {
    std::unique_ptr<XDataDictElement> value(LuaHelper::sharedLuaHelper()->getLuaGlobalValue(name));
    if (present)
        *present = value != nullptr;
    return value ? value->intValue() : 0;
}

// The handler gets `parent` as its target, held weakly, so a tap after the parent is gone does
// nothing. Menu and item carry the same tag: looking up `tag` on the parent finds the menu, and
// looking it up again on the menu finds the item.
engine::MenuItem* plainToggle(engine::Node* parent, int tag, const engine::Point& at, GameHelper::MenuHandler handler) {
    engine::WeakNodeRef target(parent);
    engine::MenuItem* item = engine::MenuItem::create([target, handler](engine::MenuItem* sender) {
        if (engine::Node* node = target.get())
            handler(node, sender);
    });
    item->setTag(tag);
    item->setPosition(at);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(MainUILayer::kButtonPriority);
    parent->addChild(menu, 0, tag);
    return item;
}

int firstRechargeAwardStatus() {
    // The loop condition tests the array itself, so a missing list ends in -1 just as an empty one
    // does. Entries of another type are skipped, and the first match wins if the id occurs twice.
    XDataArray* awards = global()->openActiveAwardArray;
    for (int i = 0; awards && i < awards->count(); ++i)
        if (auto* award = dynamic_cast<ActiveOpenAwardObject*>(awards->objectAtIndex(i)))
            if (award->awardId == 1)
                return award->status;
    return -1;
}

namespace {
// The interface the hooks reach: the one that installed them, while it lives.
engine::WeakNodeRef& hookOwner() {
    // The function-local static is created on first use and is the single owner record for
    // installing, calling and removing.
    static engine::WeakNodeRef owner;
    return owner;
}
// Wraps a function so that the owner is looked up on each call, not captured at installation. The
// wrapper returns nothing, so hooks that must give a result do their own lookup and choose their
// own answer for a missing layer.
template <class Fn> auto withLayer(Fn fn) {
    return [fn](auto&&... args) {
        if (auto* layer = hookOwner().as<MainUILayer>())
            fn(layer, std::forward<decltype(args)>(args)...);
        else
            engine::log("MainUILayer: no main interface");
    };
}
} // namespace

void installMainUIHooks(MainUILayer* layer) {
    // Installing again simply moves the reference: wrappers made for an earlier layer reach the
    // new one too, because they share it.
    hookOwner().reset(layer);
    GameHelper::Services& hooks = services();
    hooks.setMainUIBlinkState =
        withLayer([](MainUILayer* l, int id, bool on, int count) { l->setBlinkState(id, on, count); });
    hooks.fastOpenMainUIButton = withLayer([](MainUILayer* l, int id, int sub) { l->fastOpenBtnWithID(id, sub); });
    hooks.showMainUIButtons = withLayer([](MainUILayer* l, bool shown) {
        if (shown)
            l->showAllButton();
        else
            l->hideAllButton();
    });
    hooks.mainUINewActiveOpen = withLayer([](MainUILayer* l) { l->newActiveOpen(); });
    hooks.mainUINewFunctionOpen = withLayer([](MainUILayer* l) { l->newFuctionOpen(); });
    // Quest tracking closes the function menu when a quest is taken and ends the wait for the buttons after the
    // flight; the guide points at the buttons of functions.
    hooks.closeMainUIFunctionMenu = withLayer([](MainUILayer* l) { l->openGongNengMenu(false, true); });
    hooks.mainUIWaitShowButtonFinish = withLayer([](MainUILayer* l) { l->waitShowButtonFinish(); });
    // `position` is written only when the result is true. The button is checked first, so a
    // function without a button on the interface gives false and leaves the caller's point as it
    // was.
    hooks.mainUIFunctionPosition = [](int functionId, engine::Point& position) {
        auto* l = hookOwner().as<MainUILayer>();
        if (!l || !l->button(functionId))
            return false;
        position = l->menuDictionaryPos(functionId);
        return true;
    };
    // The map manager shows the tip icons in the city and hides them elsewhere.
    hooks.showMainUITips = withLayer([](MainUILayer* l, bool shown) {
        // A layer without a tips node drops the call silently, unlike a missing layer, which is
        // logged.
        if (MainUITipsNode* tips = l->tipsNode()) {
            if (shown)
                tips->showTipsUI();
            else
                tips->hideTipsUI();
        }
    });
    hooks.mainUIMenuFunctions = [](int menuId) -> std::vector<int> {
        auto* l = hookOwner().as<MainUILayer>();
        if (!l)
            return {};
        MainUIBtnData& data = l->buttonData();
        // Some lists are returned as they stand; the others pass through compareBackNewArray,
        // which leaves out functions the player cannot open yet. An unknown menu id gives an empty
        // list, the same answer as no layer.
        switch (menuId) {
        case 1200:
            return l->compareBackNewArray(data.petMenuList);
        case 1400:
            return data.list1400;
        case 1700:
            return data.list1700;
        case 1800:
            return data.list1800;
        case 2000:
            return data.list2000;
        case 3100:
            return l->compareBackNewArray(data.list3100);
        case 4300:
            return l->compareBackNewArray(data.list4300);
        case 1100:
            // The player's own functions (row 1 of the tab table), as the boss map's menu shows them.
            return l->compareBackNewArray(
                MainUIBtnData::rowIds(design::table(MainUIBtnData::kTabLayerTable), 1));
        default:
            return {};
        }
    };

    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.setBlinkState =
        withLayer([](MainUILayer* l, int id, bool on, int count) { l->setBlinkState(id, on, count); });
    views.updateFunctionIconNum =
        withLayer([](MainUILayer* l, int id, int count) { l->updateFunctionIconNum(id, count); });
    views.updateFuliButtonBlink = withLayer([](MainUILayer* l) { l->updateFuliButtonBlink(); });
    views.updataTopButton = withLayer([](MainUILayer* l) { l->updataTopButton(); });
    views.updataActiveButtonBlink = withLayer([](MainUILayer* l) { l->updataActiveButtonBlink(); });
    views.updataAsActiveTaskArray =
        withLayer([](MainUILayer* l, int level) { l->buttonData().updataAsActiveTaskArray(level); });
    views.openLimitTimeAcTopBtn = withLayer([](MainUILayer* l) { l->buttonData().openLimitTimeAcTopBtn(); });
    views.closeLimitTimeAcTopBtn = withLayer([](MainUILayer* l) { l->buttonData().closeLimitTimeAcTopBtn(); });
    views.deleteExperienceFashionButton = withLayer([](MainUILayer* l) { l->deleteExperienceFashionButton(); });
    views.deleteExperiencePetButton = withLayer([](MainUILayer* l) { l->deleteExperiencePetButton(); });
    views.setTipsNodeEnable = withLayer([](MainUILayer* l, bool enabled) {
        if (MainUITipsNode* tips = l->tipsNode())
            tips->setNodeEnable(enabled);
    });
    // Without a layer the answer is false; the && keeps the child lookup from running on a null
    // pointer.
    views.bottomRightHasChild = [](int tag) {
        auto* l = hookOwner().as<MainUILayer>();
        return l && l->getRightButtomNode()->childByTag(tag) != nullptr;
    };
}

void installMainUIAbsentHooks() {
    // A new interface's entry routine lights 3100, 3800, 4400 and 4502 from the store and
    // recomputes the welfare button; entering the city sets the activity badge (4200).
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    // These assignments overwrite whatever was installed before, which is why removal calls this
    // function for the three hooks instead of setting them to null.
    views.setBlinkState = [](int id, bool, int) {
        engine::log("setBlinkState: no main interface yet, it reads the light of %d when it is made", id);
    };
    views.updateFunctionIconNum = [](int id, int) {
        engine::log("updateFunctionIconNum: no main interface yet, it reads the number of %d when it is made", id);
    };
    views.updateFuliButtonBlink = [] {
        engine::log("updateFuliButtonBlink: no main interface yet, it reads the welfare light when it is made");
    };
}

// When layer B installs before layer A is torn down, A's call finds B as the owner and returns,
// leaving B's hooks in place. An owner that is already gone does not stop the cleanup, so hooks of
// a dead layer are still cleared.
void removeMainUIHooks(MainUILayer* layer) {
    // Only the interface that installed them takes them away (a newer one may have replaced it).
    if (hookOwner().get() && hookOwner().get() != layer)
        return;
    // From here on, a copy of a wrapper kept elsewhere finds no owner and only logs.
    hookOwner().reset();
    GameHelper::Services& hooks = services();
    hooks.setMainUIBlinkState = nullptr;
    hooks.fastOpenMainUIButton = nullptr;
    hooks.showMainUIButtons = nullptr;
    hooks.mainUINewActiveOpen = nullptr;
    hooks.mainUINewFunctionOpen = nullptr;
    hooks.mainUIMenuFunctions = nullptr;
    hooks.closeMainUIFunctionMenu = nullptr;
    hooks.mainUIWaitShowButtonFinish = nullptr;
    hooks.mainUIFunctionPosition = nullptr;
    hooks.showMainUITips = nullptr;
    // Covers the three view hooks missing from the list below. A hook added to the installer needs
    // its counterpart here or in one of the two lists, or it stays set after the layer is gone.
    installMainUIAbsentHooks();
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.updataTopButton = nullptr;
    views.updataActiveButtonBlink = nullptr;
    views.updataAsActiveTaskArray = nullptr;
    views.openLimitTimeAcTopBtn = nullptr;
    views.closeLimitTimeAcTopBtn = nullptr;
    views.deleteExperienceFashionButton = nullptr;
    views.deleteExperiencePetButton = nullptr;
    views.setTipsNodeEnable = nullptr;
    views.bottomRightHasChild = nullptr;
}

} // namespace mainui
