#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/NetObserver.h"
#include "net/Replies.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
class SystemFontLabel;
} // namespace engine

// A full-width ranking page (guilds, kunlun points): five columns in a table of five rows, the
// paging bar and the player's own place. Rows are not chosen and nothing is looked up.
class RankWidePage : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public NetObserver {
public:
    // Rebuilds the paging bar, the rows and the own place from the page index.
    virtual void update() = 0;
    virtual void menuCallBack(engine::MenuItem* sender) = 0;

    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int pageIndex() const { return page_; }
    engine::TableView* table() const { return table_; }
    engine::SystemFontLabel* ownRankLabel() const { return ownRank_; }

protected:
    RankWidePage() = default;
    // The layout: background, title bar, table, the five headers, the own-rank caption and label.
    bool initPage(const char* const headers[5], const char* caption, float captionX, float labelX);
    // The five texts of a row of the page (at x 85, 255, 455, 635, 795), and whether the page is
    // the first (its first three rows carry the medal backgrounds).
    virtual std::vector<std::string> rowTexts(int row) const = 0;
    virtual bool onFirstPage() const = 0;

    // The page's list reply.
    Replies replies_;
    int page_ = 0;
    engine::TableView* table_ = nullptr;
    engine::SystemFontLabel* ownRank_ = nullptr;
};
