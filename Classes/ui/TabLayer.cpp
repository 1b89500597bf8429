/*
 * Hosts the page of one feature window and picks that page from a function id. initWithId stores
 * the requested tab, builds the background and currency bar, then calls showLayerWithId, which
 * drops the old page, asks getLayerWithIndex for a new one and fits it to the screen height.
 * Unless the wing switch decides first, a design-table row takes precedence over the strips,
 * scripts and screens listed here. While on stage, the window listens for two pushes and refreshes
 * the currency bar from them.
 */
#include "ui/TabLayer.h"

#include "bag.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "role.pb.h"
#include "ui/GameHelper.h"
#include "ui/LeftTabLayer.h"
#include "ui/MoneyView.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

#include <algorithm>
#include <string>

namespace {

// A push id is the first event number times 10000 plus the second, so (20, 15) becomes 200015.
// updateViewForMessage builds its id the same way.
constexpr int kRolePush = 200015; // (20, 15)
constexpr int kBagPush = 800006;  // (80, 6)

// Fixed tab strips by function id, used when "leftTabLayerData" has no row for the id.
struct Strip {
    int functionId;
    std::vector<int> tabs;
};
// The order within a strip matters, because tabs are selected by position: the default choice for
// 1170 counts on tab 57 being at index 3.
const Strip kStrips[] = {
    {1141, {70, 69}},
    {1150, {53, 54, 55}},
    {1170, {56, 65, 66, 57}},
    {1171, {57}},
    {1210, {25, 26, 27, 64}},
    {1220, {28, 29, 63}},
    {1310, {14, 17, 19, 50}},
    {1330, {51, 52}},
    {1350, {20, 16, 18}},
    {1410, {21, 23, 24}},
    {1420, {30, 31, 32, 33}},
    {1520, {48, 49}},
    {1610, {39, 40, 41}},
    {1620, {42, 43}},
    {1630, {44, 45}},
    {1710, {34, 35, 36, 37, 38}},
    {1901, {58, 59, 60, 67, 68}},
    {4200, {46, 47}},
};

// Function ids whose page is one feature screen, registered by its subsystem under the id.
const int kScreens[] = {1110, 1120, 1140, 1180, 1190, 1320, 1340, 1510, 1540, 1550, 1560, 1640, 1650, 1720, 1730, 1810,
                        1820, 2010, 2020, 2030, 2040, 2050, 2060, 2140, 2150, 2160, 3120, 3130, 3140, 3150, 3160, 3170,
                        3610, 4110, 4120, 4130, 4140, 4150, 4160, 4210, 4230, 4240, 4251, 4252, 4253, 4254, 4255};

// Function ids whose page a script function fills.
struct ScriptPage {
    int functionId;
    const char* function;
};
const ScriptPage kScripts[] = {
    {1130, "openPersonSkillLayer"},
    {1160, "openPersonJMLayer"},
    {7910, "openCangjinggeShopLayer"},
};

// Tab 56's page is the fashion screen, which the wing windows show alone when wings are off.
constexpr int kFashionTab = 56;
// The wing tab, whose open level decides the default tab of the fashion and wing window.
constexpr int kWingTab = 57;

// The result points into the static table, so it stays valid; it is null for an id without a
// strip.
const Strip* fixedStrip(int functionId) {
    for (const Strip& strip : kStrips)
        if (strip.functionId == functionId)
            return &strip;
    return nullptr;
}

XDataDictionary* designRow(const char* table, int id) {
    return design::findRow(design::table(table), "a", id);
}

// The tab ids of a "leftTabLayerData" cell: the first record's field 0 is the count, fields 1 to
// the count the tab ids. A record with fewer tab ids than its count gives the ids it has.
std::vector<int> tabsOfCell(const std::string& text) {
    std::vector<int> tabs;
    engine::ObjectArray* records = GameHelper::sharedGameHelper()->cutStringToArray(text);
    // Text that yields no record leaves fields null and count 0, so the result is an empty list.
    const auto* fields = records && records->count() ? dynamic_cast<engine::IntDictionary*>(records->at(0)) : nullptr;
    const engine::StringValue* countField = fields ? fields->getAs<engine::StringValue>(0) : nullptr;
    const int count = countField ? countField->intValue() : 0;
    // Fields 3, 25, 26, 27 give {25, 26, 27}; if the last one is absent, the loop stops with {25,
    // 26}.
    for (int i = 1; fields && i <= count; ++i) {
        const engine::StringValue* field = fields->getAs<engine::StringValue>(i);
        if (!field)
            break;
        tabs.push_back(field->intValue());
    }
    return tabs;
}

int roleLevel() {
    return screenkit::role()->level;
}

int wingModelSwitch() {
    return screenkit::store()->globalDataObject->isOpenWingModel;
}

bool isWingWindow(int functionId) {
    return functionId == 1170 || functionId == 1171;
}

} // namespace

