// Renders the mount page of a trained mount and the pet page at 1280 x 960 with the software
// rasteriser and compares them with the committed references tests/fixtures/render/mount_page.png
// and pet_page.png (made by this renderer and checked by eye). The pictures are drawn here by code. Run with
// GAME_UPDATE_GOLDEN=1 to write it again after a deliberate change.

#include "character/PetHorseInforLayer.h"
#include "character/PetInforLayer.h"
#include "horse.pb.h"
#include "records/FightAttObject.h"
#include "records/PetObject.h"
#include "tests/character/BagFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/TabLayer.h"

#include <cmath>

namespace {

using testsupport::panelPicture;

using namespace bagtest;

engine::Image disc(int size, engine::Color4 fill) {
    engine::Image picture(size, size);
    const double c = (size - 1) / 2.0, r = size / 2.0 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y, std::hypot(x - c, y - c) <= r ? fill : engine::Color4(0, 0, 0, 0));
    return picture;
}

// Both pages are drawn from the one set of texts, pictures and design rows built in the
// constructor. A change to a size, colour or text here that shows on a page therefore alters its
// frame, and the reference has to be written again with it.
class MountGoldenTest : public BagTest {
protected:
    MountGoldenTest() {
        texts({{"PetHorseInforLayer_1", "坐骑"},
               {"PetHorseInforLayer_2", "阶段"},
               {"PetHorseInforLayer_3", "攻击"},
               {"PetHorseInforLayer_4", "防御"},
               {"PetHorseInforLayer_5", "生命"},
               {"PetHorseInforLayer_6", "速度"},
               {"PetHorseInforLayer_7", "进度"},
               {"PetHorseInforLayer_8", "培养消耗礼券"},
               {"PetHorseInforLayer_9", "培养"},
               {"PetHorseInforLayer_10", "高级培养"},
               {"LeftTab_11", "属性"},
               {"LeftTab_13", "进阶"},
               {"LeftTab_29", "排行"},
               {"LeftTab_5", "技能"},
               {"LeftTab_12", "内丹"},
               {"LeftTab_30", "精修"},
               {"PetInforLayer_1", "幻化"},
               {"PetInforLayer_2", "气血"},
               {"PetInforLayer_3", "经验"},
               {"PetInforLayer_4", "资质"},
               {"PetInforLayer_5", "攻击"},
               {"PetInforLayer_6", "命中"},
               {"PetInforLayer_7", "闪避"},
               {"PetInforLayer_8", "防御"},
               {"PetInforLayer_9", "暴击"},
               {"PetInforLayer_10", "攻速"},
               {"PetInforLayer_11", "资质丹提升宠物资质"},
               {"PetInforLayer_12", "喂养"}});
        // Gold borders the panels. The clear fill is for frames laid over something else, such as
        // the selection and the item borders, so that the picture below shows through.
        const engine::Color4 gold(200, 170, 100, 255), clear(0, 0, 0, 0);
        pictures.frame("com_left_bg.png", panelPicture(470, 560, 4, engine::Color4(45, 35, 30, 255), gold));
        pictures.frame("com_line_short.png", panelPicture(420, 4, 0, gold, gold));
        pictures.frame("pet_horse_background.png", panelPicture(400, 300, 3, engine::Color4(60, 80, 60, 255), gold));
        // The number 12 is column i of the horseXingXiang row 305 below, and 305 is the model that
        // the mount test pushes.
        pictures.frame("pet_horse_model_12.png", disc(180, engine::Color4(150, 110, 70, 255)));
        pictures.frame("pet_horse_model_24501.png", disc(180, engine::Color4(90, 90, 90, 255)));
        pictures.frame("mui_zhan_bg.png", disc(40, engine::Color4(220, 80, 40, 255)));
        pictures.frame("pet_horse_arrow.png", panelPicture(40, 24, 0, gold, gold));
        pictures.frame("pro_340_yel.png", panelPicture(340, 20, 0, engine::Color4(230, 200, 40, 255), gold));
        pictures.frame("pro_340_red.png", panelPicture(340, 20, 0, engine::Color4(210, 50, 40, 255), gold));
        pictures.frame("pro_340_blu.png", panelPicture(340, 20, 0, engine::Color4(50, 110, 220, 255), gold));
        pictures.frame("pet_info_petbg.png", panelPicture(400, 340, 3, engine::Color4(40, 60, 80, 255), gold));
        // The number in this name equals the model given to the pet in the pet page test, and the
        // two have to change together.
        pictures.frame("pet_info_model_20950.png", disc(200, engine::Color4(230, 230, 220, 255)));
        pictures.frame("item_selected.png", panelPicture(100, 100, 4, clear, engine::Color4(250, 240, 90, 255)));
        pictures.file("ui/item/46310.png", disc(80, engine::Color4(200, 60, 160, 255)));
        pictures.frame("pro_340_bg.png", panelPicture(344, 24, 2, engine::Color4(30, 30, 30, 255), gold));
        pictures.frame("pet_horse_background_LeftBottom.png",
                       panelPicture(600, 200, 3, engine::Color4(50, 40, 30, 255), gold));
        // Each slot gets its own colour so that swapped slots would show: (60, 120, 170), (120,
        // 120, 120) and (180, 120, 70).
        for (int i = 1; i <= 3; ++i)
            pictures.frame("pet_horse_equip_" + std::to_string(i) + ".png",
                           disc(70, engine::Color4(std::uint8_t(60 * i), 120, std::uint8_t(220 - 50 * i), 255)));
        // Red grows with the quality from 95 to 235, which stays within a byte and keeps the five
        // borders distinct.
        for (int quality = 1; quality <= 5; ++quality)
            pictures.frame(
                "bag_border" + std::to_string(quality) + ".png",
                panelPicture(90, 90, 4, clear, engine::Color4(std::uint8_t(60 + quality * 35), 200, 80, 255)));
        pictures.frame("ico_zhan_up.png", panelPicture(16, 24, 0, engine::Color4(60, 220, 60, 255), gold));
        pictures.file("ui/com/box_bg.png", panelPicture(96, 96, 4, engine::Color4(50, 40, 30, 255), gold));
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        pictures.file("fonts/zl_num_small.png", testsupport::digitStrip());
        designRow("horseXingXiang", {{"a", "305"}, {"i", "12"}, {"k", "赤兔"}});
        // Five training rows leave a next stage for the star 3 used below. The current column then
        // reads row 3, with 36, 18, 120 and 3.5, and the next column reads row 4, with 48, 24, 160
        // and 4.5.
        for (int row = 0; row < 5; ++row)
            designRow("坐骑培养表", {{"a", std::to_string(row + 1)},
                                     {"b", "300"},
                                     {"j", std::to_string(12 * (row + 1))},
                                     {"l", std::to_string(6 * (row + 1))},
                                     {"n", std::to_string(40 * (row + 1))},
                                     {"p", std::to_string(row + 1) + ".5"}});
        designRow("401Item", {{"a", std::to_string(PetHorseInforLayer::kUpgradeItem)}, {"b", "7"}, {"n", "2"}});
        // The pills share picture 46310, so one disc is enough, while column n differs with the
        // id, being 1 for 46310.
        for (int id : PetInforLayer::kPills)
            designRow("401Item", {{"a", std::to_string(id)}, {"b", "46310"}, {"n", std::to_string(id - 46309)}});
        // This one row is for level 1, the level given to the pet below, and its column b of 100
        // stands beside an experience of 65.
        designRow("206petBaseAttr", {{"a", "1"}, {"b", "100"}});
        // Three upgrade items and six of the second pill are held. The other pills are not in the
        // bag, so the page is drawn with both held and absent pills.
        setBag(20, 48,
               {goods(2, PetHorseInforLayer::kUpgradeItem, 900, 3), goods(4, PetInforLayer::kPills[1], 901, 6)});
        setWorn({});
        // The flag is set before either test opens a window, and both tests run with it.
        store()->isHasHorse = true;
    }

