// The guild task board: opened as the game opens it, the list from the replies of module 460 through the real
// dispatch, the buttons tapped through the touch path, the requests read from a test server.
#include "social/BangTaskLayer.h"

#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/SpriteGroup.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "familytask.pb.h"
#include "net/Replies.h"
#include "records/FamilyTaskObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/CountDownTTF.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/UILinkHelper.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"
#include "ui/XYesNoTipDialog.h"
#include "world/BangTaskData.h"
#include "world/TaskManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testsupport::designRow;
using testsupport::firstNodeOfType;

// A task: id, state, targets (target id, progress).
struct Task {
    // Also drives the rewards, since fill() derives both amounts from it; distinct ids therefore
    // give distinct reward texts.
    int id;
    // In the tests 1 offers accepting, 2 going there, 3 claiming, and 4 hides both task buttons.
    int status;
    std::vector<std::array<int, 2>> targets;
    // Zero for both extras stands for no extra item, so most lists leave them out of the braces.
    int extraId = 0;
    int extraNum = 0;
};

// Tests build lists from Task values, turn them into protocol messages and deliver them as
// replies. They then check three places that must agree: the shared task data, the nodes of the
// board and the requests that were sent.
class BangTaskLayerTest : public testsupport::ScreenTest {
protected:
    BangTaskLayerTest() {
        std::vector<std::pair<std::string, std::string>> entries = {
            {"BangTask_2", "剩余%d次"},       {"BangTask_4", "刷新"},       {"BangTask_5", "放弃"},
            {"BangTask_6", "接受"},           {"BangTask_9", "帮贡%d 经验%d"}, {"BangTask_10", "前往"},
            {"BangTask_11", "领奖"},          {"BangTask_12", "经验+%d"},    {"BangTask_13", "%s%s x%d"},
            {"BangTask_14", "铜钱x%d"},       {"BangTask_15", "对话%s"},     {"BangTask_16", "收集%s"},
            {"BangTask_17", "通关%s"},        {"BangTask_18", "拜访%s"},     {"BangTask_19", "找到%s"},
            {"BangTask_34", "花%d元宝刷新?"}, {"BangTask_35", "次数不足"},   {"GangActDonate_19", "帮贡+%d"},
            {"TaskBaseData_1", "目标完成"},
        };
        // Fourteen function names that differ by their key number, so a wrong key shows up in the
        // compared text, as 功能21 in place of 功能20.
        for (int key = 20; key <= 33; ++key)
            entries.emplace_back("BangTask_" + std::to_string(key), "功能" + std::to_string(key));
        texts(entries);
        frames({"com_layer_bg.png", "com_left_bg.png", "com_title_bg_short.png", "tableview_cell_bg_n.png",
                "tableview_cell_bg2_s.png", "taskBtn_type_1.png", "taskBtn_tanhao2.png", "taskBtn_keling.png",
                "taskBtn_wancheng.png"});
        picture("ui/com/icon_star_s.png", 20, 20);
        picture("ui/com/icon_star_n.png", 20, 20);
        // Targets: an NPC talk, a visit, an item, a dungeon and a function.
        designRow("帮派任务目标表", {{"a", "1"}, {"b", "82_50001"}});
        // Column b joins the kind and the target id with an underscore: 5_50002 is kind 5 with NPC
        // 50002 and reads 拜访铁匠 on the board.
        designRow("帮派任务目标表", {{"a", "2"}, {"b", "5_50002"}, {"f", "13201"}});
        designRow("帮派任务目标表", {{"a", "3"}, {"b", "2_40001"}});
        // Kind 11 is named by a fixed text, 功能20, so its target id is 0 and needs no row in
        // another table.
        designRow("帮派任务目标表", {{"a", "4"}, {"b", "11_0"}});
        designRow("NPC", {{"a", "50001"}, {"b", "村长"}, {"x", "13201"}});
        designRow("NPC", {{"a", "50002"}, {"b", "铁匠"}, {"x", "13201"}});
        // Column n is the colour grade: the claim test expects the item's tip to start with the
        // colour string of 3.
        designRow("401Item", {{"a", "40001"}, {"b", "1"}, {"n", "3"}, {"c", "灵草"}});
        // None of the four targets above points here; the test of names by kind asks for this
        // dungeon directly.
        designRow("CopyMap", {{"a", "20101"}, {"c", "黑风洞"}});
        // Set before a board exists, because the count label is checked right after opening and
        // must read 剩余3次.
        screenkit::store()->roleOneDayObject->familyTaskCount = 3;
    }
    static ConfigDataHelper* design() { return ConfigDataHelper::sharedConfigDataHelper(); }
    // Shared state, not a copy: the replies change it, the board draws from it, and the tests may
    // fill it before opening.
    static BangTaskData* tasks() { return TaskManager::sharedTask()->nowBangTask; }
    // Takes the position in the list, counted from 0, not the task id. The cast is unchecked, so
    // the position must lie within the current list.
    static FamilyTaskObject* task(int position) {
        return static_cast<FamilyTaskObject*>(tasks()->BangTaskArray->objectAtIndex(position));
    }

