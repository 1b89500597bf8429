/*
 * Puts a test in front of a fishing screen whose tables, texts, pictures and clock are fixed, so
 * that expected labels can be worked out by hand. The constructor installs these before a test
 * body runs; the body then calls connect, opens the screen and hands built messages to reply. The
 * builders fill some fields with constants, and the tests rely on those numbers in their
 * expectations. The lookup helpers find buttons by tag and read labels and tips back, so that a
 * missing node becomes a failed expectation.
 */
#pragma once

// The fixture of the fishing screens' tests: their texts and plain pictures, the fishing table and
// the item table written with the config writer and read by the real loader, the server clock set,
// and builders of the messages of module 330.

#include "activities/FishLayer.h"
#include "data/ServerClock.h"
#include "engine/ui/MenuItem.h"
#include "fishing.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/SceneManager.h"
#include "ui/YesNoDialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fishingtest {

using namespace activitiestest;

// Milliseconds: a time of kNow + 60'000 is one minute ahead of the clock that the constructor
// sets.
constexpr std::int64_t kNow = 1'800'000'000'000LL;

// Fish 1 to 4 and the items they are (green, blue, orange, and one without an item row).
constexpr int kGreenFish = 1, kBlueFish = 2, kOrangeFish = 3, kLostFish = 4;
// kMissingItem is named by the fish table but has no row in the item table, so looking up fish 4
// succeeds and looking up its item fails.
constexpr int kGreenItem = 41001, kBlueItem = 41002, kOrangeItem = 41003, kMissingItem = 41009;

class FishingTest : public ActivitiesTest {
protected:
    // With plainPictures false the tables, texts, clock and role are still set up, but no picture
    // is registered: a derived class then adds its own, or tests the screen without them.
    explicit FishingTest(bool plainPictures = true) {
        fishTables();
        // The order of the placeholders matters. Fish_12 takes the other player's name, then the
        // three-letter colour, then the fish's name; a text with its placeholders swapped would
        // still load but would fail the log tests.
        texts({{"Fish_1", "抢鱼冷却中"},
               {"Fish_2", "这条鱼已经不在了"},
               {"Fish_3", "%s的鱼篓"},
               {"Fish_4", "抢到了%s"},
               {"Fish_5", "获得绑银%d"},
               {"Fish_6", "获得银两%d"},
               {"Fish_7", "获得元宝%d"},
               {"Fish_8", "获得礼券%d"},
               {"Fish_9", "抢鱼失败"},
               {"Fish_10", "抢鱼"},
               {"Fish_11", "你钓到了&lt;/c%s%s&gt;"},
               {"Fish_12", "%s抢走了你的&lt;/c%s%s&gt;"},
               {"Fish_13", "你抢到了%s的&lt;/c%s%s&gt;"},
               {"Fish_14", "钓鱼"},
               {"Fish_15", "钓鱼人数:%d"},
               {"Fish_16", "钓鱼经验:%lld"},
               {"Fish_17", "抢鱼冷却"},
               {"Fish_18", "我"},
               {"Fish_19", "花费%d元宝清除冷却?"},
               {"Fish_20", "正在钓鱼"},
               {"Fish_21", "开始钓鱼"},
               {"Fish_22", "开始"},
               {"Fish_23", "未钓鱼"},
               {"Fish_24", "继续钓鱼"},
               {"Fish_25", "钓鱼结束"},
               {"MyfishLayer_1", "规则一"},
               {"MyfishLayer_6", "高级规则一"},
               {"MyfishLayer_11", "一键兑换"},
               {"MyfishLayer_12", "请先选择一条鱼"},
               {"MyfishLayer_13", "获得绑银%d"},
               {"MyfishLayer_14", "获得元宝%d"},
               {"MyfishLayer_15", "获得银两%d"},
               {"MyfishLayer_16", "获得礼券%d"},
               {"MyfishLayer_17", "使用"},
               {"Dart_21", "日志"},
               {"GangActDonate_9", "确定"},
               {"GangActDonate_10", "取消"},
               {"GangAwardList_2", "上一页"},
               {"GangAwardList_3", "下一页"}});
        if (plainPictures) {
            frames({"fish_title_bg.png", "fish_tips_bg.png", "fish_tips_bg2.png", "fish_btn_0520.png",
                    "fish_btn_0521.png", "fish_numicon.png", "btn_icon_speed.png", "funcbtn_btn_bg.png",
                    "funcbtn_btn_bg_s.png", "com_layer_bg.png", "com_left_bg.png", "com_title_bg_short.png",
                    "com_input_bg.png", "com_btn_back_n.png", "com_btn_back_s.png", "item_selected.png",
                    "item_bg_1_s.png", "com_bottom_bg.png"});
            frames({"fish_infocell.png"}, 400, 70);
            frames({"fish_bg.jpg"}, 640, 480);
            for (int sex : {0, 1})
                for (int facing : {0, 1})
                    for (int f = 0; f < 2; ++f) {
                        // Sex 1, facing 0 and f 1 give fish_1_0001.png.
                        const std::string name = "fish_" + std::to_string(sex) + "_" + std::to_string(facing) + "00" +
                                                 std::to_string(f) + ".png";
                        frames({name.c_str()});
                    }
            // These numbers are the b column of the item table below, so each item that has a row
            // also has its picture.
            for (int picture : {501, 502, 503})
                this->picture("ui/item/" + std::to_string(picture) + ".png", 60, 60);
            picture("ui/pack/box_bg.png", 90, 90);
        }
        // Tests move this clock, so it is set again for each one; gtest constructs the fixture
        // anew for every test.
        ServerClock::set(kNow);
        screenkit::role()->sex = 1;
    }

