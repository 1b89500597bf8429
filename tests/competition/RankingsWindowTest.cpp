// The rankings as the running client reaches them: the main interface made as the game scene makes
// it, its rankings button tapped, and the tabbed window opened with the player rankings page, whose
// list request goes to the server. Also the two pictures of the card and of the player ranking,
// drawn by the software rasteriser and compared with their references.

#include "data/ConfigDataHelper.h"
#include "ui/SceneManager.h"
#include "records/FightAttObject.h"
#include "competition/NewRankPersonLayer.h"
#include "competition/RankPersonLayer.h"
#include "competition/RoleInfoLayer.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameAtlas.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "main/MainUIBtnData.h"
#include "main/MainUILayer.h"
#include "main/MainWindows.h"
#include "main/MainUIZoomButton.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/NodeQueries.h"
#include "ui/BaseTipLayer.h"
#include "ui/LeftTabLayer.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"

#include "rank.pb.h"
#include "role.pb.h"

#include <cmath>

namespace {

using cardtest::CardTest;
using cardtest::designRow;

// The pictures are made in code rather than read from disk, so the references depend on the sizes
// and colours below. The first test needs none of them; the other two draw the whole set before
// they build their screen.
class RankingsWindowTest : public CardTest {
protected:
    // The renderer is one shared object, so it is reset after each test too; otherwise what a
    // picture test left in it would carry over to whichever test runs next.
    ~RankingsWindowTest() override { engine::Renderer::shared().resetForTests(); }

