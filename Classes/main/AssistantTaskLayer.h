#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
namespace game::GAward {
class Msg_250_12_;
}

// The assistant page of daily tasks. The left list shows every daily task with today's progress
// (from 250/12, kept in the game state and asked for only once) and a button that opens the
// task's feature; the right pane shows the selected task's description, two star ratings and
// four reward slots whose items show their tip when touched.
class AssistantTaskLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // One row of the daily-task table, copied out of the design data.
    struct Task {
        int sortId = 0;
        int icon = 0;
        int target = 0;
        std::string description;
        std::string firstCaption;
        int firstStars = 0;
        std::string secondCaption;
        int secondStars = 0;
        std::array<int, 4> rewards{};
        std::string name;
    };

    static constexpr const char* kTaskTable = "as_activeTask";
    static constexpr int kDetailTag = 10000;
    // Go buttons carry kGoTag + row. They lie above every reward-slot tag, so that no row of a
    // long table can be taken for a reward slot.
    static constexpr int kGoTag = 1000;
    static constexpr int kRewardTag = 500;
    static constexpr int kRewardSlots = 4;
    static constexpr int kButtonPriority = 28;
    static constexpr int kListPriority = 29;
    static constexpr const char* kSlotPicture = "ui/shop/head_bg.png";

    static AssistantTaskLayer* create();
    bool init() override;

    void OnUIDeal();
    void rightPlate(int row);
    engine::MenuItem* ImageMenu(const char* normal, const char* selected, float x, float y, int tag,
                                engine::Node* parent);
    void menuCallBack(engine::MenuItem* sender);

    void onEnter() override;
    void onExit() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    // The function a row's go button opens, by the row's place in the list; 0 for none.
    static int targetOfRow(int row);
    // Today's count of a task (the last counter with its sort id), capped at the target.
    static int doneCount(int sortId, int target);

    engine::TableView* table() const { return table_; }
    int selectedRow() const { return selected_; }
    const std::vector<Task>& tasks() const { return tasks_; }
    engine::Node* detail() const { return childByTag(kDetailTag); }

private:
    void onDailyTasks(const game::GAward::Msg_250_12_& message);

    Replies replies_;
    engine::TableView* table_ = nullptr;
    int selected_ = 0;
    std::vector<Task> tasks_;
};
