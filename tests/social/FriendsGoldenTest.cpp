// The friend list at 1280 x 960 with the software rasteriser: an online friend and two offline ones,
// the online one touched and his action popup open over the right half of the list, against the reference
// tests/fixtures/render/friend_list.png (made by this renderer and checked by eye); the pictures are
// drawn here. GAME_UPDATE_GOLDEN=1 writes it again after a deliberate change.

#include "engine/image/Image.h"
#include "engine/ui/TableCell.h"
#include "social/FriendsListLayer.h"
#include "tests/social/FriendsFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>


namespace {

using testsupport::discPicture;
using testsupport::panelPicture;

// The base constructor has already registered texts and frames when this one runs, so frames named
// in both, such as the two cell backgrounds, get their drawn pictures here. Sizes, colours and
// border widths all go into the reference image, so changing one means writing the reference
// again.
class FriendsGoldenTest : public friendstest::FriendsTest {
protected:
    FriendsGoldenTest() {
        const engine::Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("com_bottom_bg.png", panelPicture(1020, 560, 4, engine::Color4(35, 30, 28, 255), gold));
        pictures.frame("tableview_cell_bg_n.png", panelPicture(460, 120, 3, engine::Color4(60, 50, 42, 255), gold));
        pictures.frame("tableview_cell_bg_s.png",
                       panelPicture(460, 120, 3, engine::Color4(95, 75, 45, 255), engine::Color4(250, 220, 120, 255)));
        pictures.frame("com_tip_Layer_bg.png", panelPicture(460, 600, 5, engine::Color4(30, 26, 40, 240), gold));
        pictures.frame("btn_close_n.png", discPicture(50, engine::Color4(160, 50, 40, 255), 12, 4));
        pictures.frame("btn_close_s.png", discPicture(50, engine::Color4(200, 70, 50, 255), 12, 4));
        pictures.frame("mui_zhan_bg.png", panelPicture(150, 30, 2, dark, engine::Color4(220, 90, 60, 255)));
        pictures.frame("com_friendsFight_n.png", discPicture(56, engine::Color4(170, 60, 50, 255), 16, 4));
        pictures.frame("com_friendsFight_s.png", discPicture(56, engine::Color4(210, 80, 60, 255), 16, 4));
        pictures.frame("com_btn_xinxi_n.png", discPicture(44, engine::Color4(60, 120, 190, 255), 4, 4));
        pictures.frame("com_btn_xinxi_s.png", discPicture(44, engine::Color4(80, 150, 220, 255), 4, 4));
        pictures.file("ui/func/friends/friend_icon1.png", discPicture(30, engine::Color4(80, 190, 90, 255), 6, 4));
        pictures.file("ui/func/friends/friend_heart.png", discPicture(90, engine::Color4(210, 60, 110, 255), 20, 4));
        pictures.file("ui/func/friends/friend_head_1_1.png", discPicture(96, engine::Color4(200, 150, 90, 255), 24, 4));
        pictures.file("ui/func/friends/friend_head_2_2.png",
                      discPicture(96, engine::Color4(120, 160, 220, 255), 10, 4));
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        pictures.file("fonts/zl_num_small.png", testsupport::digitStrip());
    }

    // Built after the base class and before the constructor body, so it can take the inherited
    // assets and is ready for the calls above.
    testsupport::GoldenPictures pictures{assets};
};

// Ana is put into the list last but is expected in the left half of row 0, because the page lists
// online players before offline ones. Touching that half must therefore open the card of player 1.
TEST_F(FriendsGoldenTest, OnlineAndOfflineFriendsWithTheOnlineOnesCardOpen) {
    connect();
    // The key in column a equals Ana's scene id set below, which lets her card name the place from
    // column c instead of saying it is unknown.
    testsupport::designRow("CopyMap", {{"a", "13101"}, {"c", "Longmen"}});
    // Online state 2 means offline and 1 online. Bo and Di share job 2 and sex 2 while Ana has 1
    // and 1, matching the two head pictures drawn above.
    game::MFriendData bo = player(2, "Bo", 2, 28, 2);
    bo.set_job(2);
    bo.set_strength(3100);
    befriend(bo);
    game::MFriendData di = player(3, "Di", 2, 30, 2);
    di.set_job(2);
    di.set_strength(900);
    befriend(di);
    game::MFriendData ana = player(1, "Ana", 1, 41);
    ana.set_strength(5200);
    ana.set_intimacy(88);
    ana.set_sceneid(13101);
    ana.set_gangname("Jade Hall");
    befriend(ana);
    auto* list = dynamic_cast<FriendsListLayer*>(WindowRegistry::shared().createTab(FriendsListLayer::kFunctionId));
    ASSERT_NE(nullptr, list);
    page()->addChild(list);
    driver.step();

    engine::TableCell* row = list->table()->getTableView()->cellAtIndex(0);
    ASSERT_NE(nullptr, row);
    // The point is in the cell's own coordinates; x 200 lies in the left half, where the first of
    // the row's two players stands.
    tapAt(row, {200.f, 65.f});
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(list);
    ASSERT_NE(nullptr, card);
    ASSERT_EQ(1, card->roleId());
    // The card sends a request when it enters and no reply is given here, so the loading box would
    // otherwise be in the picture.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // The frame is compared at a fixed time after the touch; another time step could catch
    // anything still moving at a different point.
    driver.advance(1.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "friend_list.png");
}

} // namespace