TabLayer* TabLayer::create(int functionId, int tabId) {
    return screenkit::createWith(&TabLayer::initWithId, functionId, tabId);
}

bool TabLayer::initWithId(int functionId, int tabId) {
    if (!engine::Layer::init())
        return false;
    // Must be set before showLayerWithId, since the strips read it to choose their starting tab.
    requestedTab_ = tabId;
    functionId_ = functionId;
    const engine::Point centre = screenkit::visibleCentre();
    if (engine::Sprite* background = screenkit::frameSprite("com_layer_bg.png")) {
        background->setPosition(centre.x, centre.y + 6.f);
        // The order -2 keeps the background behind the page and the currency bar. If the picture
        // is missing, the window opens without it.
        addChild(background, -2);
    }
    moneyView_ = MoneyView::create();
    if (moneyView_) {
        moneyView_->setMoneyType({1, 4, 2, 3});
        moneyView_->setPosition(centre.x, centre.y + 335.f);
        addChild(moneyView_, 0);
    }
    setMoneyType(functionId);
    currentPage_ = nullptr;
    showLayerWithId(functionId);
    return true;
}

// When no page is found, the currency list is still set and the window stays open without a page.
// functionId_ and requestedTab_ keep their opening values, so the requested tab also applies to
// pages shown later.
void TabLayer::showLayerWithId(int functionId) {
    if (currentPage_)
        removeChild(currentPage_, true);
    currentPage_ = getLayerWithIndex(functionId);
    setMoneyType(functionId);
    if (!currentPage_)
        return;
    currentPage_->setPosition(currentPage_->positionX(), currentPage_->positionY() - 6.f);
    addChild(currentPage_);
    const float visibleHeight = engine::Director::shared().visibleSize().height;
    // A visible height of 640 gives a ratio of about 0.83; from 768 upwards the page keeps its
    // sizes.
    if (visibleHeight < kFullHeight)
        gotoRsesetScrollViewSize(currentPage_, visibleHeight, visibleHeight / kFullHeight);
}

engine::Node* TabLayer::tabStrip(const std::vector<int>& tabIds, int index) {
    return LeftTabLayer::createWithArray(tabIds, index);
}

int TabLayer::requestedIndex(const std::vector<int>& tabIds) const {
    return requestedTab_ >= 0 ? getLeftTabLayerIndexById(tabIds, requestedTab_) : 0;
}

engine::Node* TabLayer::configuredStrip(int functionId) {
    XDataDictionary* row = designRow("leftTabLayerData", functionId);
    if (!row)
        return nullptr;
    engine::log("fun tag:%d", functionId);
    const std::vector<int> tabs = tabsOfCell(design::cellText(row, "c"));
    const int configuredIndex = design::cellInt(row, "d");
    int index = 0;
    // A requested tab beats the table, and one the row does not list selects index 0. Wing windows
    // use the configured index only once the role has reached the open level of tab 57: with an
    // open level of 40, a role at 39 starts at 0. For other windows a negative configured index
    // becomes 0.
    if (requestedTab_ >= 0)
        index = getLeftTabLayerIndexById(tabs, requestedTab_);
    else if (isWingWindow(functionId))
        index = roleLevel() < levelForFunctionToOpen(kWingTab) ? 0 : configuredIndex;
    else
        index = configuredIndex > 0 ? configuredIndex : 0;
    engine::Node* strip = tabStrip(tabs, index);
    if (!strip)
        engine::log("TabLayer: leftTabLayerData row %d lists no tabs", functionId);
    return strip;
}

