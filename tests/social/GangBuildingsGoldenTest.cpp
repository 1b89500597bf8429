// Renders the guild buildings page at 1280 x 960 with the software rasteriser (building 3 selected on
// the first page, its description and a cost line the funds do not reach) and compares it with the
// committed reference tests/fixtures/render/guild_buildings.png, checked by eye. GAME_UPDATE_GOLDEN=1
// writes it again.

#include "social/GangActiveArchitectureLayer.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/GoldenImage.h"

#include "family.pb.h"

#include <gtest/gtest.h>

namespace {

class GangBuildingsGoldenTest : public guildtest::GuildActivityTest {
protected:
    GangBuildingsGoldenTest() : GuildActivityTest(false) {}
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(GangBuildingsGoldenTest, SelectedBuildingWithItsCostLine) {
    frame("gang_build_bg.png", 1000, 640, engine::Color4(40, 32, 24, 255));
    const engine::Color4 buildings[] = {
        {170, 60, 50, 255}, {60, 140, 70, 255}, {60, 90, 170, 255}, {170, 140, 50, 255}, {120, 70, 150, 255}};
    for (int id = 1; id <= 5; ++id)
        frame("gang_build_" + std::to_string(id) + ".png", 180, 200, buildings[id - 1]);
    frame("gang_build_noopen.png", 180, 200, engine::Color4(70, 70, 70, 255));
    frame("gang_build_select.png", 196, 216, engine::Color4(250, 220, 90, 120));
    loadActivityTables();
    connect();
    screenkit::store()->gangObject->riches = 900;
    GangActiveArchitectureLayer* page = open<GangActiveArchitectureLayer>();
    ASSERT_NE(nullptr, page);
    game::GFamily::Msg_120_35_ levels;
    for (int id = 1; id <= 5; ++id) {
        game::GFamily::MBuilding* entry = levels.add_buildinglist();
        entry->set_building(id);
        entry->set_buildinglv(id == 3 ? 2 : 1);
    }
    reply(120, 35, levels);
    tap(byTag(GangActiveArchitectureLayer::kSlotButtonTag + 2, page->content()));
    ASSERT_EQ(3, page->selectedBuilding());
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "guild_buildings.png");
}

} // namespace