    // A panel picture: a filled rectangle with a lighter border.
    engine::Image panel(int width, int height, engine::Color4 fill, engine::Color4 edge, int border = 3) {
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // With a border of 2 on a 30 pixel panel, columns 0, 1, 28 and 29 count as edge,
                // and rows likewise. A transparent fill therefore leaves just the frame, and what
                // lies beneath stays visible.
                const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
                picture.setPixel(x, y, onEdge ? edge : fill);
            }
        return picture;
    }
    // A figure picture: an ellipse body with a round head.
    engine::Image figure(int width, int height, engine::Color4 colour) {
        // All proportions follow the size. At 150 x 300 the head is a circle of radius 33 around y
        // 54 and the body an ellipse around y 186 with half axes 63 and 114, so it spans y 72 to
        // 300. The head reaches down to y 87, so the two overlap and make one shape. Pixels
        // outside both are fully transparent.
        engine::Image picture(width, height);
        const double cx = width / 2.0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double head = std::hypot(x - cx, y - height * 0.18);
                const double body = std::pow((x - cx) / (width * 0.42), 2) + std::pow((y - height * 0.62) / (height * 0.38), 2);
                picture.setPixel(x, y, head < width * 0.22 || body <= 1.0 ? colour : engine::Color4(0, 0, 0, 0));
            }
        return picture;
    }
    // Makes a picture available as a sprite frame: the PNG is written under "drawn/", loaded as a
    // texture, and a frame covering the whole of it is registered under the bare name. Screens
    // look frames up by that bare name, so the folder must not become part of it.
    void drawn(const std::string& name, const engine::Image& picture) {
        engine::Texture* texture =
            engine::TextureLibrary::shared().loadTexture(assets.write("drawn/" + name, picture.encodePng()));
        engine::FrameAtlas::shared().addFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(picture.width()), float(picture.height()))),
            name);
    }
    // Must run before the screen under test is created, so that its frames and files already exist
    // when it is built. Frames go through drawn(); pictures read by path are written straight to
    // the assets.
    void drawPictures() {
        engine::Renderer::shared().resetForTests();
        const engine::Color4 gold(220, 180, 70, 255), dark(40, 34, 30, 255);
        drawn("com_left_bg.png", panel(470, 520, engine::Color4(58, 48, 40, 255), engine::Color4(150, 120, 70, 255), 5));
        drawn("com_title_bg_short.png", panel(460, 40, engine::Color4(90, 60, 30, 255), gold));
        drawn("mui_zhan_bg.png", panel(200, 36, engine::Color4(110, 30, 30, 255), gold));
        drawn("rank_btn_1_n.png", panel(440, 62, engine::Color4(150, 110, 30, 255), gold));
        drawn("rank_btn_2_n.png", panel(440, 62, engine::Color4(120, 120, 130, 255), gold));
        drawn("rank_btn_3_n.png", panel(440, 62, engine::Color4(130, 80, 40, 255), gold));
        drawn("rank_btn_4_n.png", panel(440, 62, engine::Color4(0, 0, 0, 0), engine::Color4(90, 80, 60, 255), 2));
        drawn("rank_btn_4_s.png", panel(440, 62, engine::Color4(0, 0, 0, 0), engine::Color4(250, 230, 120, 255), 4));
        drawn("com_count_bg.png", panel(160, 40, dark, gold));
        drawn("com_married.png", panel(48, 48, engine::Color4(220, 60, 110, 255), engine::Color4(255, 200, 220, 255), 6));
        drawn("mui_job_2.png", panel(44, 44, engine::Color4(60, 120, 200, 255), engine::Color4(200, 230, 255, 255), 6));
        drawn("big_role_2_1.png", figure(150, 300, engine::Color4(80, 150, 210, 255)));
        drawn("chibangxingxiang_3.png", figure(300, 200, engine::Color4(230, 220, 120, 200)));
        // Each piece gets a slot mark and an item picture whose colour depends on its slot, so a
        // piece in the wrong cell changes the rendered picture. The colour sums fit a byte up to
        // slot 11 (red 60 + 187 = 247, blue 200 - 143 = 57); at slot 12 red would be 264 and wrap
        // to 8.
        for (const cardtest::Piece& piece : cardtest::pieces()) {
            const std::string mark = "box_bg_equip" + std::to_string(piece.slot) + ".png";
            drawn(mark, panel(30, 30, engine::Color4(0, 0, 0, 0), engine::Color4(120, 110, 90, 255), 2));
            assets.write("ui/item/" + std::to_string(piece.id) + ".png",
                  panel(64, 64, engine::Color4(std::uint8_t(60 + piece.slot * 17), 90, std::uint8_t(200 - piece.slot * 13), 255),
                        engine::Color4(240, 240, 240, 255), 4).encodePng());
        }
        // The standard text button and the digit font of fighting power.
        for (const char* name : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png"})
            assets.write(name, panel(60, 60, engine::Color4(150, 50, 40, 255), gold, 4).encodePng());
        // Ten cells of 20 x 26 pixels side by side, digit d starting at x = 20 * d. The shapes are
        // not readable numerals; they just have to differ from each other.
        engine::Image digits(200, 26);
        for (int d = 0; d < 10; ++d)
            for (int y = 3; y < 23; ++y)
                for (int x = 4; x < 16; ++x)
                    if (x < 7 || y < 6 || (y > 11 && y < 14 && d % 2) || x > 12 - d % 3)
                        digits.setPixel(20 * d + x, y, engine::Color4(255, 210, std::uint8_t(40 + 20 * d), 255));
        assets.write("fonts/zl_num_small.png", digits.encodePng());
        assets.write("ui/pack/box_bg.png", panel(90, 90, dark, engine::Color4(130, 110, 80, 255), 4).encodePng());
        // The item cells' own tip button, drawn over each piece.
        assets.write("ui/com/box_bg.png", panel(90, 90, engine::Color4(0, 0, 0, 0), engine::Color4(0, 0, 0, 0)).encodePng());
        // An opaque backdrop over the full 1280 x 960, at order -1 so that it lies below the
        // screens, which are added at positive orders.
        scene()->addChild(engine::ColorLayer::create(engine::Color4(30, 40, 50, 255), 1280.f, 960.f), -1);
    }
    // A role wearing every piece of the fixture, with wings, a ring and a guild, so each optional
    // part of the card has something to draw. The id is a parameter because a card ignores a
    // look-up reply for another role.
    static game::MRoleObj dressed(long long id) {
        game::MRoleObj target = role(id, "远方来客", {});
        for (const cardtest::Piece& piece : cardtest::pieces())
            *target.add_bodyequipdata() = goods(piece.id);
        target.set_wingmodel(3);
        target.set_ringid(46441);
        target.set_gangname("青云门");
        return target;
    }
};