engine::Node* TabLayer::getLayerWithIndex(int functionId) {
    WindowRegistry& registry = WindowRegistry::shared();
    // With wings switched off both wing windows show the fashion screen alone.
    if (isWingWindow(functionId) && wingModelSwitch() == 0)
        return registry.createTab(kFashionTab);
    // A row settles the page even if its strip comes back null, so the cases below, such as the
    // checks for 1210 and 1220, do not run for it. The wing check stays ahead of this, or a row
    // for 1170 would show a strip while wings are off.
    if (designRow("leftTabLayerData", functionId))
        return configuredStrip(functionId);

    GlobalDataHelper* state = screenkit::store();
    // Each case either returns its own page or null, or breaks out to the general lookup after the
    // switch: strips, then scripts, then screens.
    switch (functionId) {
    case 1130:
        engine::log("tablayer--Function_PersonLayer_skill");
        break;
    case 1170: {
        // Relies on 1170 having an entry in kStrips.
        const std::vector<int>& tabs = fixedStrip(functionId)->tabs;
        if (requestedTab_ >= 0)
            return tabStrip(tabs, getLeftTabLayerIndexById(tabs, requestedTab_));
        // Index 3 is tab 57 in {56, 65, 66, 57}. Reordering that strip means changing this number
        // too.
        return tabStrip(tabs, roleLevel() >= levelForFunctionToOpen(kWingTab) ? 3 : 0);
    }
    case 1210:
        if (!state->isHasPet) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("TabLayer_1"));
            // Null after the tip: the player gets the message and the window has no page.
            return nullptr;
        }
        break;
    case 1220:
        if (!state->isHasHorse) {
            SceneManager::sharedSceneManager()->showQuickTip("你尚未拥有坐骑!");
            return nullptr;
        }
        break;
    case 3110:
        // Only the value 1 selects the script page; any other value gives the registered window.
        if (state->globalDataObject->isUseMysticForLua == 1)
            return LeftTabLayer::createScriptPage("openMysticLayer");
        return registry.createWindow(functionId);
    case 4220:
        if (state->mainRoleObject->gangId != 0)
            return registry.createWindow(functionId);
        return registry.createWindowVariant(functionId, kNoGuildVariant);
    default:
        break;
    }
    if (const Strip* strip = fixedStrip(functionId))
        return tabStrip(strip->tabs, requestedIndex(strip->tabs));
    for (const ScriptPage& page : kScripts)
        if (page.functionId == functionId)
            return LeftTabLayer::createScriptPage(page.function);
    // A page registered under the id as a tab page comes first: some ids (4120) name another
    // subsystem's window as well, which is not the page of this window.
    for (int screen : kScreens)
        if (screen == functionId)
            return registry.hasTab(functionId) ? registry.createTab(functionId) : registry.createWindow(functionId);
    return nullptr;
}

// Ids without a case get {1, 4, 2, 3}, the same list initWithId gives the bar at first.
std::vector<int> TabLayer::moneyTypesFor(int functionId) {
    switch (functionId) {
    case 1140:
        return {1, 2, 3};
    case 1560:
        return {9};
    case 3130:
    case 4251:
    case 4252:
    case 4253:
    case 4254:
    case 4255:
        return {13, 14, 15, 16};
    case 3140:
        return {4};
    case 3160:
        return {5};
    case 3180:
        return {6};
    case 7910:
        return {2, 3};
    default:
        return {1, 4, 2, 3};
    }
}

void TabLayer::setMoneyType(int functionId) {
    if (moneyView_)
        moneyView_->setMoneyType(moneyTypesFor(functionId));
}

// The level is 0 without a row, so the comparisons with the role's level treat such a function as
// already open.
int TabLayer::levelForFunctionToOpen(int id) {
    return design::cellInt(designRow("功能开放等级表", id), "b");
}

