#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
class ToggleMenuItem;
} // namespace engine

// The page of a function window that shows a column of tabs on the left and, beside it, the page
// of the selected tab. A tab is named by a tab id: the strip turns it into a button text and a
// page, checks its open level before switching to it, and lets the design table
// "leftTabLayerFunc" replace the text and page of any tab by a script function. Pages of the
// feature screens come from the window registry by tab id.
class LeftTabLayer : public engine::Layer {
public:
    // Touch priority of the tab menu and the tag-free layout constants.
    static constexpr int kMenuPriority = 24;
    static constexpr float kTabStep = 105.f;
    // Below this visible height the scroll views of a page shrink with the screen.
    static constexpr float kFullHeight = 768.f;

    // A strip of the tabs, opened on the tab at the index. An index outside the list is clamped
    // into it; an empty list is refused (null).
    static LeftTabLayer* createWithArray(const std::vector<int>& tabIds, int selectedIndex);
    // A strip without tabs that shows the page of one tab id at the visible centre.
    static LeftTabLayer* createWithBaseLayerAndArray(int tabId);
    using engine::Layer::init;
    virtual bool initWithArray(const std::vector<int>& tabIds, int selectedIndex);
    virtual bool initWithBaseLayerAndArray(int tabId);

    // The button text of a tab: column "b" of its "leftTabLayerFunc" row, else its own text.
    static std::string getButtonString(int tabId);
    // A new page for the tab: filled by the row's script function, a registered screen, or empty.
    static engine::Node* getLayer(int tabId);
    // An empty layer handed to the named script function to fill; it stays empty when the call
    // fails (the script bridge logs the failure).
    static engine::Node* createScriptPage(const std::string& function);
    // True when the role's level reaches the tab's open level; else shows the tip and is false.
    static bool isLayerOpened(int tabId);
    // Sets every scroll view under the node (depth first) to the zoom scale, when the visible
    // height is under 768.
    static void gotoRsesetScrollViewSize(engine::Node* node, float visibleHeight, float ratio);
    static std::string getButtonIcon(int kind, bool selected);

    // Switches to the tab at the position (a tab button's action; the engine already flipped it).
    void setLayerSelectByIndex(int index);
    // The action of every tab button: switches to the tab of the button's tag.
    void functionLayerSelect(engine::MenuItem* sender);
    void setAllItemState(int index);
    // World positions of the tab buttons, in list order.
    std::vector<engine::Point> returnLeftItemPos() const;

    int currentIndex() const { return currentIndex_; }
    engine::Node* currentPage() const { return currentPage_; }
    const std::vector<int>& tabIds() const { return tabIds_; }
    engine::ToggleMenuItem* tabButton(int index) const;
    engine::Menu* tabMenu() const { return menu_; }

private:
    void showPage(engine::Node* page);

    engine::Node* currentPage_ = nullptr;
    int currentIndex_ = 0;
    std::vector<int> tabIds_;
    std::vector<engine::Retained<engine::ToggleMenuItem>> tabButtons_;
    engine::Node* basePage_ = nullptr;
    engine::Menu* menu_ = nullptr;
};
