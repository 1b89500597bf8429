// Renders the character sheet and the fashion page with one lit card at 1280 x 960 with the
// software rasteriser and compares them with the committed references
// tests/fixtures/render/character_sheet.png and fashion_page.png (made by this renderer and checked
// by eye). The pictures are drawn here by code. Run with GAME_UPDATE_GOLDEN=1 to write them again
// after a deliberate change.

#include "character/FashionMainLayer.h"
#include "character/PersonLayer.h"
#include "records/CouplesObject.h"
#include "records/FashionObject.h"
#include "records/FightAttObject.h"
#include "records/MKVObject.h"
#include "tests/character/PersonFixture.h"
#include "tests/support/GoldenImage.h"

#include <cmath>

namespace {

using testsupport::discPicture;
using testsupport::panelPicture;

using namespace persontest;

// A standing figure: head, body and legs.
engine::Image figure(int width, int height, engine::Color4 cloth) {
    // Sizes are fractions of the picture, so one shape serves the 60 x 90 cards and the 150 x 300
    // roles. At 60 x 90 the head is a circle of radius 8.4 round y = 10.8, so it ends at 19.2,
    // just above the body, which starts below 19.8.
    engine::Image picture(width, height);
    const engine::Color4 skin(230, 190, 150, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double cx = width / 2.0;
            // A pixel that no branch below claims keeps alpha 0, so whatever lies behind the
            // figure shows round it and between its legs.
            engine::Color4 p(0, 0, 0, 0);
            // The body widens downwards: its half width grows from about 0.22 of the picture's
            // width at the top to 0.31 at 0.65 of the height, where the legs take over. The legs
            // are centred 0.1 of the width to either side of cx.
            if (std::hypot(x - cx, y - height * 0.12) < width * 0.14)
                p = skin;
            else if (y > height * 0.22 && y < height * 0.65 && std::abs(x - cx) < width * (0.18 + 0.2 * (y / double(height))))
                p = cloth;
            else if (y >= height * 0.65 && (std::abs(x - cx + width * 0.1) < width * 0.06 || std::abs(x - cx - width * 0.1) < width * 0.06))
                p = engine::Color4(60, 40, 30, 255);
            picture.setPixel(x, y, p);
        }
    return picture;
}

// Both tests draw on the pictures registered in the constructor, so the references rest on the
// colours and sizes given here. Changing a picture that a page shows means writing its reference
// again.
class PersonGoldenTest : public PersonTest {
protected:
    PersonGoldenTest() {
        const engine::Color4 gold(200, 170, 100, 255), clear(0, 0, 0, 0);
        pictures.frame("com_left_bg.png", panelPicture(470, 560, 4, engine::Color4(45, 35, 30, 255), gold));
        pictures.frame("com_line_short.png", panelPicture(420, 4, 0, gold, gold));
        pictures.frame("person_head_bg.png", discPicture(96, engine::Color4(80, 60, 50, 255), 0));
        pictures.frame("person_head_2_1.png", discPicture(80, engine::Color4(230, 190, 150, 255), 6));
        pictures.frame("icon_zhiye_2.png", discPicture(40, engine::Color4(70, 140, 220, 255), 4));
        pictures.frame("mui_zhan_bg.png", discPicture(40, engine::Color4(220, 80, 40, 255), 3));
        pictures.frame("com_btn_Up_n.png", discPicture(44, engine::Color4(90, 200, 90, 255), 10));
        pictures.frame("com_btn_Up_s.png", discPicture(44, engine::Color4(120, 230, 120, 255), 10));
        pictures.frame("pro_340_bg.png", panelPicture(340, 22, 2, engine::Color4(30, 25, 20, 255), gold));
        // The fills differ only in colour. At 336 x 18 a fill is 4 smaller each way than the 340 x
        // 22 background, which leaves a rim of 2 when it is centred.
        const struct {
            const char* name;
            engine::Color4 colour;
        } bars[] = {{"pro_340_red.png", {200, 50, 50, 255}},
                    {"pro_340_gre.png", {60, 180, 60, 255}},
                    {"pro_340_yel.png", {220, 190, 50, 255}},
                    {"pro_340_blu.png", {60, 120, 220, 255}}};
        for (const auto& bar : bars)
            pictures.frame(bar.name, panelPicture(336, 18, 0, bar.colour, bar.colour));
        // These are registered with file() under a path, while the pictures above are registered
        // with frame() under a bare frame name.
        pictures.file("ui/pack/icon_taozhuang.png", discPicture(70, engine::Color4(150, 90, 200, 255), 8));
        pictures.file("ui/pack/icon_zhuangtai.png", discPicture(70, engine::Color4(60, 170, 170, 255), 14));
        pictures.file("ui/pack/ico_jiehun.png", discPicture(70, engine::Color4(220, 90, 120, 255), 20));
        pictures.file("fonts/zl_num_small.png", testsupport::digitStrip());
        // The fashion page.
        pictures.frame("com_bottom_bg.png", panelPicture(960, 580, 4, engine::Color4(40, 32, 28, 255), gold));
        pictures.frame("fashion_bg.png", panelPicture(170, 230, 2, engine::Color4(60, 50, 70, 255), clear));
        pictures.frame("fashion_item.png", panelPicture(130, 110, 3, engine::Color4(70, 55, 45, 255), gold));
        pictures.frame("fashion_s.png", panelPicture(136, 116, 4, clear, engine::Color4(250, 240, 90, 255)));
        pictures.frame("big_role_2_1.png", figure(150, 300, engine::Color4(120, 120, 140, 255)));
        // The colour ties a card to its role picture: fashion_9001 and fashion_role_9001 are both
        // red, 9002 blue and 9003 green. A page that mixed up two ids would therefore differ
        // visibly from the reference.
        const engine::Color4 clothes[] = {{200, 60, 60, 255}, {60, 120, 200, 255}, {90, 180, 90, 255}};
        for (int i = 0; i < 3; ++i) {
            pictures.frame("fashion_" + std::to_string(9001 + i) + ".png", figure(60, 90, clothes[i]));
            pictures.frame("fashion_role_" + std::to_string(9001 + i) + ".png", figure(150, 300, clothes[i]));
        }
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        pictures.file("ui/com/btn_gray_n.png", panelPicture(60, 60, 4, engine::Color4(90, 90, 90, 255), gold));
        pictures.file("ui/com/icon_fanye_n.png", discPicture(14, engine::Color4(120, 120, 120, 255), 0));
        pictures.file("ui/com/icon_fanye_s.png", discPicture(14, engine::Color4(250, 220, 90, 255), 0));
    }

