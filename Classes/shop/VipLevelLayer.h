#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <memory>
#include <string>
#include <vector>

class SliderTableViewNode;
class VipTeQuanPoint;
namespace engine {
class MenuItem;
} // namespace engine

// The comparison of the privileges of two neighbouring VIP levels n and n + 1 ("VIP等级表"): new
// privileges first, then raised ones, then unchanged ones, each in column order; arrows move the
// pair.
class VipLevelLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    static constexpr int kLeftTag = 120;
    static constexpr int kRightTag = 121;
    static constexpr int kLowerNumberTag = 301;
    static constexpr int kUpperNumberTag = 302;
    static constexpr int kPriority = 39;

    static VipLevelLayer* create();
    ~VipLevelLayer() override;
    bool init() override;

    void onloadResourse();
    void dataDeal(int level);
    void update(int level);
    void buttonDeal(int level);
    bool isNullRowData(int column) const;
    void menuCallBack(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(915.f, 48.f); }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView*) override { return unsigned(compareRows_.size()); }

    int shownLevel() const { return shownLevel_; }
    int lastLevelIndex() const { return lastLevelIndex_; }
    const std::vector<std::unique_ptr<VipTeQuanPoint>>& compareRows() const { return compareRows_; }

private:
    SliderTableViewNode* tableNode_ = nullptr;
    std::vector<std::unique_ptr<VipTeQuanPoint>> compareRows_;
    std::vector<std::string> headerTexts_;
    int shownLevel_ = 0;
    int lastLevelIndex_ = 0;
    std::vector<int> emptyColumns_;
};