    // Rewards are computed from the id, so a text shows which task it came from: id 7 gives 70 and
    // 700, read back as 帮贡70 经验700.
    static void fill(game::MFamilyTaskData* data, const Task& t) {
        data->set_id(t.id);
        data->set_status(t.status);
        data->set_banggong(10 * t.id);
        data->set_familytaskexp(100 * t.id);
        data->set_extragoodsid(t.extraId);
        data->set_extragoodsnum(t.extraNum);
        // A target carries its own progress; the board shows it against 1, so a progress of 1
        // reads (1/1).
        for (const auto& [target, progress] : t.targets) {
            game::MFamilyTaskObj* entry = data->add_taskdatalist();
            entry->set_id(target);
            entry->set_finishcount(progress);
        }
    }
    // One template serves the opening reply, the refresh reply and the pushed list, since all
    // three message types have the same task list and finish time setters.
    template <class Message> static Message listOf(const std::vector<Task>& list) {
        Message message;
        for (const Task& t : list)
            fill(message.add_familytaskdata(), t);
        // One hour ahead in milliseconds. The countdown counts in seconds, so a test expects about
        // 3600 from it.
        message.set_finishtime(screenkit::store()->serverTime.value() + 3600 * 1000);
        return message;
    }
    // A single task, for the replies that update one entry instead of replacing the list.
    static game::MFamilyTaskData one(const Task& t) {
        game::MFamilyTaskData data;
        fill(&data, t);
        return data;
    }

    // Opens the board with an empty list and answers its opening request with the list.
    BangTaskLayer* openWith(const std::vector<Task>& list) {
        // Checked with EXPECT because gtest's ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. Callers therefore assert the result themselves before
        // using it.
        BangTaskLayer* board = open<BangTaskLayer>();
        EXPECT_NE(nullptr, board);
        if (board)
            reply(460, 2, listOf<game::GFamilyTask::Msg_460_2_>(list));
        return board;
    }
    // The cell of the position, the table scrolled to its top or bottom end when the cell is out of view.
    static engine::TableCell* cellOf(BangTaskLayer* board, int position) {
        engine::TableView* table = board->table()->getTableView();
        // The lookup comes before the scroll, so a visible cell is returned without moving the
        // table. With a view of 300 and a content of 500, the offsets tried are the current one,
        // then -200, then 0.
        for (float y : {table->viewSize().height - table->container()->contentSize().height, 0.f}) {
            if (engine::TableCell* cell = table->cellAtIndex(unsigned(position)))
                return cell;
            table->setContentOffset(engine::Point(0.f, y));
        }
        // Needed because the loop ends right after scrolling to 0, and that last offset has not
        // been looked at yet. The result is null when the position has no cell at either end.
        return table->cellAtIndex(unsigned(position));
    }
    // Calls the table's touch callback directly, so no tap position is needed for a row. A failed
    // ASSERT leaves this helper only, and the calling test goes on.
    void touchCell(BangTaskLayer* board, int position) {
        engine::TableCell* cell = cellOf(board, position);
        ASSERT_NE(nullptr, cell);
        board->tableCellTouched(board->table()->getTableView(), cell);
    }
    // The board hides a task button by moving it, so its height, not its visibility flag, tells
    // whether it is offered.
    static float yOf(BangTaskLayer* board, int tag) { return board->button(tag)->position().y; }
    // An absent label gives an empty string, so a comparison fails cleanly instead of reading
    // through null.
    std::string mainText(BangTaskLayer* board) const {
        auto* label = firstNodeOfType<engine::SystemFontLabel>(board->button(BangTaskLayer::kMainActionTag));
        return label ? label->string() : std::string();
    }
    // The text of the labels and rich texts under the node.
    static std::string textOf(engine::Node* root) {
        // Joins the strings in walking order without separators. Rich text is read label by label,
        // because a coloured text is split into several pieces.
        std::string text;
        root->walk([&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n))
                text += label->string();
            if (auto* rich = dynamic_cast<XColorText*>(n))
                for (std::size_t i = 0; i < rich->labelCount(); ++i)
                    text += rich->label(i)->string();
        });
        return text;
    }
    // One string per strip now on the view, in the view's order; without a view the list is empty.
    // Strips that have expired are no longer listed, so tests that compare the whole list first
    // let old ones run out.
    static std::vector<std::string> tips() {
        std::vector<std::string> shown;
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                shown.push_back(textOf(strip.get()));
        return shown;
    }
    // The requests of commands 1, 3 and 4 are all read with this one message type, of which only
    // the task id matters here.
    static int taskIdOf(const testserver::Request& request) {
        game::GFamilyTask::Msg_460_1 body;
        EXPECT_TRUE(body.ParseFromString(request.body));
        return body.taskid();
    }
};

