// Renders the bag screen with worn pieces, and the tip of a gemmed, strengthened piece, at 1280 x 960
// with the software rasteriser and compares them with the committed references
// tests/fixtures/render/bag_screen.png and bag_equipment_tip.png (made by this renderer and checked by
// eye). The pictures are drawn here by code. Run with GAME_UPDATE_GOLDEN=1 to write them again after
// a deliberate change.

#include "records/EquipHoleObject.h"
#include "character/ShowPropScrollViewLayer.h"
#include "tests/character/BagFixture.h"
#include "tests/support/GoldenImage.h"


namespace {

using testsupport::discPicture;
using testsupport::panelPicture;

using namespace bagtest;

// The texts, colours, sizes and goods set here feed the rendered pictures, so changing one of them
// can call for new references even when the bag code is unchanged.
class BagGoldenTest : public BagTest {
protected:
    // Runs after the BagTest constructor. Names registered there, such as com_left_bg.png, are
    // registered again here with drawn pictures.
    BagGoldenTest() {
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
        // With alpha 0, clear serves as the inside of the selection mark and the quality borders,
        // so that the icon under them stays visible.
        const engine::Color4 wood(70, 50, 35, 255), gold(200, 170, 100, 255), clear(0, 0, 0, 0);
        // Alpha 240 leaves the panel slightly see-through, so what lies beneath the tip also
        // affects the reference.
        pictures.frame("com_tip_Layer_bg.png", panelPicture(480, 560, 4, engine::Color4(25, 25, 40, 240), gold));
        pictures.frame("btn_close_n.png", discPicture(50, engine::Color4(180, 40, 40, 255), 12));
        pictures.frame("btn_close_s.png", discPicture(50, engine::Color4(220, 60, 60, 255), 12));
        pictures.frame("item_lock.png", discPicture(24, engine::Color4(230, 200, 60, 255), 3));
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        pictures.file("ui/com/btn_gray_n.png", panelPicture(60, 60, 4, engine::Color4(90, 90, 90, 255), gold));
        // The strength digits: glyph d has d + 1 bars.
        pictures.file("fonts/zl_num_small.png", testsupport::digitStrip());
        pictures.frame("com_left_bg.png", panelPicture(470, 560, 4, engine::Color4(45, 35, 30, 255), gold));
        pictures.frame("com_pack_bg_left.png", panelPicture(440, 300, 2, engine::Color4(60, 45, 35, 255), wood));
        pictures.frame("com_tab_right_n.png", panelPicture(56, 90, 3, engine::Color4(90, 70, 50, 255), gold));
        pictures.frame("com_tab_right_s.png", panelPicture(56, 90, 3, engine::Color4(200, 150, 60, 255), gold));
        pictures.frame("item_selected.png", panelPicture(100, 100, 4, clear, engine::Color4(250, 240, 90, 255)));
        pictures.frame("mui_zhan_bg.png", discPicture(40, engine::Color4(220, 80, 40, 255), 3));
        pictures.frame("com_line_short.png", panelPicture(420, 4, 0, gold, gold));
        pictures.frame("com_circle_40.png", discPicture(40, engine::Color4(60, 60, 80, 255), 0));
        pictures.frame("com_circle_lock_40.png", discPicture(40, engine::Color4(90, 90, 90, 255), 8));
        // Red rises with quality from 85 at 1 to 235 at 7. The range cannot simply grow: quality 8
        // would give 260, which wraps to 4 in a std::uint8_t.
        for (int quality = 1; quality <= 7; ++quality)
            pictures.frame(
                "bag_border" + std::to_string(quality) + ".png",
                panelPicture(90, 90, 4, clear, engine::Color4(std::uint8_t(60 + quality * 25), 200, 80, 255)));
        // The discs share one size and colour, so the last argument alone tells them apart: 3 for
        // type 1, up to 13 for type 11. There is no type 10 in the list.
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            pictures.frame("box_bg_equip" + std::to_string(type) + ".png",
                           discPicture(60, engine::Color4(80, 70, 60, 255), 2 + type));
        pictures.file("ui/pack/box_bg.png", panelPicture(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        pictures.file("ui/com/box_bg.png", panelPicture(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        pictures.file("ui/pack/box_bg_lock.png",
                      panelPicture(96, 96, 4, engine::Color4(30, 30, 30, 255), engine::Color4(90, 90, 90, 255)));
        // Each icon has its own colour and last argument, so a mix-up between them shows in the
        // picture.
        pictures.file("ui/item/1.png", discPicture(80, engine::Color4(200, 60, 60, 255), 10));
        pictures.file("ui/item/2.png", discPicture(80, engine::Color4(70, 140, 220, 255), 20));
        pictures.file("ui/item/3.png", discPicture(80, engine::Color4(90, 200, 90, 255), 4));
    }

    // Fills the bag, the worn list, the strength value and the extra rows, and opens the screen
    // last so that it finds them all. The helmet in cell 0 carries the details for the tip
    // picture; the other goods vary the bag screen.
    PackLayer* dressedBag() {
        game::MGoodObj helmet = goods(0, kHelmet, 11);
        game::MEquipAttr* attributes = helmet.mutable_equipattr();
        attributes->set_strengthlevel(7);
        attributes->set_strengthprogress(40);
        // Replaces the strength of 100 that goods() gives each piece of equipment.
        attributes->set_strength(1234);
        // Two holes make two cases: the first holds gem 40500, whose item row is written further
        // down, and the second has id 0 and so no gem.
        attributes->add_holelist()->set_sysid(40500);
        attributes->add_holelist()->set_sysid(0);
        // Type 1 is the key of the first attribute row written by BagTest.
        game::MEquipAddAttr* extra = attributes->add_addattr();
        extra->set_type(1);
        extra->set_value(35);
        extra->set_star(10);
        // Cells 3, 4 and 6 to 8 stay empty between the goods, and 28 of the 48 cells lie beyond
        // the open 20. The ore is the one bound stack. Unit ids differ throughout, 11 to 15 here
        // and 21 to 24 for the worn pieces.
        setBag(20, 48,
               {helmet, goods(1, kPotion, 12, 25), goods(2, kOre, 13, 3, 1), goods(5, kRing, 14), goods(9, kBook, 15)});
        game::MGoodObj sword = goods(0, kSword, 21);
        sword.mutable_equipattr()->set_strengthlevel(10);
        // The first number of each pair is the slot, and the order of the pairs does not matter to
        // setWorn: slot 8 becomes body index 9. Six slots stay empty.
        setWorn({{8, sword}, {0, goods(0, kRing, 22)}, {9, goods(0, kFashion, 23)}, {2, goods(0, kHelmet, 24)}});
        // Four different digits, so a wrong or misplaced glyph changes the picture.
        screenkit::store()->strengthValue = 5678;
        designRow("401Item", {{"a", "40500"}, {"b", "3"}, {"c", "红宝石"}, {"e", "1"}, {"f", "12"}, {"o", "3"}});
        // Covers levels 0 to 7, the last being the helmet's own. Extend the loop if the helmet's
        // strengthening level goes up.
        for (int level = 0; level <= 7; ++level)
            designRow("903强化属性表", {{"a", std::to_string(level)}, {"d", "1"}, {"e", "70"}});
        return openBag();
    }

    // Members are initialised before the constructor body runs, wherever they stand in the class,
    // so pictures is ready for the calls above. The assets it takes belong to the base, which is
    // built earlier still.
    testsupport::GoldenPictures pictures{assets};
};

// Rendered one step after opening: openBag runs that step and the test adds no time of its own.
TEST_F(BagGoldenTest, BagScreenWithWornPiecesMatchesTheReference) {
    ASSERT_NE(nullptr, dressedBag());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "bag_screen.png");
}

TEST_F(BagGoldenTest, TipOfAGemmedStrengthenedPieceMatchesTheReference) {
    PackLayer* bag = dressedBag();
    ASSERT_NE(nullptr, bag);
    // Cell 0 holds the helmet. The tap must have opened the tip before the drag below, which would
    // otherwise act on the bag.
    tapAt(cell(bag, 0));
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag));
    // The player scrolls the description up to its gem slots.
    touch.drag(at(400.f, 300.f), at(400.f, 560.f), 8);
    // Gives the scrolled text two seconds to come to rest, so that the picture does not depend on
    // the moment it is taken.
    driver.advance(2.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "bag_equipment_tip.png");
}

} // namespace
