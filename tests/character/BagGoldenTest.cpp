// Renders the bag screen with worn pieces, and the tip of a gemmed, strengthened piece, at 1280 x 960
// with the software rasteriser and compares them with the committed references
// tests/fixtures/render/bag_screen.png and bag_equipment_tip.png (made by this renderer and checked by
// eye). The pictures are drawn here by code. Run with GAME_UPDATE_GOLDEN=1 to write them again after
// a deliberate change.

#include "records/EquipHoleObject.h"
#include "character/ShowPropScrollViewLayer.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/character/BagFixture.h"
#include "tests/support/GoldenImage.h"

#include <cmath>

namespace {

using namespace bagtest;

engine::Image panel(int width, int height, int border, engine::Color4 fill, engine::Color4 edge) {
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
            picture.setPixel(x, y, onEdge ? edge : fill);
        }
    return picture;
}

// A round icon with a mark whose width tells icons apart.
engine::Image disc(int size, engine::Color4 fill, int mark) {
    engine::Image picture(size, size);
    const double c = (size - 1) / 2.0, r = size / 2.0 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c);
            engine::Color4 p(0, 0, 0, 0);
            if (d <= r)
                p = fill;
            if (d <= r && d > r - 3)
                p = engine::Color4(240, 230, 200, 255);
            if (std::abs(x - c) <= mark && std::abs(y - c) <= 5)
                p = engine::Color4(40, 30, 20, 255);
            picture.setPixel(x, y, p);
        }
    return picture;
}

