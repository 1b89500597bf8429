/*
 * Runs a column of toggle buttons and swaps the page beside them. initWithArray builds a button
 * for each tab id and shows the first page; a tap then goes through functionLayerSelect to
 * setLayerSelectByIndex, which checks the open level, drops the old page, gets a new one from
 * getLayer and updates the buttons. Button texts and pages come from a design table row if there
 * is one, otherwise from kTabs. tabIds_, tabButtons_ and the button tags share one index, and
 * currentIndex_ points into them. initWithBaseLayerAndArray shows a single page and leaves those
 * lists empty.
 */
#include "ui/LeftTabLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

#include <algorithm>
#include <cstring>

namespace {

// How a tab fills its page when the design data does not override it.
enum class PageKind { Empty, Screen, Script };

struct TabEntry {
    int id;
    const char* textKey; // an interface text key; empty for no text
    PageKind kind;
    const char* script = nullptr;
};

// Tab 61 shows its text as it stands; every other text is an interface text key.
constexpr int kLiteralTextTab = 61;

// Searched by id, so the order does not matter, but an id must appear once, since the first match
// wins. Text keys may repeat: tabs 40, 43, 45 and 47 share one.
const TabEntry kTabs[] = {
    {0, "LeftTab_1", PageKind::Empty},
    {1, "LeftTab_1", PageKind::Screen},
    {2, "LeftTab_2", PageKind::Screen},
    {3, "ForGemsto_1", PageKind::Empty},
    {4, "LeftTab_3", PageKind::Screen},
    {5, "LeftTab_4", PageKind::Empty},
    {6, "", PageKind::Empty},
    {7, "", PageKind::Empty},
    {8, "", PageKind::Empty},
    {9, "", PageKind::Empty},
    {10, "LeftTab_5", PageKind::Script, "openPersonSkillLayer"},
    {11, "LeftTab_6", PageKind::Empty},
    {12, "LeftTab_7", PageKind::Empty},
    {13, "", PageKind::Empty},
    {14, "ForQiangHua_5", PageKind::Screen},
    {15, "ForHeCheng_2", PageKind::Screen},
    {16, "ForJingLian_4", PageKind::Screen},
    {17, "ForXiLian_1", PageKind::Screen},
    {18, "ForJingXi_2", PageKind::Screen},
    {19, "ForJiCheng_4", PageKind::Screen},
    {20, "ForShengPin_1", PageKind::Screen},
    {21, "LeftTab_8", PageKind::Screen},
    {22, "LeftTab_9", PageKind::Screen},
    {23, "FriSearch_2", PageKind::Screen},
    {24, "LeftTab_10", PageKind::Screen},
    {25, "LeftTab_11", PageKind::Screen},
    {26, "LeftTab_5", PageKind::Screen},
    {27, "LeftTab_12", PageKind::Screen},
    {28, "LeftTab_11", PageKind::Screen},
    {29, "LeftTab_13", PageKind::Screen},
    {30, "LeftTab_14", PageKind::Screen},
    {31, "LeftTab_15", PageKind::Screen},
    {32, "LeftTab_16", PageKind::Screen},
    {33, "LeftTab_17", PageKind::Screen},
    {34, "LeftTab_14", PageKind::Screen},
    {35, "ForGemsto_1", PageKind::Screen},
    {36, "ForGemsto_2", PageKind::Screen},
    {37, "LeftTab_18", PageKind::Screen},
    {38, "LeftTab_19", PageKind::Screen},
    {39, "LeftTab_31", PageKind::Screen},
    {40, "LeftTab_20", PageKind::Screen},
    {41, "LeftTab_21", PageKind::Screen},
    {42, "LeftTab_32", PageKind::Screen},
    {43, "LeftTab_20", PageKind::Screen},
    {44, "LeftTab_33", PageKind::Screen},
    {45, "LeftTab_20", PageKind::Screen},
    {46, "GangShopItem_1", PageKind::Screen},
    {47, "LeftTab_20", PageKind::Screen},
    {48, "GangInfo_4", PageKind::Screen},
    {49, "GangList_7", PageKind::Screen},
    {50, "LeftTab_22", PageKind::Script, "openJinjiLayer"},
    {51, "ForGemsto_19", PageKind::Screen},
    {52, "BaoShiFlLayer_6", PageKind::Script, "openBaoshiFenglingLayer"},
    {53, "LeftTab_7", PageKind::Screen},
    {54, "BaoShiFlLayer_6", PageKind::Script, "openTianMingFengLingLayer"},
    {55, "LeftTab_23", PageKind::Script, "openTianMingDuiHuanLayer"},
    {56, "LeftTab_24", PageKind::Screen},
    {57, "LeftTab_25", PageKind::Script, "openChiBangLayer"},
    {58, "LeftTab_26", PageKind::Script, "openShenBingWuQiLayer"},
    {59, "ForQiangHua_5", PageKind::Script, "openShenBingQiangHuaLayer"},
    {60, "LeftTab_27", PageKind::Script, "openShenBingZhuLingLayer"},
    {61, "NPC", PageKind::Screen},
    {62, "LeftTab_28", PageKind::Screen},
    {63, "LeftTab_29", PageKind::Script, "openZuoQiBianShenLayer"},
    {64, "LeftTab_30", PageKind::Script, "openPetEquipmentLayer"},
    {65, "GangActArchitec_5", PageKind::Script, "openFashionUplvLayer"},
    {66, "Fasion_11", PageKind::Script, "openFashionUpRankLayer"},
    {67, "ShenBingHelper_22", PageKind::Script, "openShenBingLianhuaLayer"},
    {68, "ForGemsto_19", PageKind::Script, "openShenBingXQLayer"},
    {69, "LeftTab_2", PageKind::Script, "openPersonJMLayer"},
    {70, "LeftTab_6", PageKind::Screen},
    {71, "RoleInfoLayer_2", PageKind::Screen},
    {72, "LeftTab_34", PageKind::Screen},
    {73, "LeftTab_35", PageKind::Screen},
    {74, "LeftTab_36", PageKind::Screen},
    {75, "LeftTab_37", PageKind::Screen},
    {76, "LeftTab_38", PageKind::Screen},
};

const TabEntry* tabEntry(int tabId) {
    for (const TabEntry& entry : kTabs)
        if (entry.id == tabId)
            return &entry;
    return nullptr;
}

XDataDictionary* designRow(const char* table, int id) {
    return design::findRow(design::table(table), "a", id);
}

} // namespace

