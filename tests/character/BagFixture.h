/*
 * Puts a player, design rows and record lists in place first, then opens the bag screen over them
 * and drives it by touch. The constructor writes the frames, texts, rows and role; a test builds
 * its goods with goods(), stores them through setBag and setWorn, and calls openBag last. The
 * lists live in the store that screenkit hands out, so a test can check there what a reply has
 * changed. Gestures take world points, which cell and slot work out, and advance the driver
 * themselves, so a test can check the outcome right after the call.
 */
#pragma once

// Set-up of the bag tests: the screen fixture (windows registered as at start-up, replies through
// the queue and dispatch tick, taps through the touch path, requests read from a test server) with
// the design rows of a few items and pieces of equipment, the player's bag and worn lists, and the
// gestures of the drag layer (tap, double tap, hold and drag).

#include "character/PackLayer.h"
#include "character/PackRightLayer.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "engine/scene/Director.h"
#include "engine/ui/NineSliceButton.h"
#include "object.pb.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/ui/OverlayTestSupport.h"
#include "ui/BaseTipLayer.h"
#include "ui/ScreenKit.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bagtest {

using testsupport::designRow;

// Items (401Item) and equipment (901Equipment) of the tests.
constexpr int kPotion = 40001;     // kind 1, sellable, usable
constexpr int kOre = 40002;        // kind 386, sellable only
constexpr int kPill = 40003;       // kind 345
constexpr int kBook = 40004;       // kind 190, usable, synthesis
constexpr int kAskingItem = 40250; // kind 250, usable
constexpr int kLookCard = 40300;   // a pet look card, usable
// No row is written for this id. As 60009 / 10000 is 6, goods() builds it as a plain item without
// equipment attributes.
constexpr int kNoRowItem = 60009;  // an item id without a row
constexpr int kGuildCard = 49120;
constexpr int kRoleCard = 49121;
constexpr int kSword = 90001;        // weapon (type 1), white, sellable
constexpr int kRing = 90002;         // ring (type 5), purple, sellable
constexpr int kFashion = 90003;      // timed fashion (type 11), sellable
constexpr int kHelmet = 90004;       // type 3, orange, level 47, not sellable
// Tied to the job that the BagTest constructor gives the role: 100 x 3 + 90003 is 90303. Another
// job there needs another id here.
constexpr int kStarterSword = 90303; // 100 x job 3 + 90003

// Builds the message for one stack of goods. The grid index places it in setBag alone; setWorn
// places by slot, so worn pieces may all pass 0.
inline game::MGoodObj goods(int gridIndex, int sysId, long long unitId, int num = 1, int bind = 0) {
    game::MGoodObj good;
    game::MBagGrid* grid = good.mutable_grid();
    grid->set_gridindex(gridIndex);
    grid->set_sysid(sysId);
    grid->set_unitid(unitId);
    grid->set_num(num);
    grid->set_bind(bind);
    // Ids from 90000 to 99999 count as equipment: 90303 / 10000 is 9, 40001 / 10000 is 4. Calling
    // mutable_equipattr() creates the submessage, so it must not run for plain items, which would
    // then appear to carry equipment attributes.
    if (sysId / 10000 == 9)
        good.mutable_equipattr()->set_strength(100);
    return good;
}

