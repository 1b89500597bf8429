#pragma once

#include "data/Hook.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

class ResponseData;

// The skills page of the pet window (tab 26, link window 12102): the pet's first skill, its seven
// washable slots that open as the pet grows, and the growth panel where growth items are fed or,
// at the end of a stage, the pet breaks through (110/3). It reads the pet and the bag as the global
// state holds them and never changes them.
class PetSkillLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 26;
    static constexpr int kLinkWindow = 12102;
    static constexpr int kGrowthItems[3] = {46315, 46316, 46317};
    static constexpr int kSlotBoxTag = 101;     // 101..107
    static constexpr int kFirstSkillTag = 108;  // box 108, picture 408
    static constexpr int kItemBoxTag = 109;     // 109..111
    static constexpr int kFeedTag = 100;
    static constexpr int kBreakTag = 200;       // the button; the bar has the same tag on the page
    static constexpr int kGrowthBarTag = 200;
    static constexpr int kLevelLabelTag = 300;
    static constexpr int kPictureOffset = 300;  // picture of box t is t + 300
    static constexpr int kStageTag = 412;
    static constexpr int kLockLabelTag = 500;   // 502..507
    static constexpr int kModeLabelTag = 805;
    static constexpr int kItemCellTag = 1200;   // 1200..1202
    static constexpr int kBreakCellTag = 6;
    static constexpr int kBreakCountTag = 5;
    static constexpr int kFullTag = 801;        // "com_yimanji.png" over the bar at the last level
    static constexpr int kSkillSlots = 7;

    // The skill wash popup of an open slot, made for this page (it calls `showChangeEffect` after a
    // candidate was taken); filled by the wash popup's owner.
    static Hook<engine::Node*(PetSkillLayer* page, int slot)> openWash;

    static PetSkillLayer* create() { return screenkit::create<PetSkillLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateValues();
    void menuCallBack(int tag);
    void menuCallBack2();
    void showChangeEffect();

    bool breakthroughMode() const { return breakthrough_; }
    int selectedItemSlot() const { return selectedItem_; }
    int selectedSkillSlot() const { return selectedSkill_; }
    // The bag grid of the first stack of each growth item found by the last redraw, -1 without one.
    int itemCell(int slot) const { return slot >= 1 && slot <= 3 ? cells_[slot - 1] : -1; }
    engine::Node* feedingPanel() const { return feeding_; }
    engine::Node* breakthroughPanel() const { return breaking_; }

private:
    void boxMethod(const char* picture, float x, float y, int tag, bool inFeedingPanel);
    void setPicture(engine::Node* parent, int tag, engine::Node* picture);
    void onGrown(const ResponseData& reply);
    void grow(int gridIndex, int sysId);
    engine::Point slotPoint(int slot) const;
    SpendGuard growGuard_{110, 3, "PetSkillLayer"};

    Replies replies_;
    engine::Node* feeding_ = nullptr;   // children of this page
    engine::Node* breaking_ = nullptr;
    engine::Node* itemFrame_ = nullptr;
    engine::Node* skillFrame_ = nullptr;
    engine::Node* stageMenu_ = nullptr; // the stage button's menu, remade on each redraw
    engine::MenuItem* feedButton_ = nullptr;
    engine::MenuItem* breakButton_ = nullptr;
    int selectedItem_ = 1;
    int selectedSkill_ = 0;
    int cells_[3] = {-1, -1, -1};
    bool breakthrough_ = false;
    int growthLevel_ = 0;
    int growthExp_ = 0;
    int skillCount_ = 0;
};
