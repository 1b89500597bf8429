#pragma once

// The nearby pages' fixture: a screen test over a city map written by the test (its NPCs and
// portals placed in file coordinates), other players brought by the scene pushes (70/0, 70/6)
// through the real dispatch, and the pictures of the player rows (heads told apart by their width).

#include "engine/image/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/MapFileBuilder.h"
#include "ui/ScreenKit.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include "object.pb.h"
#include "scene.pb.h"

#include <string>
#include <vector>

namespace nearbytest {

constexpr int kCity = 13201;
constexpr int kMapSide = 2000;

using Placed = PlacedObject;

inline game::MSceneRole player(std::int64_t id, int job, int sex, int strength = 1200) {
    game::MSceneRole role;
    role.set_id(id);
    role.set_name("P" + std::to_string(id));
    role.set_job(job);
    role.set_sex(sex);
    role.set_level(30);
    role.set_strength(strength);
    role.set_posx(100 * int(id));
    role.set_posy(100);
    return role;
}

class NearbyTest : public testsupport::ScreenTest {
protected:
    NearbyTest() {
        MapManager::purgeMapManager();
        MapManager::sharedMapManager()->setGameScene(scene());
        screenkit::role()->name = "Hero";
        screenkit::role()->job = 1;
        screenkit::role()->sex = 1;
        texts({{"NearPersonLayer_1", "附近没有玩家"}});
        frame("com_bottom_bg.png", 1040, 560, engine::Color4(60, 50, 40, 255));
        frame("tableview_cell_bg_n.png", 460, 120, engine::Color4(90, 80, 70, 255));
        frame("tableview_cell_bg_s.png", 460, 120, engine::Color4(160, 120, 60, 255));
        frame("mui_zhan_bg.png", 150, 30, engine::Color4(120, 40, 40, 255));
        frame("com_lost.png", 80, 80, engine::Color4(200, 200, 200, 255));
        picture("ui/func/friends/friend_icon1.png", 30, 30, engine::Color4(240, 60, 60, 255));
        assets.write("fonts/zl_num_small.png", digitAtlas());
        for (int job = 1; job <= 3; ++job)
            for (int sex = 1; sex <= 3; ++sex)
                picture(headFile(job, sex), headWidth(job, sex), 80,
                        engine::Color4(uint8_t(60 * job), uint8_t(70 * sex), 150, 255));
        connect();
    }
    ~NearbyTest() override { MapManager::purgeMapManager(); }

    // The digit font: glyph k (20 x 26, "0" first) shows k + 1 tally bars, so numbers can be told apart.
    static std::string digitAtlas() {
        engine::Image atlas(200, 26);
        atlas.fill(engine::Color4(0, 0, 0, 0));
        for (int digit = 0; digit < 10; ++digit)
            for (int bar = 0; bar <= digit; ++bar)
                for (int y = 3; y < 23; ++y)
                    atlas.setPixel(20 * digit + 1 + 2 * bar, y, engine::Color4(250, 220, 80, 255));
        return atlas.encodePng();
    }
    static std::string headFile(int job, int sex) {
        return "ui/func/friends/friend_head_" + std::to_string(job) + "_" + std::to_string(sex) + ".png";
    }
    static int headWidth(int job, int sex) { return 60 + 4 * job + sex; }

    // The map file of the city and the city map shown as the current map, its tiles built.
    BigMapLayer* enterCity(const std::vector<Placed>& portals, const std::vector<Placed>& npcs) {
        assets.write("map/" + std::to_string(kCity) + "/phoneConfig",
                     mapFile(kCity, "City", kMapSide, kMapSide, portals, npcs));
        BigMapLayer* city = BigMapLayer::create(kCity, 500, 1500);
        if (!city)
            return nullptr;
        scene()->addChild(city, 0, BaseMapLayer::kGameSceneTag);
        MapManager* manager = MapManager::sharedMapManager();
        manager->kind = kMapLayerCity;
        manager->sceneId = kCity;
        manager->setMapLayer(city);
        for (int i = 0; i < 200 && !city->tilesBuilt(); ++i)
            driver.step();
        return city->tilesBuilt() ? city : nullptr;
    }
    // The other players of the map, as the scene list push brings them.
    void arrive(const std::vector<game::MSceneRole>& roles) {
        game::GScene::Msg_70_0_ list;
        for (const game::MSceneRole& role : roles)
            *list.add_scenerolelist() = role;
        reply(70, 0, list);
    }
    void leave(std::int64_t id) {
        game::GScene::Msg_70_6_ message;
        message.set_rid(id);
        reply(70, 6, message);
    }

    // The heads a row shows, left to right, as "job_sex".
    std::vector<std::string> headsOf(engine::TableCell* cell) const {
        std::vector<std::string> found;
        if (!cell)
            return found;
        for (float x : {110.f, 580.f})
            for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(cell))
                if (sprite->parent() == cell && sprite->position() == engine::Point(x, 70.f))
                    for (int job = 1; job <= 3; ++job)
                        for (int sex = 1; sex <= 3; ++sex)
                            if (int(sprite->contentSize().width) == headWidth(job, sex))
                                found.push_back(std::to_string(job) + "_" + std::to_string(sex));
        return found;
    }
    // The friend marks a row shows.
    static std::size_t friendMarks(engine::TableCell* cell) {
        std::size_t marks = 0;
        if (cell)
            for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(cell))
                if (sprite->position().y == 97.f)
                    ++marks;
        return marks;
    }
};

} // namespace nearbytest
