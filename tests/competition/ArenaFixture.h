/*
 * Sets up a scene in which both arena screens can run without the game's real data, and builds the
 * messages a server would send them. The constructor puts texts, optional pictures, design tables
 * and the player's role in place before a test body runs, so a test only adds its own state and
 * opens a screen. Builders return messages by value for the test to complete and pass to a reply.
 * The tables and pictures are tied together by their ids, so a change to one usually needs a
 * change to the other. Fights go through the shared SceneManager, whose state the last helpers
 * read and wind down.
 */
#pragma once

// What the arena tests share: the texts and pictures of the two arenas, the reward bands, items and
// point brackets, and builders of opponents, records and fight reports.

#include "compete.pb.h"
#include "data/DesignRows.h"
#include "kfCompete.pb.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace arenatest {

class ArenaFixture : public testsupport::ScreenTest {
protected:
    // Plain pictures of every frame the screens place, unless the test paints its own.
    explicit ArenaFixture(bool plainPictures = true) {
        // The wording is free, but the number, kind and order of the % marks must fit the values
        // the screens put in. Arena_4, for example, takes the two ends of a rank band.
        texts({{"Arena_1", "rank %d"},
               {"Arena_2", "current"},
               {"Arena_3", "rank %d only"},
               {"Arena_4", "ranks %d-%d"},
               {"Arena_5", "beyond"},
               {"Arena_6", "daily"},
               {"Arena_7", "cleared"},
               {"Arena_8", "bought"},
               {"Arena_10", "buy %d for %d?"},
               {"Arena_11", "no buys left"},
               {"Arena_12", "%s beat %s"},
               {"Arena_13", "recently"},
               {"Arena_14", "long ago"},
               {"Arena_17", "won"},
               {"Arena_18", "lost"},
               {"Arena_19", "kept"},
               {"Arena_20", "rose"},
               {"Arena_21", "fell"},
               {"Arena_22", "%s you met %s, %s, %s"},
               {"Arena_23", "%s %s met you, %s, %s"},
               {"Arena_24", "My rank"},
               {"Arena_25", "Reward"},
               {"Arena_26", "Rank"},
               {"Arena_27", "Name"},
               {"Arena_28", "Mine"},
               {"Arena_29", "Fight"},
               {"Arena_30", "Fight for %d?"},
               {"Arena_31", "Cross"},
               {"Arena_32", "rank too low"},
               {"Arena_33", "Request"},
               {"Arena_36", "points %d"},
               {"Arena_37", "next %d"},
               {"Arena_39", "buy one?"},
               {"Arena_40", "List"},
               {"Arena_41", "none"},
               {"GangAwardList_2", "Prev"},
               {"GangAwardList_3", "Next"},
               {"RoleInfoLayer_1", "Info"}});
        // A test that passes false must paint the frames itself before it opens a screen, as the
        // golden test does with its own sizes and colours. The tables below are added either way.
        if (plainPictures)
            addPlainPictures();
        addTables();
        // The opponents in the golden test have ids from 100 up, well apart from the player's own
        // id 1.
        screenkit::role()->rid = 1;
        screenkit::role()->level = 50;
    }

    void addPlainPictures() {
        frames({"arenaNew_name.png", "arenaNew_win.png", "arenaNew_lost.png", "arenaNew_btn_challenge.png",
                "arenaNew_btn_shop.png", "arenaNew_btn_plus_n.png", "arenaNew_btn_plus_s.png",
                "arenaNew_remain_textBg.png", "arenaNew_kf_jfshop.png", "com_line_short.png", "rank_btn_1_n.png",
                "rank_btn_2_n.png", "rank_btn_3_n.png", "rank_btn_4_n.png", "rank_btn_4_s.png", "com_count_bg.png",
                "com_title_bg_short.png"});
        // These match what the builders produce: opponent defaults to job 1 and sex 1,
        // crossOpponent has 2 and 2. A test that mixes them, such as job 1 with sex 2, has to add
        // its own picture. The last two serve fashion id 7 and wing model 3.
        frames({"big_role_1_1.png", "big_role_2_2.png", "fashion_role_7.png", "chibangxingxiang_3.png"}, 120, 240);
        frames({"arenaNew_bg.png", "arenaNew_kf_bg.png"}, 1280, 960);
        frames({"arenaNew_award_bg.png"}, 400, 120);
        frames({"arenaNew_bottom_bg.png"}, 1000, 180);
        frames({"com_left_bg.png"}, 476, 560);
        picture("ui/com/btn_gongneng_n.png", 80, 80);
        picture("ui/com/btn_gongneng_s.png", 80, 80);
        // Pictures 501 to 505 belong to items 9001 to 9005, which name them in column b of the
        // item table.
        for (int i = 0; i < 5; ++i)
            picture("ui/item/" + std::to_string(501 + i) + ".png", 60, 60);
    }

