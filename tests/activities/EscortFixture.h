/*
 * Prepares a test's surroundings in its constructor and leaves the test itself to load the design
 * tables, connect, open the screen and send the states. The usual order is standardTables or
 * speedTable, connect, openEscort, then fullState, because the builders only make messages and
 * nothing reaches the screen until a reply carries them. Carts are timed from the server clock at
 * the moment they are built, so a test that moves the clock must do so with that in mind. The
 * role, the store and the remembered dialog choices are shared state that the tests read and
 * change directly.
 */
#pragma once

// The fixture of the escort screens' tests: the escort's texts and plain pictures, its design
// tables written with the config writer and read by the real loader, the server clock set, and
// builders of the carts, records and full states the server sends.

#include "activities/DartLayer.h"
#include "data/ServerClock.h"
#include "delivery.pb.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/MenuItem.h"
#include "object.pb.h"
#include "records/RoleOneDayObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/NodeQueries.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/StrokeLabel.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace escorttest {

using namespace activitiestest;

// Milliseconds, as arrival times are: a cart with 1800 seconds left built at this moment arrives
// at kNow + 1,800,000.
constexpr std::int64_t kNow = 1'800'000'000'000LL;
constexpr std::int64_t kOwnRid = 66;

class EscortTest : public ActivitiesTest {
protected:
    // Pass false to register no pictures here, so that a derived fixture can supply its own of
    // chosen sizes; the texts, clock and role are set either way.
    explicit EscortTest(bool plainPictures = true) {
        std::vector<std::pair<std::string, std::string>> entries = {
            {"Dart_1", "劫镖成功"},       {"Dart_2", "劫镖失败"},        {"Dart_3", "运镖"},
            {"Dart_4", "加速成功"},       {"Dart_5", "%s劫走了你的镖"},  {"Dart_6", "%s劫镖未果"},
            {"Dart_7", "白镖"},           {"Dart_8", "绿镖"},            {"Dart_9", "蓝镖"},
            {"Dart_10", "紫镖"},          {"Dart_11", "正在运送%s"},     {"Dart_12", "奖励"},
            {"Dart_13", "经验:%d"},       {"Dart_14", "银两:%d"},        {"Dart_15", "运镖"},
            {"Dart_16", "今日运镖次数已用完"}, {"Dart_17", "不在免费加速时段"}, {"Dart_18", "暂无世界劫镖记录"},
            {"Dart_19", "暂无个人劫镖记录"}, {"Dart_20", "世界记录"},    {"Dart_21", "个人记录"},
            {"Dart_22", "%s劫了%s的%s镖车>"}, {"Dart_23", "%s劫了%s的%s镖车>,得经验%d银两%d"},
            {"Dart_24", "%s劫%s的%s镖车>未果"}, {"Dart_25", "%s劫了%s的%s镖车>,得经验%d银两%d"},
            {"Dart_26", "%s劫%s的%s镖车>未果"}, {"Dart_27", "劫镖"},     {"Dart_28", "运送时间:%d分钟"},
            {"Dart_29", "银两奖励"},      {"Dart_30", "时间"},           {"Dart_31", "不投保"},
            {"Dart_32", "投保"},          {"Dart_33", "镖车出发了"},     {"Dart_34", "跨服运镖"},
            {"Dart_36", "投保"},          {"Dart_37", "开始跨服运镖?"},  {"Dart_38", "你"},
            {"Dart_39", "获得银两%d"},    {"Dart_40", "获得经验%d"},     {"appDefine_1", "花费%d元宝?"},
            {"GangAwardList_2", "上一页"}, {"GangAwardList_3", "下一页"}, {"AssistantGui_11", "暂无镖车"},
            {"1110_12", "经验奖励"}};
        texts(entries);
        if (plainPictures)
            frames({"dart_0_0.png", "dart_0_1.png", "dart_1_0.png", "dart_2_0.png", "dart_3_0.png",
                    "dart_car_title.png", "dart_bottom_bg.png", "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png",
                    "dart_list_bg.png", "com_num_icon.png",
                    "dart_speed1_n.png", "dart_speed1_s.png", "dart_speed2_n.png", "dart_speed2_s.png",
                    "com_title_bg_short.png", "dart_infor_bg.png", "dart_bao.png", "btn_circle_n.png",
                    "btn_circle_s.png", "com_win.png", "com_lost.png", "com_layer_bg.png", "com_bottom_bg.png",
                    "dart_horse_bg.png", "dart_horse_0.png", "dart_horse_1.png", "dart_horse_2.png",
                    "dart_horse_3.png", "dart_horse_select.png", "dart_horse_bottom_bg.png", "com_title_bg_long.png",
                    "com_count_bg.png", "com_line_long.png", "com_line_short2.png", "dart_bg_sky.png",
                    "dart_bg_mountain.png", "dart_bg_floor.png", "dart_bg_tree.png"});
        // The progress bar's three pictures get a size of their own, 800 by 20, instead of the
        // default the others share.
        if (plainPictures)
            frames({"dart_pro_bg.png", "dart_pro.png", "dart_pro_top.png"}, 800, 20);
        ServerClock::set(kNow);
        screenkit::role()->rid = kOwnRid;
        screenkit::role()->level = 40;
        // Three different counts, so a screen that shows the wrong one is noticed: the rob area is
        // checked for 5, and the cross-server start runs out when the 2 is set to 0.
        store()->roleOneDayObject->deliveryCount = 3;
        store()->roleOneDayObject->robDeliveryCount = 5;
        store()->roleOneDayObject->leftKFDeliveryCount = 2;
        // A remembered choice skips its dialog and confirms at once. Both are cleared here so that
        // tests expecting a question get one, whatever ran before.
        for (int kind : {DartLayer::kPaidDialogKind, DartLayer::kCrossStartDialogKind})
            engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false);
    }
    // The choices live in the shared user defaults and outlast the fixture, so those a test has
    // set to true are cleared again for whatever runs next.
    ~EscortTest() override {
        for (int kind : {DartLayer::kPaidDialogKind, DartLayer::kCrossStartDialogKind})
            engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(kind), false);
    }

    // The speed-up table: quality, travel minutes and the two free windows.
    struct SpeedRow {
        // The windows are c to d and e to f, in whole minutes since the departure. The start
        // belongs to a window and the end does not: with 10 and 20, minute 10 is free and minute
        // 20 is not.
        int quality, minutes, c, d, e, f;
    };
    void speedTable(const std::vector<SpeedRow>& rows, const std::vector<Table>& more = {}) {
        std::vector<std::vector<Cell>> cells;
        for (const SpeedRow& r : rows)
            cells.push_back({r.quality, r.minutes, r.c, r.d, r.e, r.f});
        // Six integer columns in the order in which the cells were pushed above. Extra tables are
        // appended and everything goes through one loadTables call, so a test passes what else it
        // needs as more.
        std::vector<Table> tables = {
            designTable(DartLayer::kSpeedTable, {{'a', I}, {'b', I}, {'c', I}, {'d', I}, {'e', I}, {'f', I}}, cells)};
        tables.insert(tables.end(), more.begin(), more.end());
        loadTables(tables);
    }
    void standardTables(const std::vector<Table>& more = {}) {
        // Each quality from 1 to 4 travels 60 minutes, so 1800 seconds left is exactly half the
        // way. Other qualities have no row, which some tests use on purpose.
        speedTable({{1, 60, 10, 20, 40, 50}, {2, 60, 10, 20, 40, 50}, {3, 60, 10, 20, 40, 50},
                    {4, 60, 10, 20, 40, 50}},
                   more);
    }

    // A cart of the role id, its quality and the seconds from the server clock to its arrival.
    static game::MDeliveryDataObj cart(std::int64_t rid, int quality, std::int64_t secondsLeft, int state = 0) {
        game::MDeliveryDataObj c;
        c.set_rid(rid);
        c.set_rolename("车主" + std::to_string(rid));
        c.set_type(quality);
        // Seconds become milliseconds here. Zero makes a cart that arrives at this very moment.
        c.set_arrivaltime(ServerClock::now() + secondsLeft * 1000);
        c.set_state(state);
        c.set_strength(1000 + int(rid));
        // The two win rewards differ from the two plain ones set below, so a test can tell which
        // pair the screen shows: the own-cart panel is expected to show 500 and 1000, not 70 and
        // 90. Insurance is left unset and is added by the caller.
        c.set_winexpreward(500);
        c.set_winbindsilverreward(1000);
        c.set_expreward(70);
        c.set_bindsilverreward(90);
        return c;
    }
    static game::GDelivery::MRobRecord record(const std::string& robber, const std::string& robbee, int type,
                                              int result, int color, std::int64_t fileId = 0) {
        game::GDelivery::MRobRecord r;
        r.set_robbername(robber);
        r.set_robbeename(robbee);
        r.set_type(type);
        r.set_battleresult(result);
        r.set_color(color);
        r.set_battlefileid(fileId);
        // The gains are fixed, and the expected record lines and tips spell out this 30 and 40.
        // Changing them here breaks those texts.
        r.set_exp(30);
        r.set_bindsilver(40);
        return r;
    }
    // Type 1 adds a cart, 2 changes it and 3 removes it; for a removal the tests go by the rid,
    // and the other values matter little.
    static game::GDelivery::Msg_260_7_ change(int type, const game::MDeliveryDataObj& c) {
        game::GDelivery::Msg_260_7_ push;
        push.set_type(type);
        *push.mutable_delivery() = c;
        return push;
    }

    DartLayer* openEscort(bool cross = false) {
        return open<DartLayer>(cross ? DartLayer::kCrossFunctionId : DartLayer::kFunctionId);
    }
    // The full state with these carts and records, through the real dispatch.
    void fullState(const std::vector<game::MDeliveryDataObj>& carts,
                   const std::vector<game::GDelivery::MRobRecord>& personal = {},
                   const std::vector<game::GDelivery::MRobRecord>& world = {}, bool cross = false) {
        game::GDelivery::Msg_260_1_ state;
        for (const auto& c : carts)
            *state.add_deliverylist() = c;
        for (const auto& r : personal)
            *state.add_personalrobrecordlist() = r;
        for (const auto& r : world)
            *state.add_worldrobrecordlist() = r;
        // Both modes take the same message but on different commands: 260 with command 1, and 720
        // with command 0. The screen must have been opened in the mode given by cross.
        reply(cross ? 720 : 260, cross ? 0 : 1, state);
    }

    // The menu item of the tag under the node.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        // The first match in the order of the search wins, so with a tag used twice under the root
        // a narrower root is needed.
        for (auto* candidate : testsupport::nodesOfType<engine::MenuItem>(root))
            if (candidate->tag() == tag)
                return candidate;
        return nullptr;
    }
    engine::MenuItem* button(DartLayer* screen, int tag) const { return item(screen, tag); }
    // Searches the whole scene, since dialogs are not looked for under the screen. A null result
    // is how tests prove that nothing was asked.
    XYesNoTipDialog* tipDialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
    YesNoDialog* plainDialog() const { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    // The texts of the stroked labels under the node.
    static std::string strokeTexts(engine::Node* root) {
        // The texts are joined without a separator, so look for a part with find rather than
        // compare the whole. Labels without an inner label are passed over.
        std::string shown;
        for (auto* label : testsupport::nodesOfType<StrokeLabel>(root))
            if (label->innerLabel())
                shown += label->innerLabel()->string();
        return shown;
    }
    // Counts the carts in the store's list, which can exceed the figures on the road; the screen's
    // carCount gives the latter.
    static int cartCount() { return store()->dartArray->count(); }
};

} // namespace escorttest
