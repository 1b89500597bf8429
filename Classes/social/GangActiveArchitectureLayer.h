#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/AutoAdjustScrollView.h"
#include "ui/ScreenKit.h"

#include <string>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GFamily {
class Msg_120_11_;
class Msg_120_35_;
} // namespace game::GFamily
class GangArchitectureObject;
class LittlePointNode;
class XColorText;

// The buildings page of the guild window (left tab 72, page 1540): the five buildings with their
// levels on two pages swiped sideways, the description and the upgrade cost of the selected one,
// and the upgrade button for posts allowed to build. The levels are the store's building list,
// asked for once after login (or after a guild change) and kept current by the global handlers.
class GangActiveArchitectureLayer : public engine::Layer,
                                    public engine::ScrollViewDelegate,
                                    public AutoAdjustScrollViewDelegate {
public:
    static constexpr int kFunctionId = 1540;
    static constexpr int kTabId = 72;
    static constexpr int kBuildings = 5;
    static constexpr int kSlots = 8;
    static constexpr int kPageCount = 2;
    static constexpr float kPageWidth = 924.f;
    static constexpr float kViewHeight = 500.f;
    static constexpr float kStripHeight = 175.f;
    static constexpr float kSlotSpacing = 231.f;
    static constexpr float kFirstSlotX = 115.f;
    static constexpr float kSlotY = 175.f;
    static constexpr float kSwipeDistance = 50.f;
    static constexpr float kPageSeconds = 0.5f;
    static constexpr int kViewPriority = 27;
    static constexpr int kButtonPriority = 28;

    static constexpr int kLevelLineTag = 100;
    static constexpr int kUpgradeTag = 200;
    static constexpr int kNameTag = 300;
    static constexpr int kEffectTextTag = 301;
    static constexpr int kCostTag = 302;
    static constexpr int kSlotLevelTag = 400;
    static constexpr int kSlotButtonTag = 500;
    static constexpr int kEffectTag = 2550;

    static GangActiveArchitectureLayer* create() { return screenkit::create<GangActiveArchitectureLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void touchBegin(engine::Touch* touch) override;
    void touchEnd(engine::Touch* touch) override;

    // The level line, the description and the cost line of the selected building.
    void updateBottomData();
    void menuCallBack(engine::MenuItem* sender);
    // A swipe of that horizontal distance: one page on (leftward) or back (rightward) when there
    // is one, else nothing.
    void adjustScrollView(float distance);

    int currentPage() const { return page_; }
    int selectedBuilding() const { return selected_; }
    AutoAdjustScrollView* scrollView() const { return scrollView_; }
    LittlePointNode* pageDots() const { return dots_; }
    engine::Node* content() const { return content_; }
    engine::MenuItem* upgradeButton() const { return upgrade_; }
    XColorText* costLine() const { return cost_; }

private:
    // The building of the kind in the store's list, read now; null when the list has none.
    static GangArchitectureObject* building(int id);
    static int levelOf(int id);
    static engine::Point slotPosition(int slot);
    void moveToPage(int page);
    void setLevelLabels();
    void setCostLine(const std::string& text);
    void playUpgradeEffect(int slot);
    void onBuildings(const game::GFamily::Msg_120_35_& reply);
    void onUpgraded(const game::GFamily::Msg_120_11_& reply);
    SpendGuard upgradeGuard_{120, 11, "GangActiveArchitectureLayer"};

    Replies replies_;
    int page_ = 1;
    int selected_ = 1;
    engine::Point touchStart_;
    engine::Node* content_ = nullptr;
    engine::Sprite* selection_ = nullptr;
    AutoAdjustScrollView* scrollView_ = nullptr;
    LittlePointNode* dots_ = nullptr;
    engine::MenuItem* upgrade_ = nullptr;
    XColorText* cost_ = nullptr;
    std::string captions_[3];
};
