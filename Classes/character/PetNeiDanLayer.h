#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"
#include "ui/XClippingLayer.h"

#include <memory>
#include <vector>

class ResponseData;
class XDataArray;

// The inner pills page of the pet window (tab 27, link window 12103): the pet's three pills with
// their bonus and completion, and the seven levels of the selected one, fed one item at a time
// (110/4); once all three pills are past level 7, the pill items of the bag are fed in bulk
// (110/17). It reads the pet and the bag as the global state holds them and never changes them.
class PetNeiDanLayer : public engine::Layer, public XClippingDelegate {
public:
    static constexpr int kFunctionId = 27;
    static constexpr int kLinkWindow = 12103;
    static constexpr int kTypes[3] = {4, 1, 2}; // slot 0, 1, 2
    static constexpr int kItems[7] = {46306, 46307, 46308, 46309, 46310, 46311, 46290};
    static constexpr int kTypeTag = 100;        // 100..102
    static constexpr int kAddTag = 500;
    static constexpr int kAllTag = 600;
    static constexpr int kPickedTag = 700;
    static constexpr int kLeftTag = 10000;
    static constexpr int kRightTag = 20000;
    static constexpr int kBonusTag = 30;        // 30..32 on the left plate
    static constexpr int kShareTag = 40;        // 40..42 on the left plate
    static constexpr int kDoneTag = 50;         // 50..56 on the right plate: the finish mark of a row
    static constexpr int kTickTag = 12;
    static constexpr int kShownLevels = 7;

    static PetNeiDanLayer* create() { return screenkit::create<PetNeiDanLayer>(); }
    ~PetNeiDanLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void menuCallBack(int tag);
    void sigleClick(int page, int index) override;
    void doubleClick(int, int) override {}

    bool expansionMode() const;
    int selectedType() const { return type_; }
    const std::vector<int>& listed() const { return listed_; }
    const std::vector<int>& picked() const { return picked_; }
    XClippingLayer* grid() const { return grid_; }
    engine::Node* addButton() const { return add_; }

private:
    void OnUIDeal();
    void redraw();
    void LeftPlate();
    void RightPlate();
    void LeftPlateExp();
    void RightPlateExp();
    engine::Node* plate(int tag);
    void onFed(const ResponseData& reply);
    void onBulkFed(const ResponseData& reply);
    SpendGuard bulkFeedGuard_{110, 17, "PetNeiDanLayer"};
    SpendGuard feedGuard_{110, 4, "PetNeiDanLayer"};

    Replies replies_;
    int type_ = 4;
    std::vector<int> listed_;
    std::vector<int> picked_;
    std::unique_ptr<XDataArray> gridRecords_;
    XClippingLayer* grid_ = nullptr;    // a child of this page, made once
    engine::Node* add_ = nullptr;       // the add button's menu, a child of this page
    engine::Node* bulkButtons_ = nullptr;
    engine::Node* frame_ = nullptr;
};
