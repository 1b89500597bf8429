#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GScene {
class Msg_70_10_;
}

// The result of one sweep: experience, silver and up to four goods (silver first, then the first
// three records of the merged reward text).
class SaoDangInfo {
public:
    static constexpr int kSilverId = 46251;
    static constexpr int kUnknownIcon = 41001;
    struct Item {
        int id = 0;
        int icon = 0;
        int count = 0;
    };

    explicit SaoDangInfo(const game::GScene::Msg_70_10_& reply);

    // Equal item ids (first field) are merged into one record whose count field holds how often the
    // id occurred; other fields are kept; the records keep their first-seen order.
    static std::string dealWithSameItemData(const char* rewardText);
    static bool isSameItemID(const char* a, const char* b);

    int exp = 0;
    int silver = 0;
    int bagFull = 0;
    int expValue = 0;
    int expItemId = 0;
    std::vector<Item> items;
};

// A result row of the sweep window: the sweep's number, its experience and bonus, four goods cells.
class FuBenAwardNode : public engine::Node {
public:
    static constexpr int kNumberTag = 100;
    static constexpr int kExpTag = 200;
    static constexpr int kBonusTag = 300;
    static constexpr int kCellTag = 400;
    static constexpr int kPictureTag = 450;
    static constexpr int kSilverCountTag = 500;
    static constexpr int kCountTag = 501;
    static constexpr int kCells = 4;

    static FuBenAwardNode* create();
    bool init() override;
    void update(int number, const SaoDangInfo* info);
};

// The sweep window of one stage: once, as often as the stamina allows (10 a sweep) or ten times;
// each request 1 s after the previous reply, the last three results on the left.
class FuBenSaoDangLayer : public engine::Layer {
public:
    static constexpr int kMainUITag = 14;
    static constexpr int kStaminaPerSweep = 10;
    static constexpr int kButtonPriority = 51;
    static constexpr int kSwallowPriority = 52;
    static constexpr int kLeftPanelTag = 11;
    static constexpr int kRightPanelTag = 22;
    static constexpr int kRowTag = 500;
    static constexpr int kOptionMenuTag = 900;
    static constexpr int kStartTag = 110;
    static constexpr int kStopTag = 120;
    static constexpr int kBackTag = 10;
    static constexpr int kShownResults = 3;
    static constexpr float kNextSweepSeconds = 1.f;

    static FuBenSaoDangLayer* create(int copyId);
    bool init(int copyId);
    void show();

    void ButtonSelector(engine::MenuItem* sender);
    void menuCallBack(engine::MenuItem* sender);
    void function_close(engine::MenuItem* sender);
    void setButtonStatue();
    void updateLeftView();
    void qingjiaoUpdate(float dt);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int copyId = 0;
    int selectedOption = 0;
    bool sweeping = false;
    int sweepNumber = 0;
    int sweepsLeft = 0;
    std::vector<std::unique_ptr<SaoDangInfo>> results;

private:
    void updateViewForMessage(const game::GScene::Msg_70_10_& reply);
    void sendSweep();
    engine::Node* rightPanel() const { return childByTag(kRightPanelTag); }
    Replies replies_;
};