// Follows the first opening from the request to the filled board, then feeds the same dispatch a
// broken reply.
TEST_F(BangTaskLayerTest, AnEmptyListIsAskedForOnceAndTheReplyFillsTheBoard) {
    connect();
    BangTaskLayer* board = open<BangTaskLayer>();
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(1u, sent(460, 2).size());
    // The countdown is created by the reply that brings a finish time, so before it the tag must
    // find nothing.
    EXPECT_EQ(nullptr, byTag(BangTaskLayer::kCountDownTag, board));
    EXPECT_EQ("", board->targetLabel(0)->string());
    EXPECT_EQ("剩余3次", board->countLabel()->string());

    reply(460, 2, listOf<game::GFamilyTask::Msg_460_2_>({{7, 1, {{1, 0}}}, {8, 2, {{2, 0}, {3, 1}}}}));
    EXPECT_EQ(2u, board->numberOfCellsInTableView(nullptr));
    auto* countDown = dynamic_cast<CountDownTTF*>(byTag(BangTaskLayer::kCountDownTag, board));
    ASSERT_NE(nullptr, countDown);
    // One second of tolerance, as frames may have run between building the reply and reading the
    // counter.
    EXPECT_NEAR(3600, countDown->counter(), 1);
    EXPECT_EQ("对话村长 (0/1)", board->targetLabel(0)->string());
    EXPECT_EQ("帮贡70 经验700", board->rewardLabel()->string());
    // Still the single request from opening: drawing the reply must not ask for the list again.
    EXPECT_EQ(1u, sent(460, 2).size());

    // Both bytes have the continuation bit set, so the first field tag never ends and the protobuf
    // parse fails. The handler must log that with the message name.
    replyBytes(460, 1, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamilyTask::Msg_460_1_ error"));
}

// With the list already present the board draws at once and sends no request. The selection skips
// states 1 and 4 and lands on the task in state 3, at position 2.
TEST_F(BangTaskLayerTest, EnteringWithAListSelectsTheFirstTaskUnderWay) {
    connect();
    // Must run before the board opens, since the opening looks at this list to decide whether to
    // ask. The finish time is one minute ahead.
    tasks()->refill(listOf<game::GFamilyTask::Msg_460_2_>({{1, 1, {{1, 0}}}, {2, 4, {{1, 1}}}, {3, 3, {{2, 1}}}})
                        .familytaskdata(),
                    screenkit::store()->serverTime.value() + 60000);
    BangTaskLayer* board = open<BangTaskLayer>();
    ASSERT_NE(nullptr, board);
    EXPECT_TRUE(sent(460, 2).empty());
    EXPECT_EQ(2, board->selected());
    EXPECT_NE(nullptr, byTag(BangTaskLayer::kCountDownTag, board));
    EXPECT_EQ("拜访铁匠 (1/1)", board->targetLabel(0)->string());
}

// The two task buttons follow the state of the selected task; a state outside 1 to 4 leaves them as they were.
TEST_F(BangTaskLayerTest, ButtonsFollowTheSelectedTasksState) {
    connect();
    // Ids are the position plus 1 and the states are 1, 2, 3, 4 and 9, so the request checks
    // further down can compute the expected id from the position.
    BangTaskLayer* board =
        openWith({{1, 1, {{1, 0}}}, {2, 2, {{1, 0}}}, {3, 3, {{1, 1}}}, {4, 4, {{1, 1}}}, {5, 9, {{1, 1}}}});
    ASSERT_NE(nullptr, board);
    // The second and main fields are the heights expected for the two buttons after touching the
    // row.
    struct Case {
        int position;
        float second;
        float main;
        const char* text;
    };
    const float shown = BangTaskLayer::kShownY;
    const float hidden = BangTaskLayer::kHiddenY;
    // The order is part of the test. State 4 moves both buttons away and the main text stays at 领奖
    // from the row before; state 9 follows it and must leave exactly that. The return to position
    // 0 shows that the buttons come back after being hidden.
    for (const Case& c : {Case{0, hidden, shown, "接受"}, Case{1, shown, shown, "前往"}, Case{2, hidden, shown, "领奖"},
                          Case{3, hidden, hidden, "领奖"}, Case{4, hidden, hidden, "领奖"},
                          Case{0, hidden, shown, "接受"}}) {
        SCOPED_TRACE(c.position);
        touchCell(board, c.position);
        EXPECT_EQ(c.position, board->selected());
        EXPECT_EQ(c.second, yOf(board, BangTaskLayer::kSecondActionTag));
        EXPECT_EQ(c.main, yOf(board, BangTaskLayer::kMainActionTag));
        EXPECT_EQ(c.text, mainText(board));
        // Fetched again after the touch, so the selection frame is read from the cell the table
        // shows now.
        engine::TableCell* cell = cellOf(board, c.position);
        EXPECT_TRUE(cell->childByTag(BangTaskLayer::kSelectedFrameTag)->isVisible());
    }
    // Claim (state 3), the second action (2) and accept (1) send the selected task's id; each reply updates it.
    struct Action {
        int position;
        int tag;
        int command;
        int status;
    };
    // Accepting comes last on purpose: it leaves position 0 selected and in state 2, which the
    // check of the main text and the tap after the loop build on.
    for (const Action& a : {Action{2, BangTaskLayer::kMainActionTag, 3, 4},
                            Action{1, BangTaskLayer::kSecondActionTag, 4, 2},
                            Action{0, BangTaskLayer::kMainActionTag, 1, 2}}) {
        SCOPED_TRACE(a.command);
        touchCell(board, a.position);
        tap(board->button(a.tag));
        // Each command occurs once in the cases, so exactly one request is expected although the
        // same connection serves the whole test.
        const auto requests = sent(460, a.command);
        ASSERT_EQ(1u, requests.size());
        EXPECT_EQ(a.position + 1, taskIdOf(requests[0]));
        // The same message type answers all three commands; the dispatch tells them apart by the
        // command number.
        game::GFamilyTask::Msg_460_1_ answer;
        *answer.mutable_familytaskdata() = one({a.position + 1, a.status, {}});
        reply(460, a.command, answer);
        EXPECT_EQ(a.status, task(a.position)->status);
    }
    // The accept reply changed the selected task from 1 to 2, and the button text followed without
    // another touch.
    EXPECT_EQ("前往", mainText(board));

    // Going to a task under way follows it with the tracker and closes the board.
    tap(board->button(BangTaskLayer::kMainActionTag));
    // The tracked value is the task id, here 1 for the task at position 0, not the position
    // itself.
    EXPECT_EQ(1, tasks()->bangTaskId);
    EXPECT_EQ(nullptr, firstNodeOfType<BangTaskLayer>(scene()));
}

// Walks one board through a refusal, the confirmation and the remembered choice, counting the
// refresh requests over the whole test: 1, then 2, then 3.
TEST_F(BangTaskLayerTest, TheRefreshAsksUnlessRememberedAndIsSentOnce) {
    connect();
    BangTaskLayer* board = openWith({{1, 1, {{1, 0}}}});
    ASSERT_NE(nullptr, board);
    engine::MenuItem* refresh = board->button(BangTaskLayer::kRefreshTag);

    // No guild task left today: refused on the spot.
    screenkit::store()->roleOneDayObject->familyTaskCount = 0;
    tap(refresh);
    EXPECT_EQ(nullptr, firstNodeOfType<XYesNoTipDialog>(scene()));
    // Asserted, because back() on an empty vector is undefined.
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ("次数不足", tips().back());

    // With tasks left: the confirmation with the price, and its yes sends the refresh.
    screenkit::store()->roleOneDayObject->familyTaskCount = 2;
    // The price comes from row 42 of the parameter table; 20 there must appear in the dialog as
    // 花20元宝刷新?.
    designRow("参数常量表", {{"a", "42"}, {"b", "20"}});
    tap(refresh);
    auto* dialog = firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(BangTaskLayer::kRefreshDialogKind, dialog->tipKind());
    EXPECT_NE(std::string::npos, textOf(dialog).find("花20元宝刷新?"));
    tap(dialog->yesButton());
    // Only the yes button sends: opening the dialog had not added a request.
    EXPECT_EQ(1u, sent(460, 5).size());

    // Remembered: sent at once, and a second press before the reply sends nothing more.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(BangTaskLayer::kRefreshDialogKind), true);
    // Answers the request of the dialog first. Until a refresh is answered further presses send
    // nothing, so without this reply the next tap would be swallowed.
    reply(460, 5, listOf<game::GFamilyTask::Msg_460_5_>({{2, 1, {{2, 0}}}}));
    tap(refresh);
    tap(refresh);
    EXPECT_EQ(nullptr, firstNodeOfType<XYesNoTipDialog>(scene()));
    // One from the dialog plus one from the two presses above.
    EXPECT_EQ(2u, sent(460, 5).size());
    // This reply lets the button send again, which the following tap proves with a third request.
    reply(460, 5, listOf<game::GFamilyTask::Msg_460_5_>({{3, 1, {{2, 0}}}}));
    tap(refresh);
    EXPECT_EQ(3u, sent(460, 5).size());
    // The third request is not answered, so the list is still the one from the second remembered
    // reply, with task id 3.
    EXPECT_EQ(3, task(0)->taskid);
}

// Calls the static naming functions without a board; the texts and design rows of the constructor
// are all they need.
TEST_F(BangTaskLayerTest, TargetNamesByKind) {
    struct Case {
        int kind;
        int target;
        int scene;
        const char* name;
    };
    // Kind 3 takes its dungeon from the scene argument, while 2, 5, 6 and 82 look up the target.
    // An id without a row, such as 40999, 20999 or 59999, gives an empty name instead of a bare
    // format. Kinds 1 and 99 have no name of their own and share 功能33.
    for (const Case& c : {Case{2, 40001, 0, "收集灵草"}, Case{2, 40999, 0, ""}, Case{3, 0, 20101, "通关黑风洞"},
                          Case{3, 0, 20999, ""}, Case{5, 50002, 13201, "拜访铁匠"}, Case{6, 50001, 13201, "找到村长"},
                          Case{82, 50001, 13201, "对话村长"}, Case{82, 59999, 0, ""}, Case{11, 0, 0, "功能20"},
                          Case{12, 0, 0, "功能21"}, Case{13, 0, 0, "功能22"}, Case{15, 0, 0, "功能23"},
                          Case{16, 0, 0, "功能24"}, Case{19, 0, 0, "功能25"}, Case{30, 0, 0, "功能26"},
                          Case{54, 0, 0, "功能27"}, Case{71, 0, 0, "功能28"}, Case{72, 0, 0, "功能29"},
                          Case{73, 0, 0, "功能30"}, Case{74, 0, 0, "功能31"}, Case{76, 0, 0, "功能32"},
                          Case{1, 0, 0, "功能33"}, Case{99, 0, 0, "功能33"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.name, BangTaskLayer::nameFormData(c.kind, c.target, c.scene, 0));
    }
    // The last argument is the progress, which is appended to the name as (1/1).
    EXPECT_EQ("对话村长 (1/1)", BangTaskLayer::nameEnd(82, 50001, 13201, 1));
}

// Three tasks with four, one and no targets cover a full set of lines, a partly used one and an
// empty one.
TEST_F(BangTaskLayerTest, TargetsAreGreenWhenDoneAndStarsCountThem) {
    connect();
    BangTaskLayer* board = openWith({{1, 2, {{1, 1}, {2, 0}, {3, 1}, {4, 0}}}, {2, 2, {{3, 0}}}, {3, 1, {}}});
    ASSERT_NE(nullptr, board);
    const engine::Color3 green(0, 255, 0);
    const engine::Color3 white(255, 255, 255);
    // A progress of 1 completes a target and turns its line green; 0 leaves it white.
    const std::vector<std::pair<std::string, engine::Color3>> lines = {
        {"对话村长 (1/1)", green}, {"拜访铁匠 (0/1)", white}, {"收集灵草 (1/1)", green}, {"功能20 (0/1)", white}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(board->targetLabel(i)->isVisible());
        EXPECT_EQ(lines[i].first, board->targetLabel(i)->string());
        EXPECT_EQ(lines[i].second, board->targetLabel(i)->color());
    }
    // Going from four targets to one must hide the three lines left over from the task before, not
    // just rewrite the first.
    touchCell(board, 1);
    EXPECT_EQ("收集灵草 (0/1)", board->targetLabel(0)->string());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(board->targetLabel(i)->isVisible());

    engine::TableView* table = board->table()->getTableView();
    // Returns -1 when the row has no star node, which keeps that apart from a node with level 0.
    // The cell is taken without scrolling, so the position must be in view.
    auto stars = [&](int position) {
        auto* row = firstNodeOfType<StartPointNode>(table->cellAtIndex(unsigned(position)));
        return row ? row->getNowlevel() : -1;
    };
    // The stars count the targets, not the finished ones: two of these four are done and the level
    // is still 4. The next row has a single open target and shows 1.
    EXPECT_EQ(4, stars(0));
    EXPECT_EQ(1, stars(1));
    // A task without targets: an empty title and no stars; selecting it leaves the lines hidden.
    EXPECT_EQ(-1, stars(2));
    // The title label exists but is empty, so the lookup for an empty text must find it.
    EXPECT_NE(nullptr, byText("", table->cellAtIndex(2)));
    touchCell(board, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(board->targetLabel(i)->isVisible());
}

// Sends the claim reply straight to the board without tapping, once per extra item, and compares
// the complete list of tips so that an unwanted line fails as well.
TEST_F(BangTaskLayerTest, ClaimTipsTellTheRewardAndTheExtraItem) {
    struct Case {
        int extraId;
        int extraNum;
        std::vector<std::string> tips;
    };
    // Extra id 5 is told as copper, and a count of 0 drops the line. Any other id needs an item
    // row: 40001 gives its coloured name and count, while 49999 has no row and adds nothing.
    const std::vector<Case> cases = {
        {5, 3, {"帮贡+10", "经验+100", "铜钱x3"}},
        {5, 0, {"帮贡+10", "经验+100"}},
        {40001, 2, {"帮贡+10", "经验+100", std::string(GameHelper::sharedGameHelper()->getItemColorStr(3)) + "灵草 x2"}},
        {49999, 2, {"帮贡+10", "经验+100"}},
    };
    connect();
    BangTaskLayer* board = openWith({{1, 3, {{1, 1}}}});
    ASSERT_NE(nullptr, board);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraId);
        driver.advance(5.f); // the tips of the case before go
        game::GFamilyTask::Msg_460_3_ answer;
        *answer.mutable_familytaskdata() = one({1, 4, {}, c.extraId, c.extraNum});
        reply(460, 3, answer);
        // From the second case on the task is already in state 4 and the tips still appear, so
        // they come from the reply and not from a change of state.
        EXPECT_EQ(c.tips, tips());
        EXPECT_EQ(4, task(0)->status);
        EXPECT_EQ(BangTaskLayer::kHiddenY, yOf(board, BangTaskLayer::kMainActionTag));
    }
}

// A refusal comes back as the reply with an empty body: a refused refresh keeps the tasks, a refused claim tells
// no reward and leaves the task to claim.
TEST_F(BangTaskLayerTest, ARefusedRefreshOrClaimChangesNothing) {
    connect();
    BangTaskLayer* board = openWith({{1, 3, {{1, 1}}}, {2, 1, {{2, 0}}}});
    ASSERT_NE(nullptr, board);
    // Lets tips from the opening run out, since the loop expects the list of tips to be empty.
    driver.advance(5.f);
    // Both refusals hit the same board, and the first task is in state 3 so that a claim taken as
    // successful would show in its state.
    for (int command : {5, 3}) {
        SCOPED_TRACE(command);
        // The body is empty for both commands, so the state passed here is what marks the refusal.
        // Read as a normal refresh answer, it would stand for a list without tasks, which the
        // count of 2 rules out.
        replyBytes(460, command, "", Replies::kRefusedState);
        EXPECT_EQ(2u, board->numberOfCellsInTableView(nullptr));
        EXPECT_EQ(1, task(0)->taskid);
        EXPECT_EQ(3, task(0)->status);
        EXPECT_EQ("对话村长 (1/1)", board->targetLabel(0)->string());
        EXPECT_EQ(BangTaskLayer::kShownY, yOf(board, BangTaskLayer::kMainActionTag));
        EXPECT_TRUE(tips().empty());
    }
}

// A task of more targets than the board has lines lights every star of the row and no more.
TEST_F(BangTaskLayerTest, ATaskOfMoreThanFourTargetsLightsFourStars) {
    connect();
    // Six targets, of which three are done, so the expected 4 is neither the total nor the
    // finished count. Ids 1 and 2 repeat because the design table has four targets.
    BangTaskLayer* board = openWith({{1, 2, {{1, 1}, {2, 0}, {3, 1}, {4, 0}, {1, 0}, {2, 1}}}});
    ASSERT_NE(nullptr, board);
    auto* stars = firstNodeOfType<StartPointNode>(board->table()->getTableView()->cellAtIndex(0));
    ASSERT_NE(nullptr, stars);
    EXPECT_EQ(4, stars->getNowlevel());
    // The stored level alone could be right while too many stars are drawn, so the lit nodes are
    // counted too.
    EXPECT_EQ(4u, stars->litRow()->childCount());
}

// A shorter replacing list clamps the selection to its last task; an empty one to 0, and then the buttons do
// nothing.
TEST_F(BangTaskLayerTest, AShorterListClampsTheSelectionAndAnEmptyOneDisarmsTheButtons) {
    connect();
    BangTaskLayer* board = openWith({{1, 1, {{1, 0}}}, {2, 1, {{1, 0}}}, {3, 1, {{1, 0}}}, {4, 3, {{3, 1}}}});
    ASSERT_NE(nullptr, board);
    // Selects the last of four tasks, a position that the next list of two no longer has.
    touchCell(board, 3);
    // The push of a new list: the global handler replaces it, the board redraws.
    reply(460, 7, listOf<game::GFamilyTask::Msg_460_7_>({{5, 1, {{2, 0}}}, {6, 2, {{4, 0}}}}));
    // Position 3 is clamped to 1, the last index of two tasks, and the lines and button must then
    // describe task 6.
    EXPECT_EQ(1, board->selected());
    EXPECT_EQ(2u, board->numberOfCellsInTableView(nullptr));
    EXPECT_EQ("功能20 (0/1)", board->targetLabel(0)->string());
    EXPECT_EQ("前往", mainText(board));

    reply(460, 7, listOf<game::GFamilyTask::Msg_460_7_>({}));
    // 0 is the resting value here and points at no task, so code using the selection has to check
    // the list size first.
    EXPECT_EQ(0, board->selected());
    EXPECT_EQ(0u, board->numberOfCellsInTableView(nullptr));
    tap(board->button(BangTaskLayer::kMainActionTag));
    tap(board->button(BangTaskLayer::kSecondActionTag));
    // With no task to act on, neither button may send a request, start tracking or close the
    // board.
    EXPECT_TRUE(sent(460, 1).empty());
    EXPECT_TRUE(sent(460, 4).empty());
    EXPECT_EQ(0, tasks()->bangTaskId);
    EXPECT_NE(nullptr, firstNodeOfType<BangTaskLayer>(scene()));
}

// The link table opens the board in the full-screen frame.
TEST_F(BangTaskLayerTest, TheLinkOpensTheBoard) {
    connect();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    WindowRegistry& registry = WindowRegistry::shared();
    // Asserted first, so that a missing registration is reported as such and not as a board that
    // failed to open.
    ASSERT_TRUE(registry.hasWindow(BangTaskLayer::kLinkId));
    UILinkHelper::shared()->openOneWindows(BangTaskLayer::kLinkId);
    // One frame is run after opening and again after closing before the scene is searched.
    driver.step();
    EXPECT_NE(nullptr, firstNodeOfType<BangTaskLayer>(scene()));
    scenes->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, firstNodeOfType<BangTaskLayer>(scene()));
}

} // namespace
