#pragma once

#include "competition/RankWidePage.h"

#include <cstdint>

class XDataArray;
namespace game::GRank {
class Msg_180_5_;
}

// The kunlun points table (180/5): cached in the game state until its next-update time, shown
// five rows a page with the player's own place.
class RankKunLunLayer : public RankWidePage {
public:
    static RankKunLunLayer* create();
    bool init() override;

    void update() override;
    void menuCallBack(engine::MenuItem* sender) override;
    void onEnter() override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int pageCount() const;
    int ownPlace() const { return place_; }

protected:
    std::vector<std::string> rowTexts(int row) const override;
    bool onFirstPage() const override { return page_ == 0; }

private:
    XDataArray* list() const;
    void onList(const game::GRank::Msg_180_5_& reply);

    int pageRows_ = 0;
    int place_ = 0;
};
