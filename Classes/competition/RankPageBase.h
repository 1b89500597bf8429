#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "ui/PagingBar.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
class XDataArray;
class XDataObject;

// What the ranking pages share.
namespace rankpages {

constexpr int kRowsPerPage = 5;
// Paging stops at the 20th page, so at most 100 rows can be reached.
constexpr int kLastPageIndex = 19;
constexpr int kPagingTag = pagingbar::kTag;
constexpr int kPreviousTag = pagingbar::kPreviousTag;
constexpr int kNextTag = pagingbar::kNextTag;
constexpr int kHighlightTag = 300;
constexpr int kTablePriority = 28;

// The smallest whole number of pages of five that hold the rows.
int pageCount(int rows);
// Whether a cached ranking is to be asked for again: never fetched (0) or its next-update time
// lies before the server clock (a time equal to the clock is still fresh).
bool isStale(std::int64_t nextUpdateTime, std::int64_t serverClock);
// The 1-based place of the player's own role id among the role ids, 0 when it is not there.
int ownPlace(const std::vector<std::int64_t>& roleIds, std::int64_t ownRoleId);

// The ranking pages' paging bar: the list pages' bar with its counter background narrowed.
constexpr float kCounterBackScale = 0.7f;

// Small builders of the pages.
engine::Sprite* addFrame(engine::Node* parent, const std::string& frame, const engine::Point& at, int z = 0);
engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Point& at);
void addHeader(engine::Node* parent, const char* text, const engine::Point& at);
const char* text(const char* key);

} // namespace rankpages

// A ranking page of players, pets or mounts: the ranked list five rows a time in a table on the
// left, the player's own place below it, and on the right the entry of the selected row, drawn
// from a look-up the page sends whenever a row is chosen. The list comes whole from the server
// and is cached in the game state until its next-update time; the page keeps only positions into
// that list and reads the rows from the store at each draw.
class RankPageBase : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public NetObserver {
public:
    // Rebuilds the paging bar, the table rows of the page and the own place.
    void update(int page);
    void menuCallBack(engine::MenuItem* sender);

    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int kind() const { return kind_; }
    int pageIndex() const { return page_; }
    int selectedRow() const { return selected_; }
    int pageRowCount() const { return pageRows_; }
    engine::TableView* table() const { return table_; }
    engine::SystemFontLabel* ownRankLabel() const { return ownRank_; }
    // The cached row at a position of the page, read from the store; null outside the page.
    XDataObject* pageRow(int row) const;

protected:
    struct Style {
        std::vector<const char*> sheets;
        const char* valueHeaders[3] = {nullptr, nullptr, nullptr};
        const char* caption = nullptr;
        float rankFont = 28.f;
        engine::Point rankAt{-180.f, -160.f};
        float rankScale = 1.f;
        const char* notRanked = nullptr;
        pagingbar::Layout paging{};
        float valueX = 430.f;
    };

    RankPageBase() = default;
    bool initPage(int kind, const Style& style);

    // The page's cached list in the store and its next-update time (looked up at each use).
    virtual XDataArray* cachedList() const = 0;
    virtual std::int64_t nextUpdateTime() const = 0;
    virtual void sendListRequest() = 0;
    // Sends the look-up of a row of the page.
    virtual void lookUp(int row) = 0;
    // After a list reply has replaced the cached rows: page 0 drawn, its first row looked up.
    void listArrived();
    // The role id that counts for the own place, the name and the value of a row.
    virtual std::int64_t roleIdOf(XDataObject* row) const = 0;
    virtual std::string nameOf(XDataObject* row) const = 0;
    virtual int valueOf(XDataObject* row) const = 0;
    virtual int nameIconLevelOf(XDataObject*) const { return 0; }
    // The panel's own handlers of the page's buttons (tags other than the paging ones).
    virtual void panelButton(engine::MenuItem*) {}

    std::string highlightFrame(int row) const;

    int kind_ = 0;
    Style style_;
    // The list reply and the look-up reply, added by each page.
    Replies replies_;

private:
    engine::TableView* table_ = nullptr;
    engine::SystemFontLabel* ownRank_ = nullptr;
    int page_ = 0;
    int selected_ = 0;
    int firstRow_ = 0;
    int pageRows_ = 0;
};
