// Renders the nearby players page at 1280 x 960 with the software rasteriser: four players of the
// scene push in two rows (the second player a friend and the third selected), and compares it with
// the committed reference tests/fixtures/render/nearby_players.png, checked by eye.
// GAME_UPDATE_GOLDEN=1 writes it again.

#include "data/XDataArray.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/NearPersonLayer.h"
#include "tests/social/NearbyFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/BaseTipLayer.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"

#include "object.pb.h"

#include <gtest/gtest.h>

namespace {

class NearbyGoldenTest : public nearbytest::NearbyTest {
protected:
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(NearbyGoldenTest, TwoRowsOfPlayers) {
    game::MFriendData known;
    known.set_rid(2);
    known.set_name("P2");
    screenkit::store()->friendsList->addObject(new FriendObject(known));
    ASSERT_NE(nullptr, enterCity({}, {}));
    arrive({nearbytest::player(1, 1, 1, 5300), nearbytest::player(2, 2, 2, 14800), nearbytest::player(3, 3, 1, 920),
            nearbytest::player(4, 4, 0, 61)});
    auto* page = dynamic_cast<NearPersonLayer*>(WindowRegistry::shared().createTab(NearPersonLayer::kTabId));
    ASSERT_NE(nullptr, page);
    scene()->addChild(page, 3);
    driver.step();
    ASSERT_EQ(2u, page->numberOfCellsInTableView(nullptr));
    // The third player tapped, then the popup (on the right) closed by a touch on the left half.
    engine::TableCell* second = page->table()->getTableView()->cellAtIndex(1);
    ASSERT_NE(nullptr, second);
    const engine::Point world = second->localToWorld({265.f, 70.f});
    touch.tap(at(world.x, world.y));
    driver.step();
    ASSERT_EQ(2, page->selected());
    touch.tap(at(world.x, world.y));
    driver.step();
    ASSERT_EQ(nullptr, testsupport::firstNodeOfType<BaseTipLayer>(page));
    testsupport::expectMatchesReference(testsupport::renderFrame(), "nearby_players.png");
}

} // namespace
