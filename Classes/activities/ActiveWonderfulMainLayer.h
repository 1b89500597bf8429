#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>
#include <vector>

namespace game::GActivity {
class Msg_370_1_;
class Msg_370_3_;
class Msg_370_4_;
class Msg_370_5_;
} // namespace game::GActivity
class SliderTableViewNode;

// The window kinds of the events window: the events of function 4400 and the limited-time events
// of function 4900.
enum ActivityTableType {
    kActivityTableWonderful = 2,
    kActivityTableLimitTime = 5,
};

// A native events window: the open events of a window kind in a list on the left (glowing while
// they have something to claim), the selected event's page on the right. The game's own events
// window is built by the scripts; this one is kept for completeness and no screen opens it.
class ActiveWonderfulMainLayer : public engine::Layer,
                                 public NetObserver,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr int kPageTag = 1000;
    static constexpr float kCellHeight = 87.f;

    static ActiveWonderfulMainLayer* create(ActivityTableType kind);
    bool init(ActivityTableType kind);
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The vertical offset added at start so that the selected entry shows.
    static float startScroll(int selected, int count);

    const std::vector<int>& entries() const { return entryIds_; }
    const std::vector<int>& glowing() const { return glowing_; }
    int selected() const { return selected_; }
    engine::Node* page() const { return childByTag(kPageTag); }

private:
    void buildEntries(bool levelTest);
    void buildGlow();
    void openPage(int index);
    void onListChanged(const ResponseData&);

    ActivityTableType kind_ = kActivityTableWonderful;
    std::vector<int> entryIds_;
    std::vector<std::string> entryNames_;
    std::vector<int> glowing_;
    int selected_ = 0;
    SliderTableViewNode* list_ = nullptr;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