LeftTabLayer* LeftTabLayer::createWithArray(const std::vector<int>& tabIds, int selectedIndex) {
    if (tabIds.empty()) {
        engine::log("LeftTabLayer: no tabs to show");
        return nullptr;
    }
    return screenkit::createWith(&LeftTabLayer::initWithArray, tabIds, selectedIndex);
}

LeftTabLayer* LeftTabLayer::createWithBaseLayerAndArray(int tabId) {
    return screenkit::createWith(&LeftTabLayer::initWithBaseLayerAndArray, tabId);
}

// Repeats the check for an empty list, because it can be called without createWithArray and the
// clamping below needs at least one tab.
bool LeftTabLayer::initWithArray(const std::vector<int>& tabIds, int selectedIndex) {
    if (tabIds.empty() || !engine::Layer::init())
        return false;
    tabIds_ = tabIds;
    const int last = int(tabIds_.size()) - 1;
    if (selectedIndex < 0 || selectedIndex > last) {
        engine::log("LeftTabLayer: tab index %d outside the %d tabs", selectedIndex, last + 1);
        // With 3 tabs an index of 7 becomes 2 and -1 becomes 0.
        selectedIndex = std::clamp(selectedIndex, 0, last);
    }

    std::vector<engine::MenuItem*> items;
    for (int i = 0; i <= last; ++i) {
        const std::string text = getButtonString(tabIds_[std::size_t(i)]);
        engine::Sprite* normal = screenkit::frameSprite("com_tab_n.png");
        engine::Sprite* selected = screenkit::frameSprite("com_tab_s.png");
        // A missing image is replaced by an empty sprite, so that the size can be read and the
        // toggle still gets both faces.
        if (!normal)
            normal = engine::Sprite::create();
        if (!selected)
            selected = engine::Sprite::create();
        const engine::Size size = normal->contentSize();
        // The toggle shows one face at a time, so both carry the text, placed alike by the size of
        // the normal face.
        for (engine::Sprite* face : {normal, selected}) {
            if (engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, "Helvetica-Bold", 32.f)) {
                label->setPosition(size.width / 2.f + 6.f, size.height / 2.f);
                face->addChild(label);
            }
        }
        // Each sprite is its item's only image, so a pressed item keeps its look.
        engine::MenuItem* off = engine::SpriteMenuItem::create(normal);
        engine::MenuItem* on = engine::SpriteMenuItem::create(selected);
        engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(
            {off, on}, [this](engine::MenuItem* sender) { functionLayerSelect(sender); });
        if (!toggle)
            return false;
        // The tag is the place in the list, not the tab id; functionLayerSelect hands it on as the
        // index.
        toggle->setTag(i);
        toggle->setPosition(6.f, -kTabStep * float(i));
        tabButtons_.emplace_back(toggle);
        items.push_back(toggle);
    }
    menu_ = engine::Menu::create(items);
    if (!menu_)
        return false;
    menu_->setTouchPriority(kMenuPriority);
    const engine::Point centre = screenkit::visibleCentre();
    menu_->setPosition(centre.x - 540.f, centre.y + 230.f);
    addChild(menu_, 3);

    currentIndex_ = selectedIndex;
    tabButtons_[std::size_t(selectedIndex)]->setSelectedIndex(1);
    // The first page is shown without an open-level check.
    showPage(getLayer(tabIds_[std::size_t(selectedIndex)]));
    return true;
}

