// The nearby pages over a city map written by the test: the NPCs and portals of the map (a tap walks
// there, targets an NPC and closes the window), and the other players the scene pushes brought
// (two to a row, the head fall-back, the friend mark after a 50/8, the selection across reloads).

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "records/SceneRoleObject.h"
#include "social/FriendsOperateLayer.h"
#include "social/NearPersonLayer.h"
#include "social/NearSystemLayer.h"
#include "tests/social/NearbyFixture.h"
#include "tests/support/DesignTables.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TabLayer.h"
#include "world/BigMapLayer.h"

#include "friend.pb.h"
#include "object.pb.h"

#include <string>
#include <vector>

namespace {

using nearbytest::NearbyTest;
using nearbytest::player;

class NearSystemLayerTest : public NearbyTest {
protected:
    NearSystemLayerTest() {
        // The id matches the NPC the tests place on the map; the name the page lists comes from
        // this row and not from the map file.
        testsupport::designRow("NPC", {{"a", "3001"}, {"b", "Elder"}, {"c", "1"}, {"f", "3001"}, {"g", "0"}});
    }
    // The page as the function window of page 1810 shows it, full-screen.
    NearSystemLayer* openPage() {
        // Opened through the scene manager, so that a test can see the window close by asking for
        // the full-screen layer. The page sits inside the tab layer and is therefore searched for
        // in the whole scene.
        SceneManager::sharedSceneManager()->openFullScreenLayer(TabLayer::create(NearSystemLayer::kPageId, -1), 0);
        driver.step();
        return testsupport::firstNodeOfType<NearSystemLayer>(scene());
    }
    // Taps the middle of the left half (x 265) or of the right half (x 735) of a row. A missing
    // cell fails the test but leaves only this helper; the caller runs on.
    void tapColumn(NearSystemLayer* page, unsigned row, int column) {
        engine::TableCell* cell = page->table()->getTableView()->cellAtIndex(row);
        ASSERT_NE(nullptr, cell);
        tapAt(cell, {column == 0 ? 265.f : 735.f, 70.f});
    }
};

TEST_F(NearSystemLayerTest, ATappedNpcIsTargetedAndWalkedToAndTheWindowCloses) {
    // The portal is passed first, yet the page lists NPCs before portals: entry 0 is the Elder,
    // entry 1 the portal, whose id is 0.
    BigMapLayer* city = enterCity({{1, 5, 600, 700, 13301}}, {{3001, 0, 300, 400}});
    ASSERT_NE(nullptr, city);
    NearSystemLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2u, page->entries().size());
    EXPECT_EQ("Elder", page->entries()[0].name);
    EXPECT_EQ(3001, page->entries()[0].id);
    EXPECT_EQ(0, page->entries()[1].id);
    // The two entries stand side by side, so they fill one row, with the NPC in column 0 and the
    // portal in column 1.
    EXPECT_EQ(1u, page->numberOfCellsInTableView(nullptr));
    tapColumn(page, 0, 0);
    ASSERT_NE(nullptr, city->targetNpc());
    EXPECT_EQ(3001, city->targetNpc()->getID());
    // The walk ends at the place the NPC has in the map file.
    EXPECT_TRUE(log.contains("end : x = 300, y = 400;"));
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
    // The tap has taken the page away with its window, so the page pointer must not be used from
    // here on.
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<NearSystemLayer>(scene()));
}

TEST_F(NearSystemLayerTest, APortalIsOnlyWalkedTo) {
    BigMapLayer* city = enterCity({{1, 5, 600, 700, 13301}}, {{3001, 0, 300, 400}});
    ASSERT_NE(nullptr, city);
    NearSystemLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    tapColumn(page, 0, 1);
    // The portal gives a place to walk to, 600, 700, but nothing to target.
    EXPECT_EQ(nullptr, city->targetNpc());
    EXPECT_TRUE(log.contains("end : x = 600, y = 700;"));
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
}