    void fishTables() {
        // Column b leads to the item, g chooses the kind of reward and h is its amount: blue fish
        // with 17 and 200 gives the tip of Fish_6 with 200. In the item table n chooses the colour
        // in the log: 2 is gre, 3 is blu and 5 is ora.
        loadTables({designTable("finshing", {{'a', I}, {'b', I}, {'e', T}, {'g', I}, {'h', I}},
                                {{kGreenFish, kGreenItem, "草鱼", 16, 100},
                                 {kBlueFish, kBlueItem, "鲤鱼", 17, 200},
                                 {kOrangeFish, kOrangeItem, "金鱼", 30, 300},
                                 {kLostFish, kMissingItem, "怪鱼", 21, 400}}),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}},
                                {{kGreenItem, 501, "草鱼", 2}, {kBlueItem, 502, "鲤鱼", 3},
                                 {kOrangeItem, 503, "金鱼", 5}})});
    }

    FishLayer* openFishing() { return open<FishLayer>(); }

    // A nextFishing of 0 means that the player is not fishing; any other time, even a past one,
    // means a fishing in progress. The sexes are those of the other fishers, so two of them make
    // three placed fishers with the player.
    static game::GFishing::Msg_330_7_ opening(std::int64_t nextFishing, int robCount, std::int64_t nextRob,
                                              const std::vector<int>& sexes = {}) {
        game::GFishing::Msg_330_7_ m;
        m.set_onlinecount(7);
        m.set_robcount(robCount);
        m.set_nextfishingtime(nextFishing);
        m.set_fishcount(3);
        m.set_nextrobtime(nextRob);
        for (int sex : sexes)
            m.add_fishersex(sex);
        return m;
    }
    // Type 0 is the player's own catch, 1 a fish taken from the player and 2 a fish the player
    // took. The fish is given by its item id, such as kGreenItem, unlike baskets, which hold fish
    // ids.
    static game::GFishing::MFishingLog line(int type, int fish, const std::string& name = "") {
        game::GFishing::MFishingLog l;
        l.set_type(type);
        l.set_fishid(fish);
        l.set_name(name);
        return l;
    }
    // The online count is 5 here and 7 in opening, so a label tells which of the two messages set
    // it. The next catch is counted from kNow, even when a test has moved the clock.
    static game::GFishing::Msg_330_1_ started(int robCount = 3, long long exp = 50,
                                              const std::vector<game::GFishing::MFishingLog>& lines = {}) {
        game::GFishing::Msg_330_1_ m;
        m.set_onlinecount(5);
        m.set_robcount(robCount);
        m.set_fishingexp(exp);
        m.set_nextfishingtime(kNow + 90'000);
        for (const auto& l : lines)
            *m.add_rolefishinglog() = l;
        return m;
    }
    // A screen that is fishing: opened, its state replied (fishing), its start replied.
    FishLayer* fishingScreen(const std::vector<int>& sexes = {}) {
        // Call connect first, as the tests do. The result is null when the screen did not open, so
        // check it before use.
        FishLayer* screen = openFishing();
        if (!screen)
            return nullptr;
        reply(330, 7, opening(kNow + 60'000, 3, 0, sexes));
        reply(330, 1, started());
        return screen;
    }

    // Gives the first match when several items share the tag, and null when there is none.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        for (auto* candidate : testsupport::nodesOfType<engine::MenuItem>(root))
            if (candidate->tag() == tag)
                return candidate;
        return nullptr;
    }
    // The text for a null label makes the comparison fail with a readable message instead of a
    // crash.
    static std::string labelText(engine::SystemFontLabel* label) { return label ? label->string() : "<none>"; }
    // Counts exact matches among the tips shown since the test began, not just those of the
    // current screen.
    static int quickTipCount(const std::string& text) {
        int n = 0;
        for (const std::string& shown : tips())
            n += shown == text ? 1 : 0;
        return n;
    }
};

} // namespace fishingtest
