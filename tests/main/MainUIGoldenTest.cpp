// Renders the main interface of a city map at 1280 x 960 with the software rasteriser and compares it
// with the committed reference picture tests/fixtures/render/main_hud_city.png (made by this renderer
// and checked by eye). The interface's atlases are drawn here by code. Run with GAME_UPDATE_GOLDEN=1
// to write the reference again after a deliberate change.
#include "engine/image/ImageDecoder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/ColorLayer.h"
#include "records/FightAttObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using testsupport::panelPicture;

using mainuitest::MainUITest;

// A round icon: a filled disc in the colour, a light rim and a darker mark in the middle whose
// width tells icons apart.
engine::Image iconPicture(int size, engine::Color4 fill, int mark) {
    engine::Image picture(size, size);
    const double c = (size - 1) / 2.0, r = size / 2.0 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c);
            engine::Color4 p(0, 0, 0, 0);
            if (d <= r)
                p = fill;
            if (d <= r && d > r - 4)
                p = engine::Color4(250, 235, 190, 255);
            if (std::abs(x - c) <= mark && std::abs(y - c) <= 6)
                p = engine::Color4(std::uint8_t(fill.r / 3), std::uint8_t(fill.g / 3), std::uint8_t(fill.b / 3), 255);
            picture.setPixel(x, y, p);
        }
    return picture;
}

class MainUIGoldenTest : public MainUITest {
protected:
    MainUIGoldenTest() {
        for (int id : mainuitest::iconIds())
            pictures.frame("funcbtn_" + std::to_string(id) + ".png", iconPicture(80, colourOf(id), 4 + id % 23));
        pictures.frame("funcbtn_0.png", iconPicture(80, engine::Color4(110, 110, 110, 255), 2));
        pictures.frame("funcbtn_btn_gongneng_n.png", iconPicture(110, engine::Color4(190, 120, 30, 255), 30));
        pictures.frame("taskPanl_progress_button.png", iconPicture(90, engine::Color4(120, 30, 30, 255), 0));
        pictures.frame("taskPanl_rightbutton_n.png",
                       panelPicture(80, 86, 4, engine::Color4(50, 70, 110, 255), engine::Color4(200, 190, 150, 255)));
        pictures.frame("taskPanl_progress.png",
                       panelPicture(800, 12, 0, engine::Color4(240, 190, 40, 255), engine::Color4(0, 0, 0, 0)));
        pictures.frame("taskPanl_progressBg.png",
                       panelPicture(820, 18, 3, engine::Color4(0, 0, 0, 0), engine::Color4(90, 60, 30, 255)));
        // The tip row: its button and the announcement icon (the announcement has not been read today).
        pictures.frame("tipbtn_bg.png", iconPicture(80, engine::Color4(60, 90, 60, 255), 6));
        pictures.frame("tipbtn_ico_mail.png", iconPicture(50, engine::Color4(230, 220, 180, 255), 10));
        // The chat preview's background and button.
        pictures.frame("chat_bg.png",
                       panelPicture(110, 20, 0, engine::Color4(20, 20, 20, 160), engine::Color4(0, 0, 0, 0)));
        pictures.frame("funcbtn_5000.png", iconPicture(80, engine::Color4(70, 130, 160, 255), 8));
        // The head panel: its plate, avatar, bars and buttons.
        pictures.frame("mui_head_bg1.png",
                       panelPicture(300, 140, 4, engine::Color4(70, 50, 40, 230), engine::Color4(200, 170, 110, 255)));
        pictures.frame("mui_role_ava_3_1.png", iconPicture(90, engine::Color4(200, 150, 120, 255), 12));
        pictures.frame("com_zhongzhanli.png", iconPicture(36, engine::Color4(230, 90, 40, 255), 3));
        pictures.frame("mui_pro_hp.png",
                       panelPicture(160, 16, 0, engine::Color4(200, 40, 40, 255), engine::Color4(0, 0, 0, 0)));
        pictures.frame("mui_pro_tili.png",
                       panelPicture(160, 16, 0, engine::Color4(60, 180, 60, 255), engine::Color4(0, 0, 0, 0)));
        pictures.frame("mui_btn_plus_n.png", iconPicture(40, engine::Color4(90, 160, 90, 255), 5));
        pictures.frame("mui_vip_n_0.png",
                       panelPicture(70, 36, 3, engine::Color4(120, 120, 120, 255), engine::Color4(220, 220, 220, 255)));
        pictures.frame("mui_cz_n.png", iconPicture(60, engine::Color4(230, 190, 40, 255), 9));
    }

    testsupport::GoldenPictures pictures{assets};
};

TEST_F(MainUIGoldenTest, CityInterfaceMatchesTheReference) {
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->mainRoleObject->level = 40;
    global->mainRoleObject->exp = 620;
    global->mainRoleObject->tili = 120;
    global->mainAddAttObject->hp = 800;
    global->mainAddAttObject->hpMax = 1000;
    global->strengthValue = 5230;
    global->serverTime = std::int64_t(1790000000) * 1000 + 3 * 60 * 1000;
    const std::string zoom = std::string(MainUIBtnData::kZoomMenuTable);
    testsupport::designRow(zoom, {{"a", "1"}, {"c", "3"}, {"d", "1100"}, {"e", "1200"}, {"f", "1300"}});
    testsupport::designRow(zoom, {{"a", "2"}, {"c", "2"}, {"d", "1400"}, {"e", "1500"}});
    scene()->addChild(engine::ColorLayer::create(engine::Color4(46, 70, 52, 255), 1280.f, 960.f), -1);
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);
    hud->setBlinkState(4200, false, 3);
    hud->updateServerTime();
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "main_hud_city.png");
}

} // namespace
