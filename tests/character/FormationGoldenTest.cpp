// Renders the formation page at 1280 x 960 with the software rasteriser: a team of two on the
// nine cells (the leader's sign, the member's pet) and, alone, the locked third row; compared with
// tests/fixtures/render/formation_team.png and formation_solo.png (made by this renderer and checked
// by eye). The pictures are drawn here by code. Run with GAME_UPDATE_GOLDEN=1 to write them again.

#include "character/PersonZhenXingLayer2.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleBattleObject.h"
#include "records/TeamDataObject.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/ScreenFixture.h"

#include <cmath>

namespace {

// A diamond cell of the grid, filled, with a lighter rim.
engine::Image diamond(int width, int height, engine::Color4 fill) {
    engine::Image picture(width, height);
    // The centre lies between the middle pixels when a size is even, 74.5 for a width of 150, so
    // the picture comes out symmetrical. Both sizes must be above 1, since the half sizes are
    // divisors below.
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The two distances are scaled by the half sizes and added: 0 at the centre, 1 on the
            // outline. At 150 x 80, pixel (148, 39) gives about 0.999 and becomes rim, while (149,
            // 39) gives about 1.013 and stays transparent.
            const double d = std::abs(x - cx) / cx + std::abs(y - cy) / cy;
            engine::Color4 p(0, 0, 0, 0);
            if (d <= 1.0)
                p = d > 0.9 ? engine::Color4(240, 220, 160, 255) : fill;
            picture.setPixel(x, y, p);
        }
    return picture;
}

engine::Image block(int width, int height, engine::Color4 fill) {
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, fill);
    return picture;
}

class FormationGoldenTest : public testsupport::ScreenTest {
protected:
    FormationGoldenTest() {
        texts({{"PersonZhenXingLayer2_1", "拖动人物调整站位"},
               {"PersonZhenXingLayer2_2", "队员"},
               {"PersonZhenXingLayer2_3", "申请"},
               {"PersonZhenXingLayer2_4", "%s的%s"}});
        pictures.frame("com_bottom_bg.png", block(1100, 620, engine::Color4(35, 28, 24, 255)));
        pictures.frame("zhenxing_bg.png", block(500, 280, engine::Color4(55, 45, 35, 255)));
        // One colour for each row, used for the "_1" pictures; the "_0" pictures share one gold in
        // all three rows, so a mix-up of the two shows in the image.
        const engine::Color4 free[] = {{60, 90, 140, 255}, {60, 120, 90, 255}, {120, 80, 60, 255}};
        for (int row = 0; row < 3; ++row) {
            pictures.frame("zhenxing_pos_" + std::to_string(row) + "_1.png", diamond(150, 80, free[row]));
            pictures.frame("zhenxing_pos_" + std::to_string(row) + "_0.png",
                           diamond(150, 80, engine::Color4(230, 190, 70, 255)));
        }
        for (const char* button : {"ui/com/btn_n.png", "ui/com/btn_s.png"})
            assets.write(button, block(60, 60, engine::Color4(150, 90, 40, 255)).encodePng());
        pictures.frame("zhenxing_lock.png", block(40, 40, engine::Color4(150, 150, 150, 255)));
        pictures.frame("zhenxing_leader.png", diamond(40, 40, engine::Color4(250, 60, 60, 255)));
        // The cells of the solo picture: 22 is cell index 4 and 12 is index 1, both outside the
        // locked third row.
        screenkit::store()->roleBattleObject->roleLocation = 22;
        screenkit::store()->roleBattleObject->petLocation = 12;
        screenkit::store()->isHasPet = true;
    }

    // Initialised after the base class, which owns assets, and before the constructor body above,
    // which already draws through it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(FormationGoldenTest, SoloWithTheLockedRow) {
    ASSERT_NE(nullptr, open<PersonZhenXingLayer2>());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "formation_solo.png");
}

TEST_F(FormationGoldenTest, TeamOfTwo) {
    game::MTeamData team;
    game::MTeamRole* leader = team.add_memberlist();
    // 66 is the player's own role id in a fresh state, and the first member of the list leads, so
    // the page is drawn as the leader sees it.
    leader->set_rid(66);
    leader->set_name("掌门");
    leader->set_formationlocation(22);
    game::MTeamRole* member = team.add_memberlist();
    member->set_rid(700);
    member->set_name("师妹");
    // A cell of the third row, which is open to a team though locked for a player alone.
    member->set_formationlocation(31);
    member->mutable_pet()->set_model(4);
    member->mutable_pet()->set_name("白鹤");
    member->mutable_pet()->set_formationlocation(23);
    // The team is stored before the page opens, so the first rendered frame already shows it.
    screenkit::store()->setTeamData(new TeamDataObject(team));
    ASSERT_NE(nullptr, open<PersonZhenXingLayer2>());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "formation_team.png");
}

} // namespace
