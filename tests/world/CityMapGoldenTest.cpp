// Renders a small city map (tiles, the player, another player with a pet, an NPC and a portal) with the software
// rasteriser and compares it with the committed reference picture in tests/fixtures/render (made by this renderer and
// checked by eye). Run with GAME_UPDATE_GOLDEN=1 to write it again after a deliberate change.
#include "tests/support/GoldenImage.h"
#include "tests/world/MapLayerFixture.h"

#include "engine/image/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "tests/support/DesignTables.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class CityMapGoldenTest : public maplayers::MapLayerTest {
protected:
    CityMapGoldenTest() : MapLayerTest(320.f, 240.f) { engine::Renderer::shared().resetForTests(); }
    ~CityMapGoldenTest() override { engine::Renderer::shared().resetForTests(); }

    // An atlas of frames of one size side by side, with its picture as PNG and as gzipped PVR, in one colour.
    void sheet(const std::string& base, const std::vector<std::string>& names, int width, int height,
               const engine::Color4& colour) {
        const std::string picture = base.substr(base.find_last_of('/') + 1);
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
        int x = 0;
        for (const std::string& name : names) {
            const std::string size = std::to_string(width) + "," + std::to_string(height);
            xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" + size +
                   "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                   "<key>sourceSize</key><string>{" +
                   size + "}</string></dict>\n";
            x += width;
        }
        xml += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
               ".png</string></dict></dict></plist>\n";
        const int total = width * static_cast<int>(names.size());
        folder.write("package/" + base + ".plist", xml);
        folder.write("package/" + base + ".png", picturefiles::png(total, height, colour));
        folder.write("package/" + base + ".pvr.gz",
                     picturefiles::gzip(picturefiles::pvr3(engine::PixelFormat::RGBA8888, total, height,
                                                           picturefiles::solid(total, height, colour))));
    }
};

TEST_F(CityMapGoldenTest, SmallCityMapMatchesTheReference) {
    const std::vector<std::string> figure = {"idle_0_0.png", "idle_1_0.png", "idle_2_0.png",
                                             "idle_3_0.png", "run_1_0.png",  "run_3_0.png"};
    sheet("role/role1_1_0", figure, 24, 48, engine::Color4(230, 60, 50, 255));
    sheet("role/role2_2_0", figure, 24, 48, engine::Color4(60, 110, 235, 255));
    sheet("role/Pet/pet_20101", figure, 20, 20, engine::Color4(250, 210, 60, 255));
    sheet("npc/3001", {"3001_0.png", "3001_1.png"}, 28, 52, engine::Color4(70, 200, 90, 255));
    sheet("ui/door_anmi", {"0_0.png", "0_1.png"}, 40, 56, engine::Color4(180, 90, 220, 255));
    testsupport::designRow("NPC", {{"a", "50001"}, {"b", "Elder"}, {"c", "1"}, {"f", "3001"}});
    // Tiles: two 256 x 256 pictures in two shades, scaled by 2.
    folder.write("package/map/13201/0_0.jpg", picturefiles::png(256, 256, engine::Color4(90, 120, 70, 255)));
    folder.write("package/map/13201/0_1.jpg", picturefiles::png(256, 256, engine::Color4(120, 100, 60, 255)));
    testsupport::designRow("CopyMap", {{"a", "13301"}, {"c", "Harbour"}});
    folder.write("package/content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                                             "<dict><key>AssistantAct_2</key><string>To </string></dict></plist>\n");
    // The camera shows x 310 to 630 of the map, across the edge of the two tiles at 512.
    writeMap(13201, 640, 480, {{1, 5, 360, 370, 13301}}, {{50001, 0, 580, 250}});

    BigMapLayer* city = showCity(13201, 470, 300);
    ASSERT_NE(nullptr, city);
    game::GScene::Msg_70_0_ list;
    game::MSceneRole* other = list.add_scenerolelist();
    other->set_id(7);
    other->set_name("Guest");
    other->set_job(2);
    other->set_sex(2);
    other->set_posx(500);
    other->set_posy(350);
    other->set_petmodel(20101);
    other->set_petname("Puff");
    deliver(70, 0, list);
    driver.advance(0.3f);
    ASSERT_NE(nullptr, city->otherFigure(7));
    ASSERT_NE(nullptr, city->otherPet(7));
    ASSERT_EQ(1u, city->getNpcRoleArray().size());
    ASSERT_EQ(1u, city->getJumpPointArray().size());
    EXPECT_EQ(engine::Point(-310, -60), city->tileContainer()->position());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "city_map.png");
}

} // namespace