class BagGoldenTest : public BagTest {
protected:
    BagGoldenTest() {
        engine::Renderer::shared().resetForTests();
        // Texts of the property list: mark-up is written with entities.
        texts({{"ShowPropScrollViewLayer_3", "装备"},
               {"ShowPropScrollViewLayer_2", "出售"},
               {"PackRightLayer_1", "全部"},
               {"PackRightLayer_2", "装备"},
               {"PackRightLayer_3", "药品"},
               {"PackRightLayer_4", "材料"},
               {"PackRightLayer_5", "其他"},
               {"PackRightLayer_6", "整理"},
               {"PackRightLayer_7", "出售"},
               {"1120_8", "等级"},
               {"1120_9", "职业"},
               {"1120_6", "刀客"},
               {"PackShowEquipNewLayer_2", "等级:"},
               {"PackShowEquipNewLayer_3", "职业:"},
               {"PackShowEquipNewLayer_8", "通用"},
               {"PackShowEquipNewLayer_11", "基础:"},
               {"PackShowEquipNewLayer_12", "强化:"},
               {"PackShowEquipNewLayer_13", "精炼:"},
               {"PackShowEquipNewLayer_17", "附加:"},
               {"PackShowEquipNewLayer_19", "满"},
               {"PackShowEquipNewLayer_20", "%s星"},
               {"PackShowEquipNewLayer_21", "宝石:"},
               {"PackShowEquipNewLayer_22", "&lt;/cgre可镶嵌宝石&gt;"},
               {"PackShowEquipNewLayer_25", "紫装开启"},
               {"PackShowEquipNewLayer_26", "&lt;/c%s%s&gt;"},
               {"PackShowEquipNewLayer_29", "售价:"}});
        const engine::Color4 wood(70, 50, 35, 255), gold(200, 170, 100, 255), clear(0, 0, 0, 0);
        drawnFrame("com_tip_Layer_bg.png", panel(480, 560, 4, engine::Color4(25, 25, 40, 240), gold));
        drawnFrame("btn_close_n.png", disc(50, engine::Color4(180, 40, 40, 255), 12));
        drawnFrame("btn_close_s.png", disc(50, engine::Color4(220, 60, 60, 255), 12));
        drawnFrame("item_lock.png", disc(24, engine::Color4(230, 200, 60, 255), 3));
        drawnPicture("ui/com/btn_n.png", panel(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        drawnPicture("ui/com/btn_s.png", panel(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        drawnPicture("ui/com/btn_gray_n.png", panel(60, 60, 4, engine::Color4(90, 90, 90, 255), gold));
        // The strength digits: glyph d has d + 1 bars.
        engine::Image digits(200, 26);
        for (int d = 0; d < 10; ++d)
            for (int bar = 0; bar <= d; ++bar)
                for (int y = 3; y < 23; ++y)
                    digits.setPixel(20 * d + 1 + bar * 2 - (bar > 8 ? 1 : 0), y, engine::Color4(255, 220, 90, 255));
        drawnPicture("fonts/zl_num_small.png", digits);
        drawnFrame("com_left_bg.png", panel(470, 560, 4, engine::Color4(45, 35, 30, 255), gold));
        drawnFrame("com_pack_bg_left.png", panel(440, 300, 2, engine::Color4(60, 45, 35, 255), wood));
        drawnFrame("com_tab_right_n.png", panel(56, 90, 3, engine::Color4(90, 70, 50, 255), gold));
        drawnFrame("com_tab_right_s.png", panel(56, 90, 3, engine::Color4(200, 150, 60, 255), gold));
        drawnFrame("item_selected.png", panel(100, 100, 4, clear, engine::Color4(250, 240, 90, 255)));
        drawnFrame("mui_zhan_bg.png", disc(40, engine::Color4(220, 80, 40, 255), 3));
        drawnFrame("com_line_short.png", panel(420, 4, 0, gold, gold));
        drawnFrame("com_circle_40.png", disc(40, engine::Color4(60, 60, 80, 255), 0));
        drawnFrame("com_circle_lock_40.png", disc(40, engine::Color4(90, 90, 90, 255), 8));
        for (int quality = 1; quality <= 7; ++quality)
            drawnFrame("bag_border" + std::to_string(quality) + ".png",
                       panel(90, 90, 4, clear, engine::Color4(std::uint8_t(60 + quality * 25), 200, 80, 255)));
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            drawnFrame("box_bg_equip" + std::to_string(type) + ".png",
                       disc(60, engine::Color4(80, 70, 60, 255), 2 + type));
        drawnPicture("ui/pack/box_bg.png", panel(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        drawnPicture("ui/com/box_bg.png", panel(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        drawnPicture("ui/pack/box_bg_lock.png",
                     panel(96, 96, 4, engine::Color4(30, 30, 30, 255), engine::Color4(90, 90, 90, 255)));
        drawnPicture("ui/item/1.png", disc(80, engine::Color4(200, 60, 60, 255), 10));
        drawnPicture("ui/item/2.png", disc(80, engine::Color4(70, 140, 220, 255), 20));
        drawnPicture("ui/item/3.png", disc(80, engine::Color4(90, 200, 90, 255), 4));
    }
    ~BagGoldenTest() override { engine::Renderer::shared().resetForTests(); }

    void drawnFrame(const std::string& name, const engine::Image& picture) {
        engine::Texture* texture =
            engine::TextureLibrary::shared().loadTexture(assets.write("drawn/" + name, picture.encodePng()));
        engine::FrameAtlas::shared().addFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(picture.width()), float(picture.height()))),
            name);
    }
    void drawnPicture(const std::string& name, const engine::Image& picture) {
        assets.write(name, picture.encodePng());
    }

    PackLayer* dressedBag() {
        game::MGoodObj helmet = goods(0, kHelmet, 11);
        game::MEquipAttr* attributes = helmet.mutable_equipattr();
        attributes->set_strengthlevel(7);
        attributes->set_strengthprogress(40);
        attributes->set_strength(1234);
        attributes->add_holelist()->set_sysid(40500);
        attributes->add_holelist()->set_sysid(0);
        game::MEquipAddAttr* extra = attributes->add_addattr();
        extra->set_type(1);
        extra->set_value(35);
        extra->set_star(10);
        setBag(20, 48,
               {helmet, goods(1, kPotion, 12, 25), goods(2, kOre, 13, 3, 1), goods(5, kRing, 14), goods(9, kBook, 15)});
        game::MGoodObj sword = goods(0, kSword, 21);
        sword.mutable_equipattr()->set_strengthlevel(10);
        setWorn({{8, sword}, {0, goods(0, kRing, 22)}, {9, goods(0, kFashion, 23)}, {2, goods(0, kHelmet, 24)}});
        screenkit::store()->strengthValue = 5678;
        addRow(design::config()->itemArray,
               {{"a", "40500"}, {"b", "3"}, {"c", "红宝石"}, {"e", "1"}, {"f", "12"}, {"o", "3"}});
        for (int level = 0; level <= 7; ++level)
            addRow(design::config()->qianghuaAttrArray, {{"a", std::to_string(level)}, {"d", "1"}, {"e", "70"}});
        return openBag();
    }
};

TEST_F(BagGoldenTest, BagScreenWithWornPiecesMatchesTheReference) {
    ASSERT_NE(nullptr, dressedBag());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "bag_screen.png");
}

TEST_F(BagGoldenTest, TipOfAGemmedStrengthenedPieceMatchesTheReference) {
    PackLayer* bag = dressedBag();
    ASSERT_NE(nullptr, bag);
    tapAt(cell(bag, 0));
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag));
    // The player scrolls the description up to its gem slots.
    touch.drag(at(400.f, 300.f), at(400.f, 560.f), 8);
    driver.advance(2.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "bag_equipment_tip.png");
}

} // namespace
