#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GShare {
class Msg_450_1_;
class Msg_450_3_;
class Msg_450_4_;
} // namespace game::GShare
namespace game {
class MShareData;
}
class ShareTaskObject;
class SliderTableViewNode;

// One page of share targets: the targets of "分享邀请任务表" of a page kind and level group that
// the server has sent, each with its picture, text, reward and state button; a shared target's
// reward is claimed with (450, 3). The page keeps the targets' ids and reads their records from
// the game state at every draw and touch.
class PersonTargetShareLayer : public engine::Layer, public NetObserver {
public:
    static constexpr const char* kTable = "分享邀请任务表";
    static constexpr int kButtonTagBase = 100;

    static PersonTargetShareLayer* create(int pageKind, int levelGroup);
    ~PersonTargetShareLayer() override;
    virtual bool init(int pageKind, int levelGroup);
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }
    void onEnter() override;
    void onExit() override;
    void onLoadResource();
    void updateSingleButtonStatus(int index);
    void menuCallBack(engine::MenuItem* sender);

    int pageKind() const { return pageKind_; }
    int levelGroup() const { return levelGroup_; }
    const std::vector<int>& targets() const { return targets_; }

private:
    void apply(const game::MShareData& share);
    void onClaimed(const game::GShare::Msg_450_3_& reply);
    void onShared(const game::GShare::Msg_450_1_& push);
    void onList(const game::GShare::Msg_450_4_& push);
    float lineY(int index) const { return 175.f - 133.f * float(index); }

    int pageKind_ = 0;
    int levelGroup_ = 0;
    std::vector<int> targets_;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};

// Share for gifts (function 3670): six pages in a list on the left, the selected page on the right.
class PersonShareMainLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 3670;
    static constexpr int kPageTag = 1000;
    static constexpr int kPages = 6;

    static PersonShareMainLayer* create() { return screenkit::create<PersonShareMainLayer>(); }
    ~PersonShareMainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onLoadResource();
    void openSharePage(int page);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int selectedPage() const { return selectedPage_; }
    SliderTableViewNode* pageList() const { return pageList_; }
    PersonTargetShareLayer* page() const;

private:
    SliderTableViewNode* pageList_ = nullptr;
    int selectedPage_ = 0;
    std::string pageNames_[kPages];
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