    // Being a member with an initialiser, it is built after the PersonTest base that owns assets
    // and before the constructor's body, which already uses it.
    testsupport::GoldenPictures pictures{assets};
};

// Everything the sheet shows is set before it opens, because the frame is rendered after a single
// step. The numbers are part of the reference picture, so they can't be changed on their own.
TEST_F(PersonGoldenTest, TheCharacterSheetMatchesTheReference) {
    texts({{"1110_2", "暂无"},   {"1110_4", "剑客"},   {"1110_8", "等级"},   {"1110_9", "职业"},
           {"1110_10", "生命"},  {"1110_11", "体力"},  {"1110_12", "经验"},  {"1110_13", "攻击"},
           {"1110_14", "暴击"},  {"1110_15", "防御"},  {"1110_16", "攻速"},  {"1110_17", "命中"},
           {"1110_18", "暴伤"},  {"1110_19", "闪避"},  {"1110_20", "格挡"},  {"1110_21", "称号"},
           {"1110_22", "成就"},  {"1110_23", "帮会"},  {"1110_24", "配偶"},  {"1110_25", "声望"},
           {"1110_27", "贡献"},  {"1110_28", "亲密"}});
    designRow("title", {{"a", "2"}, {"b", "小有名气"}, {"c", "4"}, {"d", "200"}});
    // The role holds title 2, and the achievement bar takes its maximum from the next title's
    // column d, so the 320 points below are measured against 500.
    designRow("title", {{"a", "3"}, {"b", "名动江湖"}, {"c", "5"}, {"d", "500"}});
    // Gives the experience bar its maximum: 7400 of 12000.
    designRow("205角色升级经验", {{"a", "30"}, {"b", "12000"}});
    RoleObject* role = screenkit::role();
    role->title = 2;
    role->achievementPoint = 320;
    role->exp = 7400;
    role->tili = 180;
    role->gangId = 3;
    role->gangName = "青城派";
    role->familyContribute = 1200;
    role->shengWang = 860;
    store()->strengthValue = 24680;
    // The partner's data also brings the marriage icon onto the sheet beside the suit and status
    // icons, which is why its picture is registered above.
    store()->couplesObject->rid = 5;
    store()->couplesObject->name = "李逍遥";
    store()->couplesObject->intimacy = 999;
    FightAttObject* fight = store()->mainAddAttObject;
    fight->hp = 3200;
    fight->hpMax = 4000;
    fight->atk = 812;
    fight->def = 455;
    fight->hit = 97;
    fight->dodge = 61;
    fight->bomb = 120;
    fight->atkSpeed = 15;
    fight->bombDamg = 150;
    fight->block = 40;
    ASSERT_NE(nullptr, open<PersonLayer>());
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "character_sheet.png");
}

TEST_F(PersonGoldenTest, TheFashionPageWithOneLitCardMatchesTheReference) {
    texts({{"FashionMain_1", "点亮加成"}, {"FashionMain_2", "穿戴"}, {"FashionMain_3", "点亮"},
           {"GangShopItem_5", "购买"}});
    designRow("attribute", {{"a", "1"}, {"b", "攻击"}});
    designRow("attribute", {{"a", "2"}, {"b", "防御"}});
    const char* names[] = {"赤焰袍", "青云衫", "碧水裙"};
    // Only the first card is lit. Its bonus list 1_30,2_12 means attribute 1 by 30 and attribute 2
    // by 12, named by the two attribute rows above.
    for (int i = 0; i < 3; ++i) {
        designRow("fashionInfo",
                  {{"a", std::to_string(9001 + i)}, {"e", names[i]}, {"f", i == 0 ? "1_30,2_12" : "2_20"}});
        auto* record = new FashionObject();
        record->fashionId = 9001 + i;
        record->lightUpState = i == 0 ? 1 : 0;
        store()->fashionArray->addObject(record);
    }
    // The bag item has the id of the second card, so that card is unlit but held, while the third
    // is neither lit nor held. The three cards thus stand in three different states.
    auto* held = new BagObject();
    held->sysId = 9002;
    held->num = 1;
    store()->bagDataArray->addObject(held);
    // The totals repeat the bonuses of the one lit card, 30 and 12, so the page's sum agrees with
    // its cards.
    for (int key : {1, 2}) {
        auto* bonus = new MKVObject();
        bonus->key = key;
        bonus->value = key == 1 ? 30 : 12;
        store()->fashionAttrArray->addObject(bonus);
    }
    // The worn fashion is the lit one, 9001.
    screenkit::role()->fashionId = 9001;
    // The page is created and added by hand here. The Retained holds its own reference until the
    // test ends, next to the one the scene takes.
    engine::Retained<FashionMainLayer> page(FashionMainLayer::create());
    ASSERT_NE(nullptr, page.get());
    scene()->addChild(page.get());
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "fashion_page.png");
}

} // namespace
