#pragma once

#include "competition/RankWidePage.h"

class XDataArray;
namespace game::GFamily {
class Msg_120_37_;
}

// The guild ranking, five guilds a page, each page asked of the server (120/37); the player's
// guild's place comes with every page.
class RankGangLayer : public RankWidePage {
public:
    static constexpr int kPageSize = 5;

    static RankGangLayer* create();
    ~RankGangLayer() override;
    bool init() override;

    void update() override;
    void menuCallBack(engine::MenuItem* sender) override;
    void onEnter() override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int totalPages() const { return totalPages_; }
    int guildRank() const { return rank_; }
    XDataArray* rows() const { return rows_; }

protected:
    std::vector<std::string> rowTexts(int row) const override;
    bool onFirstPage() const override { return page_ == 1; }

private:
    void requestPage();
    void onPage(const game::GFamily::Msg_120_37_& reply);

    XDataArray* rows_ = nullptr; // GangObject, owned
    int totalPages_ = 0;
    int rank_ = 0;
};
