// The friend list at 1280 x 960 with the software rasteriser: an online friend and two offline ones,
// the online one touched and his action popup open over the right half of the list, against the reference
// tests/fixtures/render/friend_list.png (made by this renderer and checked by eye); the pictures are
// drawn here. GAME_UPDATE_GOLDEN=1 writes it again after a deliberate change.

#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/TableCell.h"
#include "social/FriendsListLayer.h"
#include "tests/social/FriendsFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/SliderTableViewNode.h"
#include "ui/WindowRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FriendsGoldenTest : public friendstest::FriendsTest {
protected:
    FriendsGoldenTest() {
        engine::Renderer::shared().resetForTests();
        const engine::Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        drawnFrame("com_bottom_bg.png", panel(1020, 560, 4, engine::Color4(35, 30, 28, 255), gold));
        drawnFrame("tableview_cell_bg_n.png", panel(460, 120, 3, engine::Color4(60, 50, 42, 255), gold));
        drawnFrame("tableview_cell_bg_s.png",
                   panel(460, 120, 3, engine::Color4(95, 75, 45, 255), engine::Color4(250, 220, 120, 255)));
        drawnFrame("com_tip_Layer_bg.png", panel(460, 600, 5, engine::Color4(30, 26, 40, 240), gold));
        drawnFrame("btn_close_n.png", disc(50, engine::Color4(160, 50, 40, 255), 12));
        drawnFrame("btn_close_s.png", disc(50, engine::Color4(200, 70, 50, 255), 12));
        drawnFrame("mui_zhan_bg.png", panel(150, 30, 2, dark, engine::Color4(220, 90, 60, 255)));
        drawnFrame("com_friendsFight_n.png", disc(56, engine::Color4(170, 60, 50, 255), 16));
        drawnFrame("com_friendsFight_s.png", disc(56, engine::Color4(210, 80, 60, 255), 16));
        drawnFrame("com_btn_xinxi_n.png", disc(44, engine::Color4(60, 120, 190, 255), 4));
        drawnFrame("com_btn_xinxi_s.png", disc(44, engine::Color4(80, 150, 220, 255), 4));
        drawnFrame("ui/func/friends/friend_icon1.png", disc(30, engine::Color4(80, 190, 90, 255), 6));
        drawnFrame("ui/func/friends/friend_heart.png", disc(90, engine::Color4(210, 60, 110, 255), 20));
        file("ui/func/friends/friend_head_1_1.png", disc(96, engine::Color4(200, 150, 90, 255), 24));
        file("ui/func/friends/friend_head_2_2.png", disc(96, engine::Color4(120, 160, 220, 255), 10));
        file("ui/com/btn_n.png", panel(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        file("ui/com/btn_s.png", panel(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        engine::Image digits(200, 26);
        for (int d = 0; d < 10; ++d)
            for (int bar = 0; bar <= d; ++bar)
                for (int y = 3; y < 23; ++y)
                    digits.setPixel(20 * d + 1 + bar * 2 - (bar > 8 ? 1 : 0), y, engine::Color4(255, 220, 90, 255));
        file("fonts/zl_num_small.png", digits);
    }
    ~FriendsGoldenTest() override { engine::Renderer::shared().resetForTests(); }

    static engine::Image panel(int width, int height, int border, engine::Color4 fill, engine::Color4 edge) {
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
                picture.setPixel(x, y, onEdge ? edge : fill);
            }
        return picture;
    }
    // A round picture with a bar whose width tells pictures apart.
    static engine::Image disc(int size, engine::Color4 fill, int mark) {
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
                if (std::abs(x - c) <= mark && std::abs(y - c) <= 4)
                    p = engine::Color4(40, 30, 20, 255);
                picture.setPixel(x, y, p);
            }
        return picture;
    }
    void drawnFrame(const std::string& name, const engine::Image& picture) {
        engine::Texture* texture =
            engine::TextureLibrary::shared().loadTexture(assets.write("drawn/" + name, picture.encodePng()));
        engine::FrameAtlas::shared().addFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(picture.width()), float(picture.height()))),
            name);
    }
    void file(const std::string& name, const engine::Image& picture) { assets.write(name, picture.encodePng()); }
};

TEST_F(FriendsGoldenTest, OnlineAndOfflineFriendsWithTheOnlineOnesCardOpen) {
    connect();
    designrows::addRow(designrows::namedTable("CopyMap"), {{"a", "13101"}, {"c", "Longmen"}});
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
    const engine::Point left = row->localToWorld({200.f, 65.f});
    touch.tap(at(left.x, left.y));
    driver.step();
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(list);
    ASSERT_NE(nullptr, card);
    ASSERT_EQ(1, card->roleId());
    SceneManager::sharedSceneManager()->hideQuickLoading();
    driver.advance(1.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "friend_list.png");
}

} // namespace
