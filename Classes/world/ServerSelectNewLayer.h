#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "records/ServerObject.h"

#include <memory>
#include <vector>

namespace engine {
class HttpResponse;
class MenuItem;
class SystemFontLabel;
} // namespace engine

// The modal screen on which the player picks the game server: the recent server in a row of its
// own, the whole list in groups of 150 (a strip of tabs that scrolls sideways when there are more
// groups than fit), each group in ranges of ten (a table), and the ten servers of the chosen range
// as buttons. Choosing a server that is open makes it the current server, tells the login scene
// ("UpdateCurrServerInfo") and closes the screen; a server under maintenance (status 4) only shows
// a tip. While open it takes every touch at priority 30.
class ServerSelectNewLayer : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kGroupSize = 150;
    static constexpr int kRangeSize = 10;
    static constexpr int kMaxRangeCells = kGroupSize / kRangeSize;
    static constexpr int kTouchPriority = 30;
    static constexpr int kInnerPriority = 28;
    static constexpr int kRecentButtonTag = 7777;
    static constexpr int kServerButtonBase = 8889;
    static constexpr int kServerMenuTag = 8889;
    static constexpr int kCloseButtonTag = 10;
    static constexpr int kCloseMenuTag = 10034;
    static constexpr int kMaintenanceStatus = 4;
    // The answer of the recent-server query for a player without a recent server.
    static constexpr int kNoRecentServer = 20015;

    static ServerSelectNewLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    // The recent row and the server buttons (by the sender's tag).
    void serverMenuClicked(engine::MenuItem* sender);
    void closeMenuClicked(engine::MenuItem* sender);
    // Selects a group (a tab) and its first range.
    void selectGroup(int group);
    // Selects a range of the selected group.
    void selectRange(int range);

    const std::vector<std::unique_ptr<ServerObject>>& allServers() const { return allServers_; }
    const std::vector<std::unique_ptr<ServerObject>>& myServers() const { return myServers_; }
    int selectedGroup() const { return selectedGroup_; }
    int selectedRange() const { return selectedRange_; }
    int groupCount() const;
    engine::TableView* rangeTable() const { return rangeTable_.get(); }
    engine::TableView* groupTable() const { return groupTable_.get(); }
    engine::Node* rightPane() const { return rightPane_; }
    engine::MenuItem* recentButton() const { return recentButton_; }

private:
    void requestMyServerList();
    void onMyServerListReply(engine::HttpResponse* response);
    void requestServerList();
    void onServerListReply(engine::HttpResponse* response);
    void showNeedBtnAndUpdateData();
    void updateRightServerList(int index);
    // The labels of a server's name and status, coloured by its status.
    void showStatus(const ServerObject& server, engine::SystemFontLabel* name, engine::SystemFontLabel* status);

    std::vector<std::unique_ptr<ServerObject>> allServers_;
    std::vector<std::unique_ptr<ServerObject>> myServers_;
    engine::Retained<engine::TableView> rangeTable_;
    engine::Retained<engine::TableView> groupTable_;
    engine::Node* rightPane_ = nullptr;
    engine::MenuItem* recentButton_ = nullptr;
    engine::SystemFontLabel* recentName_ = nullptr;
    engine::SystemFontLabel* recentStatus_ = nullptr;
    int selectedRange_ = 0;
    int selectedGroup_ = 0;
};
