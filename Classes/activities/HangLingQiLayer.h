#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

class LingQiObject;
class SliderTableViewNode;
namespace engine {
class MenuItem;
}
namespace game::GHang {
class Msg_220_6_;
class Msg_220_7_;
class Msg_220_8_;
} // namespace game::GHang

// A page of the spirit-seat window (tab 2140, 2150 or 2160): the seats of one kind as a table,
// with the holder, the combat power, the guild and the action the player may take (leave the own
// seat, take a seat; a held seat is taken by a fight, battle type 6).
class HangLingQiLayer : public engine::Layer, public engine::TableViewDataSource {
public:
    static constexpr int kFirstTab = 2140;
    static constexpr int kButtonTag = 100;
    static constexpr int kLeaveDialogTag = 600;
    static constexpr int kTakeDialogTag = 500;
    static constexpr int kButtonPriority = 47;
    static constexpr int kSeatBattle = 6;
    static constexpr const char* kSheet = "gang";

    // The tab id of a seat kind (1 → 2140, 2 → 2150, 3 → 2160).
    static constexpr int tabOf(int kind) { return kFirstTab + 10 * (kind - 1); }

    static HangLingQiLayer* create(int kind);
    ~HangLingQiLayer() override;
    using engine::Layer::init;
    bool init(int kind);
    void onEnter() override;
    void onExit() override;

    void OnUIDeal();
    void update();
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);
    void updateViewWhenEndFight(int battleType);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    int seatKind() const { return seatKind_; }
    int selectedRow() const { return selectedRow_; }
    int lastResult() const { return lastResult_; }
    const XDataArray& seatList() const { return seatList_; }
    LingQiObject* seatAt(int row) const;
    SliderTableViewNode* tableNode() const { return tableNode_; }

private:
    void sendTake(int row);
    void onSeats(const game::GHang::Msg_220_6_& reply);
    void onLeft(const game::GHang::Msg_220_7_& reply);
    void onTaken(const game::GHang::Msg_220_8_& reply);
    void onFightReport(const ResponseData& response);

    int seatKind_ = 1;
    int selectedRow_ = -1;
    bool firstLoad_ = true;
    SliderTableViewNode* tableNode_ = nullptr;
    XDataArray seatList_;
    int lastResult_ = -1;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
