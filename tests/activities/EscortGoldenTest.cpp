// The golden picture of the escort screen: the landscape, 20 carts on the road (the player's own
// with its title), the own-cart panel and both record strips.

#include "tests/activities/EscortFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

using namespace escorttest;
using engine::Color4;
using testsupport::discPicture;
using testsupport::panelPicture;

class DartGoldenTest : public EscortTest {
protected:
    // False keeps the base from registering its plain pictures, so the sized and coloured ones
    // below are the ones that reach the reference picture.
    DartGoldenTest() : EscortTest(false) {
        const Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("dart_bg_sky.png", panelPicture(720, 380, 1, Color4(120, 170, 220, 255), Color4(120, 170, 220, 255)));
        pictures.frame("dart_bg_mountain.png", panelPicture(716, 150, 2, Color4(90, 120, 140, 255), Color4(60, 80, 100, 255)));
        pictures.frame("dart_bg_floor.png", panelPicture(716, 210, 2, Color4(180, 150, 100, 255), Color4(120, 140, 60, 255)));
        pictures.frame("dart_bg_tree.png", panelPicture(716, 60, 2, Color4(50, 120, 50, 255), Color4(30, 80, 30, 255)));
        // One fill colour per picture index 0 to 3, so the four cart qualities can be told apart
        // in the golden picture.
        const Color4 qualities[] = {Color4(225, 225, 215, 255), Color4(80, 190, 90, 255), Color4(70, 130, 230, 255),
                                    Color4(170, 80, 220, 255)};
        for (int q = 0; q < 4; ++q)
            pictures.frame("dart_" + std::to_string(q) + "_0.png", panelPicture(120, 70, 4, qualities[q], dark));
        pictures.frame("dart_car_title.png", panelPicture(110, 24, 2, Color4(190, 60, 40, 255), gold));
        pictures.frame("dart_bottom_bg.png", panelPicture(1280, 130, 3, Color4(50, 34, 24, 255), gold));
        pictures.frame("funcbtn_btn_bg.png", discPicture(100, Color4(120, 40, 30, 255), 0, 0));
        pictures.frame("funcbtn_btn_bg_s.png", discPicture(100, Color4(160, 60, 40, 255), 0, 0));
        pictures.frame("dart_list_bg.png", discPicture(90, Color4(150, 40, 30, 255), 30));
        pictures.frame("com_num_icon.png", discPicture(30, Color4(220, 30, 30, 255), 0, 0));
        pictures.frame("dart_pro_bg.png", panelPicture(600, 30, 2, dark, gold));
        // The fill is 8 pixels smaller than its background in both directions, which leaves a
        // margin of 4 on each side. The top picture has a transparent middle, so the fill stays
        // visible beneath it.
        pictures.frame("dart_pro.png", panelPicture(592, 22, 1, Color4(240, 190, 60, 255), Color4(240, 190, 60, 255)));
        pictures.frame("dart_pro_top.png", panelPicture(600, 30, 3, Color4(0, 0, 0, 0), gold));
        pictures.frame("dart_speed1_n.png", discPicture(56, Color4(60, 150, 80, 255), 10));
        pictures.frame("dart_speed2_n.png", discPicture(56, Color4(200, 120, 30, 255), 20));
        pictures.frame("com_title_bg_short.png", panelPicture(300, 44, 2, Color4(110, 60, 25, 255), gold));
        pictures.frame("dart_infor_bg.png", panelPicture(240, 140, 3, Color4(60, 40, 28, 240), gold));
        pictures.frame("dart_bao.png", discPicture(40, Color4(60, 120, 190, 255), 6));
        pictures.frame("com_win.png", discPicture(72, Color4(60, 150, 80, 255), 14));
        pictures.frame("com_lost.png", discPicture(72, Color4(110, 110, 110, 255), 24));
        pictures.frame("com_btn_xinxi_n.png", discPicture(50, Color4(60, 120, 190, 255), 4));
    }
    // Initialised before the constructor's body runs, which is why the body can already register
    // pictures through it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(DartGoldenTest, RoadWithTwentyCartsOwnPanelAndStrips) {
    standardTables();
    DartLayer* screen = openEscort();
    ASSERT_NE(nullptr, screen);
    long seed = 7;
    // A seeded generator makes the random choices repeat on each run; it has to be set before the
    // full state, which puts the figures on the road. The lowest 8 bits of each value are dropped.
    screen->setRandom([&seed] {
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        return seed >> 8;
    });
    std::vector<game::MDeliveryDataObj> carts;
    for (int i = 0; i < 20; ++i)
        carts.push_back(cart(i == 6 ? kOwnRid : 300 + i, i % 4 + 1, 180 * i + 120, i == 11 ? 1 : 0));
    // Cart 6 is the player's: quality 6 % 4 + 1 = 3 with 180 * 6 + 120 = 1200 seconds left, two
    // thirds of the way. The others spread from 120 to 3540 seconds, all inside the 3600 of the
    // table, and cart 11 has state 1.
    carts[6].set_insurance(1);
    fullState(carts, {record("山贼", "你", 2, 0, 3, 11)}, {record("甲", "乙", 0, 1, 4, 12)});
    EXPECT_EQ(20, screen->carCount());
    // Closes the loading box so that it does not end up in the picture.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // A fixed second on the manual clock brings the moving figures to the same places in each run.
    driver.advance(1.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "escort_road.png");
}

} // namespace