// tabButtons_ stays empty here, so setLayerSelectByIndex returns at once for any index.
bool LeftTabLayer::initWithBaseLayerAndArray(int tabId) {
    if (!engine::Layer::init())
        return false;
    basePage_ = getLayer(tabId);
    showPage(basePage_);
    return true;
}

// currentPage_ is a plain pointer; the node tree owns the page. Null is recorded too, so that the
// pointer does not go on naming an earlier page.
void LeftTabLayer::showPage(engine::Node* page) {
    currentPage_ = page;
    if (!page)
        return;
    page->setPosition(screenkit::visibleCentre());
    addChild(page);
}

// An empty function name gives a blank page and no script call.
engine::Node* LeftTabLayer::createScriptPage(const std::string& function) {
    engine::Layer* page = engine::Layer::create();
    if (page && !function.empty())
        LuaHelper::sharedLuaHelper()->callLuaFunction(function.c_str(), "o", "engine::Layer", page);
    return page;
}

std::string LeftTabLayer::getButtonString(int tabId) {
    // A row wins outright: its cell is returned as it is, with no fallback to kTabs.
    if (XDataDictionary* row = designRow("leftTabLayerFunc", tabId))
        return design::cellText(row, "b");
    const TabEntry* entry = tabEntry(tabId);
    if (!entry || !*entry->textKey)
        return std::string();
    if (tabId == kLiteralTextTab)
        return entry->textKey;
    return texts::get(entry->textKey);
}

// Tries the design row, then the script of kTabs, then the registry, and ends with an empty page.
// Without a row, tab 10 runs openPersonSkillLayer, tab 14 asks the registry and tab 5 is empty.
// The result is not attached to the strip yet; showPage does that.
engine::Node* LeftTabLayer::getLayer(int tabId) {
    if (XDataDictionary* row = designRow("leftTabLayerFunc", tabId))
        return createScriptPage(design::cellText(row, "c"));
    const TabEntry* entry = tabEntry(tabId);
    if (entry && entry->kind == PageKind::Script)
        return createScriptPage(entry->script);
    if (entry && entry->kind == PageKind::Screen)
        if (engine::Node* screen = WindowRegistry::shared().createTab(tabId))
            return screen;
    // An empty page, also for a screen whose subsystem has not registered it (logged above).
    return engine::Layer::create();
}

// Not a silent test: a refusal puts a tip on the screen, so it belongs where a tab is being asked
// for. A tab without a row is open. With an open level of 30, level 30 passes and 29 is refused.
bool LeftTabLayer::isLayerOpened(int tabId) {
    XDataDictionary* row = designRow("侧边栏功能开放等级表", tabId);
    if (!row)
        return true;
    const int openLevel = design::cellInt(row, "b");
    if (screenkit::role()->level >= openLevel)
        return true;
    const std::string name = design::cellText(row, "c");
    SceneManager::sharedSceneManager()->showQuickTip(texts::format("FunctionLayer_1", {name, openLevel}));
    return false;
}

