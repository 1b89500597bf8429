#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <cstdint>

namespace engine {
class MenuItem;
class TableCell;
} // namespace engine
class FriendsBlessObject;
class SliderTableViewNode;

// The friend blessings window: the pending blessings of `friendsBlessArray` on the left, the selected
// one on the right with its two answers (50/10): a plain blessing, or one with the gift that triples
// the experience. The answered blessing leaves the list when the server confirms; the window closes
// when none is left. Opened full-screen by the function id 3650 and the main interface's blessing tip.
class FriendsBlessingLayer : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 3650;
    static constexpr const char* kPartName = "FriendsBlessingLayer";
    static constexpr int kPriority = 49;
    static constexpr int kGiftTag = 100;
    static constexpr int kPlainTag = 101;
    static constexpr int kHighlightTag = 300;
    static constexpr int kPanelTag = 10000;
    static constexpr int kEmptyTag = 40000;
    // The price the panel shows for the gift, in ingots; the server charges it and refuses a gift the
    // player cannot pay.
    static constexpr int kGiftPrice = 10;
    // The gift triples the experience.
    static constexpr int kGiftFactor = 3;
    static constexpr int kRewardItems[2] = {46062, 43063};
    static constexpr float kRowWidth = 450.f;
    static constexpr float kRowHeight = 130.f;

    static FriendsBlessingLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Reload, scroll to the selection and redraw the right panel and the empty state.
    void Update();
    void RightPlate();
    void menuCallBack(engine::MenuItem* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    int selected() const { return selected_; }
    bool answerPending() const { return pending_.waiting; }

private:
    // The blessing answered by the 50/10 on its way: found again by role id and level when the
    // reply comes, wherever the selection is by then.
    struct Answer {
        bool waiting = false;
        std::int64_t rid = 0;
        int level = 0;
        std::int64_t exp = 0;
        bool gift = false;
    };

    static int count();
    // The blessing at a list position, read from the store now; null outside the list.
    static FriendsBlessObject* blessingAt(int position);
    void onNewBlessings(const ResponseData& push);
    void onAnswered(const ResponseData& reply);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    engine::Node* leftPanel_ = nullptr;
    int selected_ = 0;
    Answer pending_;
};