TEST_F(RankingsWindowTest, TheMainInterfacesRankingsButtonOpensThePlayerRankings) {
    connect();
    // Both rows have to be in place before the main interface is made. The number 1600 ties the
    // test together: it stands in the menu row, keys the tab row, finds the button and is the
    // function id the window reports.
    designRow(MainUIBtnData::kZoomMenuTable, {{"a", "3"}, {"c", "1"}, {"d", "1600"}});
    designRow("leftTabLayerData", {{"a", "1600"}, {"c", "4_39_42_44_76"}, {"d", "0"}});
    // The game scene makes its main interface through the registered part.
    engine::Node* made = WindowRegistry::shared().createPart(MainWindows::kMainUILayerPart, nullptr, 0);
    // The registry hands back a plain node, so the cast also proves that the registered part
    // really is the main interface.
    auto* hud = dynamic_cast<MainUILayer*>(made);
    ASSERT_NE(nullptr, hud);
    SceneManager::sharedSceneManager()->addGameSceneLayer(hud, MainUILayer::kLayerTag);
    SceneManager::sharedSceneManager()->setMainUILayer(hud);
    driver.step();
    hud->changeMainUIBtnType(0);
    driver.step();
    // The menu is switched just when it is still closed, since it may already be open at this
    // point. The second that follows lets it settle before the button is looked up.
    if (!hud->zoomButton()->isOpen())
        hud->changeMusicGongNengMenu();
    driver.advance(1.f);
    MainUIBaseMenuNodeNew* button = hud->button(1600);
    ASSERT_NE(nullptr, button);
    // The node found by its id is a container; the tap has to go to the menu item inside it.
    tap(testsupport::firstNodeOfType<engine::MenuItem>(button));

    auto* window = testsupport::firstNodeOfType<TabLayer>(scene());
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(1600, window->functionId());
    auto* family = testsupport::firstNodeOfType<NewRankPersonLayer>(window);
    ASSERT_NE(nullptr, family);
    EXPECT_EQ(1, family->kind());
    const std::vector<testserver::Request> lists = sent(180, 1);
    // An ASSERT, because it leaves the test when nothing was sent and front() on an empty vector
    // would be undefined.
    ASSERT_EQ(1u, lists.size());
    game::GRank::Msg_180_1 request;
    ASSERT_TRUE(request.ParseFromString(lists.front().body));
    EXPECT_EQ(1, request.type());
    // The window's pages of one screen are registered too.
    EXPECT_TRUE(WindowRegistry::shared().hasWindow(1640));
    EXPECT_TRUE(WindowRegistry::shared().hasWindow(1650));
}

TEST_F(RankingsWindowTest, TheCardMatchesItsPicture) {
    drawPictures();
    connect();
    BaseTipLayer* frame = BaseTipLayer::create(16, kBaseTipRight, true);
    RoleInfoLayer* card = RoleInfoLayer::create(5001, 1, 0, false);
    frame->addSubLayer(card);
    // The opener's screen stands at the centre of the visible area.
    engine::Node* host = engine::Node::create();
    // Half of 1280 x 960. The frame is placed relative to this host, so moving the host shifts the
    // whole card in the picture.
    host->setPosition(640.f, 480.f);
    scene()->addChild(host, 5);
    host->addChild(frame, 800, 800);
    driver.step();
    game::GRole::Msg_20_6_ message;
    *message.mutable_target() = dressed(5001);
    // The reply names role 5001, the id the card was created with; any other id would leave the
    // card empty. It follows a step, so the card has entered the scene and is listening.
    reply(20, 6, message);
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "role_info_card.png");
}

TEST_F(RankingsWindowTest, ThePlayerRankingWithItsPanelMatchesItsPicture) {
    drawPictures();
    connect();
    RankPersonLayer* page = RankPersonLayer::create(2);
    scene()->addChild(page, 3);
    driver.step();
    game::GRank::Msg_180_1_ list;
    list.set_nextupdatetime(1);
    // Seven entries with ids 100 to 106 and strength falling from 98000 to 56000, already in
    // ranking order.
    for (int i = 0; i < 7; ++i) {
        game::MRoleObj* entry = list.add_ranklist();
        *entry = role(100 + i, "侠客" + std::to_string(i + 1));
        entry->set_strength(98000 - 7000 * i);
    }
    reply(180, 1, list);
    game::GRole::Msg_20_6_ looked;
    *looked.mutable_target() = dressed(100);
    // The panel beside the list is filled by a separate look-up reply. It carries id 100, the
    // first entry of the list, and comes after the list so that this entry exists by then.
    reply(20, 6, looked);
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "ranking_players.png");
}

} // namespace