// Base of the bag tests. GoogleTest builds a new instance for each test, so the constructor's
// set-up runs before every test body, and a derived constructor can add to it.
class BagTest : public testsupport::ScreenTest {
protected:
    BagTest() {
        frames({"com_left_bg.png", "com_pack_bg_left.png", "item_selected.png", "mui_zhan_bg.png",
                "com_tab_right_n.png", "com_tab_right_s.png", "item_lock.png", "com_line_short.png",
                "btn_icon_minus.png", "btn_icon_plus.png", "com_circle_40.png", "com_circle_lock_40.png",
                "btn_close_n.png", "btn_close_s.png"});
        frame("dialog_bg.png", 600, 340);
        frame("quick_tip_bg.png", 346, 253);
        for (const char* name : {"ui/pack/box_bg.png", "ui/pack/box_bg_lock.png", "ui/com/box_bg.png", "ui/item/1.png",
                                 "ui/item/2.png", "ui/item/3.png"})
            picture(name, 90, 90);
        // Button captions short enough that neighbouring buttons do not overlap.
        texts({{"ShowPropScrollViewLayer_1", "使用"},
               {"ShowPropScrollViewLayer_2", "出售"},
               {"ShowPropScrollViewLayer_3", "装备"},
               {"ShowPropScrollViewLayer_4", "续费"},
               {"ShowPropScrollViewLayer_5", "卸下"},
               {"ForHeCheng_2", "合成"},
               {"PackShowDialogLayer_1", "使用"},
               {"PackShowDialogLayer_2", "出售"},
               {"PackRightLayer_6", "整理"},
               {"PackRightLayer_7", "出售"},
               {"PackShowChangeNameLayer_5", "确定"},
               {"PackShowChangeNameLayer_6", "取消"},
               {"PackShowChangeNameLayer_7", "改名为%s?"},
               {"PackSellGoodsLayer_1", "出售"},
               {"1120_1", "获得银两%d"},
               {"PackSellGoodsLayer_7", "获得银两%d"}});
        // Five ints follow the name, so the compiler cannot catch a swapped pair. The book's 190,
        // 0, 1, 3, 3 read as kind 190, not sellable, usable, synthesis 3 and quality 3.
        auto item = [&](int id, const char* name, int kind, int sellable, int usable, int synthesis, int quality) {
            designRow("401Item", {{"a", std::to_string(id)},
                                  {"b", "1"},
                                  {"c", name},
                                  {"d", std::to_string(kind)},
                                  {"g", "10"},
                                  {"h", "1"},
                                  {"j", std::to_string(synthesis)},
                                  {"l", std::to_string(sellable)},
                                  {"m", std::to_string(usable)},
                                  {"n", std::to_string(quality)},
                                  {"s", "desc"},
                                  {"t", "0"},
                                  {"x", "0"}});
        };
        item(kPotion, "金疮药", 1, 1, 1, 0, 1);
        item(kOre, "玄铁", 386, 1, 0, 0, 1);
        item(kPill, "丹药", 345, 0, 1, 0, 2);
        item(kBook, "秘籍", 190, 0, 1, 3, 3);
        item(kAskingItem, "礼盒", 250, 0, 1, 0, 1);
        item(kLookCard, "幻形卡", 7, 0, 1, 0, 1);
        item(kGuildCard, "帮会改名卡", 7, 0, 1, 0, 1);
        item(kRoleCard, "改名卡", 7, 0, 1, 0, 1);
        // The look card has an item row and this pet row under one id; both are written from
        // kLookCard so that they stay matched.
        designRow("petModel", {{"a", std::to_string(kLookCard)}, {"b", "20950"}});
        // The order differs from item(): quality comes before sellable here. The helmet's 3, 5, 0,
        // 47 mean type 3, quality 5, not sellable, level 47. The 1 and 2 that begin the pairs in
        // column h are also the keys of the two attribute rows below.
        auto equipment = [&](int id, const char* name, int type, int quality, int sellable, int level) {
            designRow("901Equipment", {{"a", std::to_string(id)},
                                       {"b", "2"},
                                       {"c", name},
                                       {"d", std::to_string(level)},
                                       {"e", "5"},
                                       {"f", std::to_string(type)},
                                       {"h", "1_100.5,2_0.05"},
                                       {"i", std::to_string(sellable)},
                                       {"j", std::to_string(quality)},
                                       {"l", "300"},
                                       {"p", "1"},
                                       {"r", "604800"},
                                       {"t", "88"}});
        };
        equipment(kSword, "青锋剑", 1, 1, 1, 10);
        equipment(kRing, "紫玉戒", 5, 4, 1, 10);
        equipment(kFashion, "锦衣", 11, 3, 1, 1);
        equipment(kHelmet, "赤金盔", 3, 5, 0, 47);
        equipment(kStarterSword, "木剑", 1, 1, 0, 1);
        designRow("attribute", {{"a", "1"}, {"b", "攻击"}, {"c", "1"}});
        designRow("attribute", {{"a", "2"}, {"b", "暴击"}, {"c", "2"}});
        // The key 604800 repeats column r of the equipment rows; change both together.
        designRow("时装收费表", {{"a", "604800"}, {"b", "50"}});

        // At level 40 the role is above the levels of the other pieces (1 and 10) but below the
        // helmet's 47.
        RoleObject* role = screenkit::role();
        role->job = 3;
        role->sex = 1;
        role->level = 40;
        role->name = "李逍遥";
    }

    static GlobalDataHelper* store() { return screenkit::store(); }

