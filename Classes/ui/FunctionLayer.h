#pragma once

#include "engine/scene/ColorLayer.h"
#include "script/ScriptConstants.h"

#include <map>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine
class MoneyView;
class TabLayer;

// The function menu bar: a row of function icons over a function window. A tap on an icon
// switches the window's page (once per second, and only when the role has reached the function's
// open level), the currency bar follows the function shown. It dims what lies below and swallows
// every touch its menus do not take.
class FunctionLayer : public engine::ColorLayer {
public:
    using FunctionLayerType = scriptconstants::FunctionLayerType;
    static constexpr FunctionLayerType tFunctionLayerType_MainUI = scriptconstants::tFunctionLayerType_MainUI;
    static constexpr FunctionLayerType tFunctionLayerType_FullScene = scriptconstants::tFunctionLayerType_FullScene;
    static constexpr FunctionLayerType tFunctionLayerType_other = scriptconstants::tFunctionLayerType_other;

public:
    static constexpr int kContentTag = 7890;
    static constexpr int kSelectionMarkTag = 8989;
    static constexpr int kGuideArrowTag = 100325;
    static constexpr int kDefaultLayerPriority = 30;
    static constexpr int kDefaultMenuPriority = 20;
    static constexpr float kFullHeight = 768.f;
    static constexpr float kClickLock = 1.f;
    // The window registry's part that builds a guide arrow.
    static constexpr const char* kGuideArrowPart = "TutorialNode";

    // Null for an empty list.
    static FunctionLayer* createWithArray(const std::vector<int>& functionIds, int selectedId, int guideFunctionId,
                                          FunctionLayerType kind);
    static FunctionLayer* createWithPriorityAndArray(int touchPriority, const std::vector<int>& functionIds,
                                                     int selectedId);
    using engine::ColorLayer::init;
    bool initWithArray(int touchPriority, const std::vector<int>& functionIds, int selectedId, int guideFunctionId,
                       FunctionLayerType kind);
    ~FunctionLayer() override;

    void functionMenuClicked(engine::MenuItem* sender);
    void closeMenuClicked(engine::MenuItem* sender);
    void SwichLayerFinish() { clickLock_ = false; }
    void updateMenoyView();
    // The currency list of the bar for a function id.
    static std::vector<int> moneyTypesFor(int functionId);
    void setMoneyTypes(int functionId);
    engine::Point pointToMenuitem(int functionId) const;
    void playLightAnimation(int functionId);
    void stopLightAnimation();
    void TutorialNodeToClosdMenu();
    void hideTutorialNode();

    int currentFunctionId() const { return currentId_; }
    engine::Node* selectionMark() const { return selectionMark_; }
    TabLayer* functionWindow() const { return window_; }
    MoneyView* moneyView() const { return moneyView_; }
    engine::Menu* iconMenu() const { return iconMenu_; }
    engine::Menu* backMenu() const { return backMenu_; }
    engine::Node* guideLayer() const { return guideLayer_; }
    bool clickLocked() const { return clickLock_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    std::vector<engine::Retained<engine::MenuItem>> icons_;
    MoneyView* moneyView_ = nullptr;
    FunctionLayerType kind_ = tFunctionLayerType_MainUI;
    int guideFunctionId_ = 0;
    int touchPriority_ = 0;
    int currentId_ = 0;
    engine::Node* selectionMark_ = nullptr;
    TabLayer* window_ = nullptr;
    engine::Node* guideLayer_ = nullptr;
    std::map<int, engine::Retained<engine::Node>> highlights_;
    bool clickLock_ = false;
    engine::Menu* iconMenu_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
};