void LeftTabLayer::functionLayerSelect(engine::MenuItem* sender) {
    if (sender)
        setLayerSelectByIndex(sender->tag());
}

// Expects the tapped toggle to have flipped already, so each way out after the range check sets
// the button faces anew. The open level is checked first, even for the current tab.
void LeftTabLayer::setLayerSelectByIndex(int index) {
    if (index < 0 || index >= int(tabButtons_.size()))
        return;
    if (!isLayerOpened(tabIds_[std::size_t(index)])) {
        // Undoes the flip: the current tab is lit again and the refused one goes dark. When both
        // are the same button the second step is skipped, as it would turn off the tab still
        // shown.
        tabButtons_[std::size_t(currentIndex_)]->setSelectedIndex(1);
        if (index != currentIndex_)
            tabButtons_[std::size_t(index)]->setSelectedIndex(0);
        return;
    }
    if (index == currentIndex_) {
        // A tap on the current tab has flipped it off; it is lit again, and the page is kept
        // rather than rebuilt.
        tabButtons_[std::size_t(index)]->setSelectedIndex(1);
        return;
    }
    if (currentPage_)
        removeChild(currentPage_, true);
    // The removal may have freed the page, so the pointer is cleared before getLayer runs.
    currentPage_ = nullptr;
    showPage(getLayer(tabIds_[std::size_t(index)]));
    const float visibleHeight = engine::Director::shared().visibleSize().height;
    // At a visible height of 640 the scroll views get a zoom of about 0.83.
    if (currentPage_ && visibleHeight < kFullHeight)
        gotoRsesetScrollViewSize(currentPage_, visibleHeight, visibleHeight / kFullHeight);
    // Must run before currentIndex_ changes: it turns off the button that currentIndex_ still
    // names.
    setAllItemState(index);
    currentIndex_ = index;
}

// Off first, then on, so that an index equal to currentIndex_ ends up lit. An index outside the
// list turns nothing on.
void LeftTabLayer::setAllItemState(int index) {
    if (currentIndex_ >= 0 && currentIndex_ < int(tabButtons_.size()))
        tabButtons_[std::size_t(currentIndex_)]->setSelectedIndex(0);
    if (index >= 0 && index < int(tabButtons_.size()))
        tabButtons_[std::size_t(index)]->setSelectedIndex(1);
}

// Walks the whole subtree, children of scroll views included, with the same ratio throughout. The
// node passed in is only the starting point and is not zoomed itself.
void LeftTabLayer::gotoRsesetScrollViewSize(engine::Node* node, float visibleHeight, float ratio) {
    if (!node || visibleHeight >= kFullHeight)
        return;
    for (engine::Node* child : node->children()) {
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(child))
            scroll->setZoomScale(ratio);
        gotoRsesetScrollViewSize(child, visibleHeight, ratio);
    }
}

std::vector<engine::Point> LeftTabLayer::returnLeftItemPos() const {
    std::vector<engine::Point> positions;
    for (const auto& button : tabButtons_) {
        const engine::Node* parent = button->parent();
        // A button's position is relative to its parent, so the parent converts it to world
        // coordinates.
        const engine::Point world = parent ? parent->localToWorld(button->position()) : button->position();
        engine::log("pos %f,%f", world.x, world.y);
        positions.push_back(world);
    }
    return positions;
}

// Kind 0 picks its image by the selected flag, as in ui/leftbtn/shuxing_s.png; the other kinds
// ignore the flag.
std::string LeftTabLayer::getButtonIcon(int kind, bool selected) {
    if (kind == 0)
        return std::string("ui/leftbtn/shuxing_") + (selected ? "s" : "n") + ".png";
    if (kind == 1)
        return "ui/leftbtn/TAB2.png";
    return "ui/btn/TAB2.png";
}

engine::ToggleMenuItem* LeftTabLayer::tabButton(int index) const {
    return index >= 0 && index < int(tabButtons_.size()) ? tabButtons_[std::size_t(index)].get() : nullptr;
}
