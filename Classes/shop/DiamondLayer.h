#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

#include <memory>
#include <vector>

class DiamondDataObject;
class SliderTableViewNode;
class XDataDictionary;
namespace engine {
class MenuItem;
class Node;
} // namespace engine
namespace game::GMagic {
class Msg_360_1_;
class Msg_360_2_;
class Msg_360_3_;
} // namespace game::GMagic

// The diamond privileges of the VIP level ("钻石特权礼包"): the newbie gift, one daily gift per VIP
// level, the level-up gifts and the privilege pet, on four tabs. The server reports every gift's
// state (360/2); a claimable one gets a claim button (360/1, the pet 360/3).
class DiamondLayer : public engine::Layer, public NetObserver, public engine::TableViewDataSource {
public:
    static constexpr int kFunctionId = 3400;
    static constexpr int kOtherFunctionId = 3410;
    static constexpr const char* kGiftTable = "钻石特权礼包";
    static constexpr int kPrivilegeTab = 100;
    static constexpr int kDailyTab = 101;
    static constexpr int kLevelTab = 102;
    static constexpr int kNewbieTab = 103;
    static constexpr int kDailyClaimTag = 104;
    static constexpr int kNewbieClaimTag = 105;
    static constexpr int kPetClaimTag = 108;
    static constexpr int kRechargeTag = 109;
    static constexpr int kLevelClaimTagBase = 120;
    static constexpr int kDailyCells = 10;
    static constexpr int kLevelCells = 8;
    static constexpr int kPriority = 49;

    static DiamondLayer* create();
    ~DiamondLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData*) override {}

    void changeLayer();
    void showTequanLayer();
    void showMeiriLayer();
    void showShengjiLayer();
    void showXinshouLayer();
    void addDiamondMenu();
    void menuCallback(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(760.f, 76.f); }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView*) override;

    int currentTab() const { return currentTab_; }
    const DiamondDataObject* diamondData() const { return diamondData_.get(); }
    engine::Node* tabRoot() const { return tabRoot_; }

private:
    void cellItem(engine::TableCell* cell, unsigned index);
    // The daily row of the player's VIP level (the first at level 0); null above the rows.
    XDataDictionary* dailyRowOfLevel() const;
    void claimRow(const XDataDictionary* row);
    void stamp(engine::Node* parent, const engine::Point& at, float scale = 0.9f);
    engine::MenuItem* claimButton(engine::Node* parent, int tag, const engine::Point& at);
    void petBlock(engine::Node* parent, bool newbieTab);
    void onGifts(const game::GMagic::Msg_360_2_& reply);
    void onClaimed(const game::GMagic::Msg_360_1_& reply);
    void onPet(const game::GMagic::Msg_360_3_& reply);

    engine::Node* tabRoot_ = nullptr;
    int currentTab_ = kPrivilegeTab;
    SliderTableViewNode* giftTable_ = nullptr;
    std::unique_ptr<DiamondDataObject> diamondData_;
    std::vector<XDataDictionary*> dailyRows_;
    std::vector<XDataDictionary*> levelRows_;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

// The privilege offer popup: its picture, a button and a close button.
class OpenDiamondLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 3401;
    static constexpr int kOpenTag = 100;
    static constexpr int kCloseTag = 102;

    static OpenDiamondLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void menuCallback(engine::MenuItem* sender);

private:
    bool hidGuide_ = false;
};
