#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <string>

namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GFamily {
class Msg_120_13_;
class Msg_120_34_;
class Msg_120_36_;
} // namespace game::GFamily
class StrokeLabel;

// The guild spirit contribution window (function 9100): the player hands in spirit tokens of one of
// four grades (120, 13) to fill the guild's spirit pool, which raises the guild boss through five
// stages. The window shows the pool with its ruler, the boss of the reached stage, the hand-ins
// left today, and per grade the tokens in the bag and what one hand-in pays. The pool arrives with
// (120, 34) and the pushes (120, 36); the daily count and the bag are read from the store at each
// redraw.
class LingqiContributeLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 9100;
    static constexpr const char* kPayoutTable = "312灵气武魂表";
    static constexpr int kGradeCount = 4;
    static constexpr int kStageCount = 5;
    static constexpr int kHelpId = 4;
    static constexpr int kButtonPriority = 47;
    static constexpr int kRowPriority = 28;
    static constexpr float kRowSpacing = 128.f;
    static constexpr float kStageHeight = 62.f;

    // Node tags.
    static constexpr int kContributeTag = 100;
    static constexpr int kCountTag = 150;
    static constexpr int kSpiritTag = 152;
    static constexpr int kArrowLabelTag = 153;
    static constexpr int kBossNameTag = 154;
    static constexpr int kTokenCellTag = 200; // + grade
    static constexpr int kPayoutTag = 300;    // + grade
    static constexpr int kGainTag = 400;      // + grade
    static constexpr int kRowTag = 500;       // + grade
    static constexpr int kSegmentTag = 600;   // + k
    static constexpr int kPictureTag = 4000;

    // The token item of each grade and the factor its hand-in multiplies the payout by.
    static constexpr int kTokenIds[kGradeCount] = {46252, 46253, 46254, 46255};
    static constexpr double kPayoutFactors[kGradeCount] = {1.25, 1.5, 1.75, 2.0};
    // The spirit each boss stage needs (stage 1 from 0) and the colour of its boss's name.
    static constexpr int kStageThresholds[kStageCount] = {0, 2500, 5000, 7500, 10000};
    static const engine::Color3 kStageColours[kStageCount];

    static LingqiContributeLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void menuCallBack(engine::MenuItem* sender);

    // The tokens of the item in the bag: the counts of every bag entry holding it, summed.
    int getLingPaiNum(int itemId) const;
    // The highest grade from 3 down to 1 of which the bag holds a token; 0 when it holds none of them.
    int getHighestLingIndex() const;
    // A band of the role level: 0 below 27, 1 up to 44, 2 up to 54, 3 up to 59, 5 from 60 on.
    int getLingqiValue() const;
    // The column of the payout table for the hand-ins left today: "b" for three or more, "c" for
    // two, "d" for one or none.
    static const char* payoutColumn(int handInsLeft);
    // The highest stage (1 to 5) whose threshold the spirit reaches.
    static int stageFor(int spirit);

    void updateData();
    void updateKeduRule();
    void updateBossNameColor();

    int spirit() const { return spirit_; }
    int bossStage() const { return stage_; }
    int selectedGrade() const { return selected_; }
    engine::Sprite* selectionBar() const { return selectionBar_; }
    engine::Sprite* arrow() const { return arrow_; }
    StrokeLabel* bossName() const { return bossName_; }
    // The centre of a grade's row.
    static engine::Point rowCentre(int grade);

private:
    void addRightItems();
    void select(int grade);
    void onSpirit(const game::GFamily::Msg_120_34_& reply);
    void onHandedIn(const game::GFamily::Msg_120_13_& reply);
    void onPoolChanged(const game::GFamily::Msg_120_36_& reply);
    SpendGuard handInGuard_{120, 13, "LingqiContributeLayer"};

    Replies replies_;
    int spirit_ = 0;
    int stage_ = 1;
    int selected_ = 0;
    std::string bossNames_[kStageCount];
    engine::Sprite* selectionBar_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Node* ruler_ = nullptr;
    StrokeLabel* bossName_ = nullptr;
    engine::SystemFontLabel* countLabel_ = nullptr;
    engine::SystemFontLabel* spiritLabel_ = nullptr;
    engine::SystemFontLabel* arrowLabel_ = nullptr;
};