TEST_F(NearSystemLayerTest, NothingNearbyMeansNoThumbAndNoTableTouches) {
    ASSERT_NE(nullptr, enterCity({}, {}));
    NearSystemLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->entries().empty());
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());
    // The thumb still exists for an empty list and is only hidden.
    ASSERT_NE(nullptr, page->table()->thumb());
    EXPECT_FALSE(page->table()->thumb()->isVisible());
}

// Fixture for the page of other players, which is put straight into the scene without a window
// around it. Players have to arrive before showPage(), because the page keeps the list it was made
// with.
class NearPersonLayerTest : public NearbyTest {
protected:
    NearPersonLayer* showPage() {
        engine::Node* made = WindowRegistry::shared().createTab(NearPersonLayer::kTabId);
        auto* page = dynamic_cast<NearPersonLayer*>(made);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and null returned for the caller to assert on.
        EXPECT_NE(nullptr, page);
        if (!page)
            return nullptr;
        scene()->addChild(page, 3);
        driver.step();
        return page;
    }
    static engine::TableCell* row(NearPersonLayer* page, unsigned index) {
        return page->table()->getTableView()->cellAtIndex(index);
    }
    void tapColumn(NearPersonLayer* page, unsigned index, int column) {
        engine::TableCell* cell = row(page, index);
        ASSERT_NE(nullptr, cell);
        tapAt(cell, {column == 0 ? 265.f : 735.f, 70.f});
    }
    // The background of a half has the tag column + 2, so 2 on the left and 3 on the right. A
    // missing cell or background counts as not selected.
    static bool selectedBackground(engine::TableCell* cell, int column) {
        auto* background = cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(column + 2)) : nullptr;
        return background && background->shownFrame() == screenkit::frameNamed("tableview_cell_bg_s.png");
    }
    // Brings the friend by the server push, through the real dispatch, so the page has to react by
    // itself.
    void befriend(std::int64_t rid) {
        game::GFriend::Msg_50_8_ push;
        push.set_event2(2);
        push.set_operation(2);
        push.mutable_friend_()->set_rid(rid);
        push.mutable_friend_()->set_name("P" + std::to_string(rid));
        reply(50, 8, push);
    }
};

TEST_F(NearPersonLayerTest, ThreePlayersMakeTwoRowsWithAnInertRightHalf) {
    ASSERT_NE(nullptr, enterCity({}, {}));
    // Three players at two to a row need two rows, and the second row has only its left half
    // filled.
    arrive({player(1, 2, 2), player(2, 4, 1), player(3, 2, 0)});
    NearPersonLayer* page = showPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(3, page->playerCount());
    EXPECT_EQ(2u, page->numberOfCellsInTableView(nullptr));
    EXPECT_EQ(nullptr, byTag(NearPersonLayer::kEmptyTag, page));
    // Job 4 and sex 0 fall back to the head of job 1, sex 1; the others show their own.
    EXPECT_EQ((std::vector<std::string>{"2_2", "1_1"}), headsOf(row(page, 0)));
    EXPECT_EQ((std::vector<std::string>{"1_1"}), headsOf(row(page, 1)));
    // This half would be index 1 * 2 + 1 = 3, past the last player at index 2, so the tap selects
    // nothing and opens no card.
    tapColumn(page, 1, 1);
    EXPECT_EQ(-1, page->selected());
    // Tag 3 is the background of the right half; without a player it is not even made.
    EXPECT_EQ(nullptr, row(page, 1)->childByTag(3));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BaseTipLayer>(page));
    // A left-hand player: the frame on the right, the popup told side 1 all the same.
    tapColumn(page, 0, 0);
    auto* frame = testsupport::firstNodeOfType<BaseTipLayer>(page);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(kBaseTipRight, frame->side());
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(frame);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(1, card->side());
    // The card gets a friend record filled from the tapped player, although that player is no
    // friend.
    ASSERT_NE(nullptr, card->record());
    EXPECT_EQ(1, card->record()->rid);
    EXPECT_EQ("P1", card->record()->name);
}

