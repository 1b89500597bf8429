#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "data/WindowRegistry.h"

#include <string>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GFamily {
class Msg_120_38_;
class Msg_120_39_;
} // namespace game::GFamily
namespace game::GRole {
class Msg_20_15_;
}
class SliderScrollViewNode;
class XDataDictionary;

// The guild cultivation screen: the six cultivation skills of the guild on the left, the selected
// one's bonus now and at the next level with the costs of raising it on the right, and the upgrade
// button (120, 39). The levels are the store's `gangXiulianArray`, read at each drawing; they are
// asked for (120, 38) once after login or a change of guild.
class GangActiveXiulianLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // The name of the window part the guild info page opens this screen by.
    static constexpr const char* kPartName = WindowRegistry::kGangXiulianPart;
    static constexpr const char* kTable = "帮会修炼表";
    static constexpr int kSkillCount = 6;
    static constexpr int kTopLevel = 30;
    static constexpr int kHelpId = 53;
    static constexpr int kCellTag = 100;      // + index
    static constexpr int kUpgradeTag = 300;
    static constexpr int kRightPlateTag = 20000;
    // In the right plate: the bonus now, the bonus at the next level (or the top-level picture), and
    // the three cost lines (contribution cost, own contribution, silver cost).
    static constexpr int kCurrentBonusTag = 1;
    static constexpr int kNextBonusTag = 2;
    static constexpr int kCostLineTag = 10; // + 0, 1, 2
    static constexpr int kButtonPriority = 18;
    static constexpr int kListPriority = 17;
    static constexpr float kCellHeight = 128.f;
    static constexpr float kContentWidth = 440.f;
    static constexpr float kContentHeight = 770.f;
    static constexpr float kViewHeight = 510.f;

    static GangActiveXiulianLayer* create();
    ~GangActiveXiulianLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void menuCallBack(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The plates drawn again from the store: the list of skills, the selected skill's plate.
    void updateLeftView();
    void updateRightView();

    int selected() const { return selected_; }
    int shownLevel() const { return shownLevel_; }
    engine::Node* listContent() const { return content_; }
    engine::Sprite* highlight() const { return highlight_; }

private:
    // The skill id and level at a list index (the fixed id at level 0 while the store has no record).
    int skillId(int index) const;
    int skillLevel(int index) const;
    // The row of the skill at the level; null without one.
    static XDataDictionary* rowFor(int skillId, int level);
    // The bonus shown for a row: the value of its last bonus record; empty without the row.
    static std::string bonusOf(const XDataDictionary* row);
    engine::Point cellCentre(int index) const;
    void drawBothPlates();

    void onLevels(const game::GFamily::Msg_120_38_& reply);
    void onUpgraded(const game::GFamily::Msg_120_39_& reply);
    void onRole(const game::GRole::Msg_20_15_& reply);
    SpendGuard upgradeGuard_{120, 39, "GangActiveXiulianLayer"};

    Replies replies_;
    int selected_ = 0;
    int shownLevel_ = 0;
    std::string skillNames_[kSkillCount];
    std::string attributeNames_[kSkillCount];
    engine::Layer* content_ = nullptr;
    SliderScrollViewNode* list_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
};