    static void addTables() {
        const std::string bands = std::string("竞技场奖励");
        // The bands join without gaps from rank 1 to 5000, and a higher rank falls in none of
        // them. Rank 3 lies in the second band, whose third reward is item 9002 with picture 502,
        // so that is the reward icon the golden test paints.
        const int ranges[][2] = {{1, 1}, {2, 50}, {51, 100}, {101, 200}, {201, 5000}};
        // The first two rewards are the same in each band; only the item in the third entry and
        // the text tell the bands apart.
        for (int i = 0; i < 5; ++i)
            testsupport::designRow(bands, {{"a", std::to_string(i + 1)},
                                           {"b", std::to_string(ranges[i][0])},
                                           {"c", std::to_string(ranges[i][1])},
                                           {"d", "1_100,2_200,3_" + std::to_string(9001 + i)},
                                           {"e", "reward " + std::to_string(i + 1)}});
        const std::string items = std::string("401Item");
        for (int i = 0; i < 5; ++i)
            testsupport::designRow(items, {{"a", std::to_string(9001 + i)}, {"b", std::to_string(501 + i)}});
        const std::string brackets = std::string("跨服竞技场排名");
        // Each row gives its number, the first and last rank and the points: rank 1 has 500, ranks
        // 2 to 10 have 300 and ranks 11 to 100 have 100.
        const int rows[][4] = {{1, 1, 1, 500}, {2, 2, 10, 300}, {3, 11, 100, 100}};
        for (const auto& row : rows)
            testsupport::designRow(brackets, {{"a", std::to_string(row[0])},
                                              {"b", std::to_string(row[1])},
                                              {"c", std::to_string(row[2])},
                                              {"d", std::to_string(row[3])}});
        testsupport::designRow("参数常量表", {{"a", "88"}, {"b", "30"}});
        testsupport::designRow("参数常量表", {{"a", "169"}, {"b", "40"}});
        testsupport::designRow("GlobalData", {{"a", "1"}, {"l", "1"}});
    }

    // Name and level follow from the id, so a test can tell opponents apart on the screen: id 103
    // becomes P103 at level 33. Fashion and wings stay unset until the caller adds them.
    static game::GCompete::MCompeteRole opponent(std::int64_t id, int order, int job = 1, int sex = 1) {
        game::GCompete::MCompeteRole role;
        role.set_id(id);
        role.set_name("P" + std::to_string(id));
        role.set_order(order);
        role.set_level(30 + int(id % 10));
        role.set_job(job);
        role.set_sex(sex);
        return role;
    }
    // The K in the name keeps these apart from the P names of the ordinary arena. The level is
    // fixed at 60, so only id, name and rank differ.
    static game::GKFCompete::MKFCompeteRole crossOpponent(std::int64_t id, int order) {
        game::GKFCompete::MKFCompeteRole role;
        role.set_id(id);
        role.set_name("K" + std::to_string(id));
        role.set_order(order);
        role.set_level(60);
        role.set_job(2);
        role.set_sex(2);
        return role;
    }
    // The time of the fight and the change of rank are not set here; a test that checks those
    // texts sets them on the returned record, as the golden test does.
    static game::GCompete::MCompeteRecord record(const std::string& name, int type, int result, int order,
                                                 std::int64_t fileId = 0) {
        game::GCompete::MCompeteRecord r;
        r.set_targetname(name);
        r.set_type(type);
        r.set_battleresult(result);
        r.set_order(order);
        r.set_battlefileid(fileId);
        return r;
    }
    static game::GScene::Msg_70_8_ report(int battleType, bool video = false) {
        game::GScene::Msg_70_8_ r;
        r.set_battletype(battleType);
        r.set_isvideo(video ? 1 : 0);
        return r;
    }
    static bool fighting() { return SceneManager::sharedSceneManager()->isNowFighting; }
    // Call this after each fight a test starts, before it starts another. Popping the scene alone
    // is not enough, because the fade needs the 3 seconds of driver time.
    void endFight() {
        SceneManager::sharedSceneManager()->popFightScene();
        // The fade-out of the fight runs out before the next one may start.
        driver.advance(3.f);
    }

    // The menu item of the tag inside the node (its menus searched).
    static engine::MenuItem* item(engine::Node* root, int tag) {
        // The first item with the tag wins if several share it.
        for (auto* candidate : testsupport::nodesOfType<engine::MenuItem>(root))
            if (candidate->tag() == tag)
                return candidate;
        // A null result means that no such item is on the screen, so tests can also use it to
        // check that a button is absent.
        return nullptr;
    }
};

} // namespace arenatest