    // The bag of the server: open and maximum cells and the goods by grid (empty cells between).
    void setBag(int open, int maximum, const std::vector<game::MGoodObj>& goodsList) {
        GlobalDataHelper* state = store();
        // Emptying the list first lets one test call setBag repeatedly, as the page test does for
        // each of its cases.
        recordlists::clear(state->bagDataArray);
        // An open count of 0 still gets 48 records, while bagSum below keeps the 0. The page
        // test's case of 0 out of 48 needs both.
        const int cells = open > 0 ? open : 48;
        // Each cell needs a record before the goods go in, because they replace existing entries.
        // A good's grid index must therefore be below the cell count: with 20 open cells, 19 is
        // the last.
        for (int i = 0; i < cells; ++i) {
            auto* empty = new BagObject();
            empty->gridIndex = i;
            state->bagDataArray->addObject(empty);
        }
        for (const game::MGoodObj& good : goodsList)
            state->bagDataArray->replaceObjectAtIndex(good.grid().gridindex(), new BagObject(good), true);
        state->bagSum = open;
        state->bagMax = maximum;
        state->isGetBagData = true;
    }
    // The worn list: ten slots, the goods at body index slot + 1.
    void setWorn(const std::vector<std::pair<int, game::MGoodObj>>& pieces) {
        google::protobuf::RepeatedPtrField<game::MGoodObj> list;
        // The pair is taken by value, so writing the body index changes a copy and leaves the
        // caller's list as it was.
        for (auto [slot, good] : pieces) {
            good.mutable_equipattr()->set_bodyindex(slot + 1);
            *list.Add() = good;
        }
        store()->fillEquipData(list);
        // Pads the list to ten, so that setWorn({}) still leaves a record for each slot from 0 to
        // 9.
        while (store()->equipDataArray->count() < 10)
            store()->equipDataArray->addObject(new BagObject());
    }
    BagObject* bagAt(int grid) { return recordlists::at<BagObject>(store()->bagDataArray, grid); }
    BagObject* wornAt(int slot) { return recordlists::at<BagObject>(store()->equipDataArray, slot); }

    // Call it after setBag and setWorn, so that the screen is built from the test's goods. One
    // frame has run when it returns.
    PackLayer* openBag() {
        PackLayer* bag = open<PackLayer>();
        driver.step();
        return bag;
    }

    // World points of a grid cell and a worn slot.
    static engine::Point cell(PackLayer* bag, int n) {
        // Cell numbers run on across pages of sixteen, so 16 is the first cell of the second page.
        // The point follows the container's present position; work it out again after a scroll.
        return bag->rightLayer()->container()->localToWorld(pack::gridCellCentre(n));
    }
    static engine::Point slot(PackLayer* bag, int k) { return bag->localToWorld(PackLayer::slotPlace(k)); }

    // The drag layer's gestures through the touch path.
    void tapAt(const engine::Point& world) {
        // The half second afterwards keeps two tapAt calls well apart, whereas the taps of
        // doubleTapAt have a single step between them.
        touch.tap(at(world.x, world.y));
        driver.advance(0.5f);
    }
    void doubleTapAt(const engine::Point& world) {
        touch.tap(at(world.x, world.y));
        driver.step();
        touch.tap(at(world.x, world.y));
        driver.advance(1.f);
    }
    void dragBetween(const engine::Point& from, const engine::Point& to) {
        // The finger rests for 0.7 s before it moves, which makes this a hold and drag and not a
        // swipe.
        touch.begin(at(from.x, from.y));
        driver.advance(0.7f);
        // Passes through the midpoint: from (0, 0) to (100, 40) the moves arrive at (50, 20) and
        // (100, 40), each followed by a frame.
        touch.move(at((from.x + to.x) / 2.f, (from.y + to.y) / 2.f));
        driver.step();
        touch.move(at(to.x, to.y));
        driver.step();
        touch.end(at(to.x, to.y));
        driver.step();
    }

    // The texts of the quick tips shown now.
    std::vector<std::string> quickTips() {
        std::vector<std::string> shown;
        // Without a tip view the list comes back empty, so a test that expects a tip fails on its
        // comparison and not on a null pointer.
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                shown.push_back(toolkit::tipText(strip.get()));
        return shown;
    }

    // Uses EXPECT because ASSERT macros need a function that returns void. A body that does not
    // parse marks the test failed, but the message is still returned. Check that the request
    // exists before passing it in.
    template <class Message> static Message decoded(const testserver::Request& request) {
        Message message;
        EXPECT_TRUE(message.ParseFromString(request.body));
        return message;
    }
};

} // namespace bagtest