// In {25, 26, 27, 64}, tab 64 gives 3 and tab 99 gives 0. A missing tab therefore looks like the
// first one, which callers use as the default. With duplicates the first position wins.
int TabLayer::getLeftTabLayerIndexById(const std::vector<int>& tabIds, int tabId) {
    for (std::size_t i = 0; i < tabIds.size(); ++i)
        if (tabIds[i] == tabId)
            return int(i);
    return 0;
}

int TabLayer::functionWithTab(int tabId) {
    for (XDataDictionary* row : design::rows(design::table("leftTabLayerData"))) {
        const std::vector<int> tabs = tabsOfCell(design::cellText(row, "c"));
        if (std::find(tabs.begin(), tabs.end(), tabId) != tabs.end())
            return design::cellInt(row, "a");
    }
    // The first strip in table order wins: tab 57 is in both 1170 and 1171, and the answer is
    // 1170.
    for (const Strip& strip : kStrips)
        if (std::find(strip.tabs.begin(), strip.tabs.end(), tabId) != strip.tabs.end())
            return strip.functionId;
    // A feature screen registered as the page of its own function id is shown by the window of
    // that id, which centres it in the window's frame.
    if (std::find(std::begin(kScreens), std::end(kScreens), tabId) != std::end(kScreens) &&
        WindowRegistry::shared().hasTab(tabId))
        return tabId;
    return 0;
}

// Looks only at the tables and creates nothing, so it does not consider player state: 1210 gives
// true even when getLayerWithIndex would show a tip and return null. Without a table row, 3110 and
// 4220 give false, as the router serves them from cases of their own.
bool TabLayer::showsPage(int functionId) {
    if (designRow("leftTabLayerData", functionId) || fixedStrip(functionId))
        return true;
    for (const ScriptPage& page : kScripts)
        if (page.functionId == functionId)
            return true;
    return std::find(std::begin(kScreens), std::end(kScreens), functionId) != std::end(kScreens);
}

void TabLayer::gotoRsesetScrollViewSize(engine::Node* node, float visibleHeight, float ratio) {
    LeftTabLayer::gotoRsesetScrollViewSize(node, visibleHeight, ratio);
}

void TabLayer::onEnter() {
    engine::Layer::onEnter();
    // Observed only between onEnter and onExit, with the same pair of ids in both. Pushes that
    // arrive while the window is off stage do not reach the bar.
    MessageCenter::shared()->addNetObserver(this, kRolePush, kBagPush);
}

void TabLayer::onExit() {
    MessageCenter::shared()->removeNetObserver(this, kRolePush, kBagPush);
    engine::Layer::onExit();
}

void TabLayer::updateViewForMessage(ResponseData* response) {
    if (!response)
        return;
    const std::string payload = response->getBuffer();
    const int id = response->getEvent1() * 10000 + response->getEvent2();
    if (id == kRolePush) {
        game::GRole::Msg_20_15_ push;
        if (!push.ParseFromString(payload) || !push.has_role())
            return;
        const game::MRoleObj& role = push.role();
        // The test is for presence, not value: an amount that dropped to 0 still refreshes the bar
        // if its field was sent, while a push that carries only other role fields leaves the bar
        // alone.
        const bool carriesMoney = role.has_silver() || role.has_bindsilver() || role.has_yuanbao() ||
                                  role.has_lijuan() || role.has_shengwang() || role.has_yueli() || role.has_xinfa() ||
                                  role.has_skillexp() || role.has_remainchargeyuanbao() ||
                                  role.has_remainsystemyuanbao();
        if (carriesMoney && moneyView_)
            moneyView_->updateMoneyData();
    } else if (id == kBagPush) {
        game::GBag::Msg_80_6_ push;
        if (!push.ParseFromString(payload)) {
            engine::log("pares game::GScene::Msg_80_6 error");
            return;
        }
        // Both ends of the token range count, so items 46252 and 46255 refresh the bar and 46256
        // does not. The refresh runs once per matching item, so two tokens in one push cause two.
        for (const game::MGoodObj& good : push.newbagdata()) {
            const int item = good.grid().sysid();
            if (item >= kFirstTokenItem && item <= kLastTokenItem && moneyView_)
                moneyView_->updateMoneyData();
        }
    }
}
