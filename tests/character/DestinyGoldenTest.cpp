// Renders the destiny-stars page at 1280 x 960 with the software rasteriser: the role's ring with
// two stars, an open slot and locked slots, the bag with three stars and the draw row with the
// first icon lit; compared with tests/fixtures/render/destiny_page.png (made by this renderer and
// checked by eye). The pictures are drawn here by code. Run with GAME_UPDATE_GOLDEN=1 to write it
// again.

#include "character/PersonTianMingLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/ScreenFixture.h"
#include "tianming.pb.h"

#include <cmath>

namespace {

engine::Image disc(int size, engine::Color4 fill, engine::Color4 rim) {
    engine::Image picture(size, size);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c) / c;
            picture.setPixel(x, y, d > 1.0 ? engine::Color4(0, 0, 0, 0) : d > 0.85 ? rim : fill);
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

// The constructor supplies the pictures, texts and star rows the page needs, so the frame depends
// on the drawing done here and not on shipped artwork. A change to a size or colour here changes
// the rendered frame, and the reference has to be written again.
class DestinyGoldenTest : public testsupport::ScreenTest {
protected:
    DestinyGoldenTest() {
        texts({{"PersonTianMingLayer_1", "滑动切换"}, {"PersonTianMingLayer_2", "封灵%d级"}, {"PersonTianMingLayer_7", "%d级"}});
        pictures.frame("person_tianming_L_bg.png", block(460, 540, engine::Color4(40, 30, 50, 255)));
        pictures.frame("person_tianming_R_bg.png", block(460, 540, engine::Color4(30, 35, 45, 255)));
        pictures.frame("com_circle.png", disc(80, engine::Color4(25, 25, 30, 255), engine::Color4(200, 170, 90, 255)));
        pictures.frame("com_circle_lock.png",
                       disc(80, engine::Color4(70, 70, 70, 255), engine::Color4(120, 120, 120, 255)));
        pictures.frame("tm_5.png", disc(70, engine::Color4(230, 80, 60, 255), engine::Color4(255, 210, 120, 255)));
        // Star 6 is blue and star 5 red, so a star drawn in the wrong place changes the picture.
        pictures.frame("tm_6.png", disc(70, engine::Color4(70, 120, 230, 255), engine::Color4(170, 210, 255, 255)));
        for (int i = 1; i <= 5; ++i)
            pictures.frame("tianming_icon" + std::to_string(i) + ".png",
                           disc(60, engine::Color4(120 + 25 * i, 200, 90, 255), engine::Color4(250, 250, 250, 255)));
        // Two box pictures share a file name in different folders. Their colours differ, so the
        // frame tells which of them a box was drawn with.
        assets.write("ui/skill/box_bg.png", block(90, 90, engine::Color4(60, 50, 40, 255)).encodePng());
        assets.write("ui/com/box_bg.png", block(90, 90, engine::Color4(80, 65, 50, 255)).encodePng());
        testsupport::designRow("tianming", {{"a", "5"}, {"c", "5"}, {"d", "破军"}, {"g", "1"}});
        testsupport::designRow("tianming", {{"a", "6"}, {"c", "3"}, {"d", "贪狼"}, {"g", "1"}});
    }

    static void add(google::protobuf::RepeatedPtrField<game::MTianMObj>* list, int id, int level) {
        game::MTianMObj* star = list->Add();
        star->set_id(id);
        star->set_level(level);
    }

    // Built from the base fixture's assets, which exist by then. Member initialisers run before
    // the constructor's body, so the body can already add frames to it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(DestinyGoldenTest, StarsOpenAndLockedSlots) {
    connect();
    game::GTianMing::Msg_200_0_ state;
    add(state.mutable_tianminglist(), 6, 1);
    add(state.mutable_tianminglist(), 0, 0);
    // Id 0 above is an empty cell, so the bag has four entries but three stars, and this star
    // belongs in the third cell.
    add(state.mutable_tianminglist(), 5, 2);
    add(state.mutable_tianminglist(), 6, 4);
    // In a ring, id 1 is an open slot without a star and id 0 a locked one. The eight entries give
    // stars in slots 0 and 2, open slots at 1 and 3, and locks from 4 to 7.
    for (auto [id, level] : {std::pair{5, 3}, {1, 0}, {6, 2}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})
        add(state.mutable_roleaddattrlist(), id, level);
    for (int i = 0; i < 8; ++i)
        add(state.mutable_petaddattrlist(), 0, 0);
    for (int icon : {1, 0, 0, 0, 0})
        state.add_icolist(icon);
    state.set_changebag(1);
    state.set_changeattr(1);
    state.set_changeicon(1);
    reply(200, 0, state);
    // The state was delivered before the page is created, so the page has to draw from what is
    // already held and can't rely on hearing the push.
    PersonTianMingLayer* page = PersonTianMingLayer::create();
    ASSERT_NE(nullptr, page);
    scene()->addChild(page, 10);
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "destiny_page.png");
}

} // namespace