    // The picture set draws into the base class's assets. The base is built first and this member
    // next, so both are ready when the constructor body runs.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(MountGoldenTest, MountPageOfATrainedMountMatchesTheReference) {
    game::GHorse::Msg_150_2_ push;
    game::MHorseObj* horse = push.mutable_horse();
    horse->set_star(3);
    horse->set_level(5);
    horse->set_exp(120);
    horse->set_strength(8642);
    horse->set_model(305);
    // Each pair is a slot type and its level. Levels 12, 27 and 85 fall into qualities 1, 2 and 5,
    // so the three slots are drawn with different borders.
    const int slots[3][2] = {{1, 12}, {4, 27}, {2, 85}};
    for (const auto& slot : slots) {
        game::MHorseForgeDataObj* entry = horse->add_forgedatalist();
        entry->set_type(slot[0]);
        entry->set_level(slot[1]);
    }
    // The push goes in before the window opens, so the page is built from the finished record and
    // needs no later redraw.
    reply(150, 2, push);
    if (TabLayer* window = TabLayer::create(1220, -1))
        SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
    driver.step();
    // Checked before the comparison, so a window that failed to open is reported as such and not
    // as a picture that differs.
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<PetHorseInforLayer>(scene()));
    testsupport::expectMatchesReference(testsupport::renderFrame(), "mount_page.png");
}

TEST_F(MountGoldenTest, PetPageMatchesTheReference) {
    store()->isHasPet = true;
    // The pet record is filled directly, without a message, so this must be done before the window
    // opens and reads it.
    PetObject* pet = store()->mainPetObject;
    pet->name = "雪狐";
    pet->level = 1;
    pet->exp = 65;
    pet->quality = 72;
    pet->strength = 3579;
    pet->model = 20950;
    FightAttObject* fight = pet->fightObj;
    // Current and full health differ, 900 of 1200, so a health bar drawn from them is three
    // quarters full and not simply complete.
    fight->hp = 900;
    fight->hpMax = 1200;
    fight->atk = 310;
    fight->hit = 95;
    fight->dodge = 40;
    fight->def = 180;
    fight->bomb = 25;
    fight->atkSpeed = 12;
    if (TabLayer* window = TabLayer::create(1210, -1))
        SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
    driver.step();
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<PetInforLayer>(scene()));
    // The frame is rendered after the driver step, once the page is in the scene, and has its own
    // reference file apart from the mount page.
    testsupport::expectMatchesReference(testsupport::renderFrame(), "pet_page.png");
}

} // namespace