TEST_F(NearPersonLayerTest, TheSelectionAndTheFriendMarkFollowTapsAndPushes) {
    ASSERT_NE(nullptr, enterCity({}, {}));
    arrive({player(1, 1, 1), player(2, 2, 2), player(3, 3, 1), player(4, 1, 2)});
    NearPersonLayer* page = showPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0u, friendMarks(row(page, 0)));
    tapColumn(page, 0, 1);
    // The index is row * 2 + column, here 0 * 2 + 1 = 1, which is the player with id 2.
    EXPECT_EQ(1, page->selected());
    auto* popup = testsupport::firstNodeOfType<BaseTipLayer>(page);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(kBaseTipLeft, popup->side()) << "a right-hand player's card opens on the left";
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(popup);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(1, card->side());
    EXPECT_EQ(2, card->roleId());
    // The popup's frame takes the next touch on the other half and closes; the one after reaches the list.
    tapColumn(page, 1, 1);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BaseTipLayer>(page));
    // The touch that closed the popup must not also select the player under it.
    EXPECT_EQ(1, page->selected());
    tapColumn(page, 1, 1);
    EXPECT_EQ(3, page->selected());
    // Moving the selection has to change two rows: the old one loses the selected frame and the
    // new one gets it.
    EXPECT_FALSE(selectedBackground(row(page, 0), 1));
    EXPECT_TRUE(selectedBackground(row(page, 1), 1));
    // A player who becomes a friend gets the mark at the push; the selection survives the reload.
    befriend(2);
    // The cell is fetched again after the push, since the reload may have replaced the one seen
    // before.
    EXPECT_EQ(1u, friendMarks(row(page, 0)));
    EXPECT_EQ(3, page->selected());
    EXPECT_FALSE(selectedBackground(row(page, 0), 1));
    EXPECT_TRUE(selectedBackground(row(page, 1), 1));
    // A player who leaves the map stays listed until the page is made again.
    leave(3);
    EXPECT_EQ(4, page->playerCount());
}

TEST_F(NearPersonLayerTest, NoPlayersShowTheEmptyPlate) {
    ASSERT_NE(nullptr, enterCity({}, {}));
    NearPersonLayer* page = showPage();
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byTag(NearPersonLayer::kEmptyTag, page));
    EXPECT_NE(nullptr, byText("附近没有玩家", page));
    // With no rows the table lets touches through, and the thumb is hidden as on the NPC page.
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());
    EXPECT_FALSE(page->table()->thumb()->isVisible());
}

// The card of a nearby player works on a friend record, so the scene's data is copied into one.
// Both cases start from a new record, so no gang is carried over from the first to the second.
TEST_F(NearPersonLayerTest, AFriendRecordOfAPlayer) {
    SceneRoleObject player;
    player.id = 77;
    player.name = "Ana";
    player.job = 2;
    player.sex = 2;
    player.level = 40;
    player.strength = 9000;
    struct Case {
        const char* gang;
        bool hasGang;
    } cases[] = {{"Sword", true}, {"", false}};
    // An empty gang name is what says that the player has no gang: "Sword" gives hasGang true, ""
    // gives false.
    for (const Case& c : cases) {
        player.gangName = c.gang;
        FriendObject record;
        // Set to values the copy must replace: a player seen on the map ends up with online 1 and
        // scene 0 whatever the record held before.
        record.online = 2;
        record.sceneId = 13101;
        NearPersonLayer::FriendObjectcopyFrom(player, record);
        EXPECT_EQ(77, record.rid);
        EXPECT_EQ("Ana", record.name);
        EXPECT_EQ(2, record.job);
        EXPECT_EQ(40, record.level);
        EXPECT_EQ(9000, record.strength);
        EXPECT_EQ(c.gang, record.gangName);
        EXPECT_EQ(c.hasGang, record.hasGang);
        EXPECT_EQ(1, record.online);
        EXPECT_EQ(0, record.sceneId);
    }
    EXPECT_TRUE(log.contains("fobj->strength = 9000"));
}

} // namespace
