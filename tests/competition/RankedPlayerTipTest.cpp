// The ranked player's attribute tip beside the player's own values, and the item record of a
// ranked player.

#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "records/EquipAddAttrObject.h"
#include "records/EquipAttrObject.h"
#include "records/FightAttObject.h"
#include "competition/RankObject.h"
#include "competition/RankPersonTipLayer.h"
#include "records/TeamDataObject.h"
#include "engine/image/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/NodeQueries.h"
#include "ui/BaseTipLayer.h"

namespace {

using cardtest::CardTest;

// Reads the drawn tip back into one entry per attribute row, so a test can compare the whole
// column at once.
class RankedPlayerTipTest : public CardTest {
protected:
    // The arrows of the tip by row, from the height of each arrow ("" for a row without one).
    static std::vector<std::string> arrows(engine::Node* tip) {
        std::vector<std::string> rows(RankPersonTipLayer::kAttributeCount);
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(tip)) {
            // Arrows stand at x = 200; sprites elsewhere are other parts of the tip.
            if (sprite->positionX() != 200.f)
                continue;
            // Row 0 lies at y = 170 and each further row 35 lower. An arrow at y = 100 gives 70 /
            // 35 = 2, and the added half rounds to the nearest row before the cast cuts the
            // fraction off.
            const int row = static_cast<int>((170.f - sprite->positionY()) / 35.f + 0.5f);
            const std::string key = sprite->shownFrame()->texture()->key();
            rows[static_cast<std::size_t>(row)] = key.find("up") != std::string::npos ? "up" : "down";
        }
        return rows;
    }
};

TEST_F(RankedPlayerTipTest, ThePlayersColumnShowsWhereTheOtherIsAheadOrBehind) {
    FightAttObject* mine = GlobalDataHelper::sharedGlobalDataHelper()->mainAddAttObject;
    RoleObject other;
    // Row by row: the other's value and the player's; the player's column points down where the
    // other is ahead, up where the other is behind, and shows nothing where they are equal.
    other.fightAttr->hp = 500, mine->hp = 400;
    other.fightAttr->atk = 100, mine->atk = 300;
    other.fightAttr->def = 50, mine->def = 50;
    // Zero on both sides counts as equal, like the 50 and 50 above, so this row stays without an
    // arrow.
    other.fightAttr->hit = 0, mine->hit = 0;
    other.fightAttr->dodge = 7, mine->dodge = 8;
    other.fightAttr->bomb = 9, mine->bomb = 8;
    other.fightAttr->bombDamg = 1, mine->bombDamg = 1;
    other.fightAttr->block = 2, mine->block = 3;
    other.fightAttr->atkSpeed = 4, mine->atkSpeed = 3;
    // Strength differs on purpose but is not one of the nine compared rows, so the expected list
    // has no entry for it.
    other.strength = 8888;
    GlobalDataHelper::sharedGlobalDataHelper()->strengthValue = 6666;
    RankPersonTipLayer* tip = RankPersonTipLayer::create(&other);
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ((std::vector<std::string>{"down", "up", "", "", "up", "down", "", "up", "down"}), arrows(tip));
    EXPECT_NE(nullptr, byText("对方", tip));
    EXPECT_NE(nullptr, byText("500", tip));
    EXPECT_NE(nullptr, byText("400", tip));
}

TEST_F(RankedPlayerTipTest, TheGuideButtonIsOfferedOnlyWithoutATeam) {
    RoleObject other;
    RankPersonTipLayer* tip = RankPersonTipLayer::create(&other);
    BaseTipLayer* frame = BaseTipLayer::create(15, kBaseTipLeft, true);
    frame->addSubLayer(tip);
    // The tip has to be in the scene for the tap to reach its button, and it sits in a frame as it
    // would in use, because the tap is expected to close it.
    scene()->addChild(frame, 20);
    driver.step();
    std::vector<std::pair<int, int>> opened;
    // Replaces the real opening of a window with a note of its arguments. The lambda refers to the
    // local vector, so it may be called only while this test runs.
    GameHelper::sharedGameHelper()->services().fastOpenMainUIButton = [&opened](int button, int function) {
        opened.emplace_back(button, function);
    };
    tap(buttonWithText("我要变强", tip));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4100, 4140}}), opened);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<RankPersonTipLayer>(scene()));

    // The team is looked at when the tip is created, so it must be set before the second create; a
    // tip that is already open is not covered here.
    GlobalDataHelper::sharedGlobalDataHelper()->setTeamData(new TeamDataObject());
    RankPersonTipLayer* inTeam = RankPersonTipLayer::create(&other);
    EXPECT_EQ(nullptr, buttonWithText("我要变强", inTeam));
}

TEST_F(RankedPlayerTipTest, ARankObjectIsBuiltLikeABagRecordAndCopiedDeeply) {
    game::MGoodObj goods;
    goods.mutable_grid()->set_gridindex(4);
    goods.mutable_grid()->set_sysid(90005);
    // 2^32 + 77 does not fit in 32 bits. Dropping the upper half leaves 77, which the check below
    // expects.
    goods.mutable_grid()->set_unitid((1LL << 32) + 77);
    goods.mutable_grid()->set_bind(1);
    goods.mutable_grid()->set_num(1);
    goods.mutable_grid()->set_type(2);
    goods.mutable_equipattr()->set_strengthlevel(6);
    game::MEquipAddAttr* add = goods.mutable_equipattr()->add_addattr();
    add->set_type(3);
    add->set_value(120);

    RankObject record(goods);
    EXPECT_EQ(4, record.gridIndex);
    EXPECT_EQ(90005, record.sysId);
    EXPECT_EQ(77, record.unitId); // kept in 32 bits
    EXPECT_EQ(1, record.bind);
    EXPECT_EQ(1, record.num);
    EXPECT_EQ(2, record.type);
    EXPECT_TRUE(record.hasAddAtt);
    EXPECT_EQ(6, record.eaObject->strengthLevel);
    ASSERT_EQ(1, record.eaObject->addArray->count());

    // copy() hands a new object to the caller, who has to delete it; the unique_ptr does that
    // here.
    std::unique_ptr<RankObject> copy(record.copy());
    // The equipment part and the entries in its list must be separate objects. With shared ones,
    // the change to 9 below would appear in the copy too.
    ASSERT_NE(record.eaObject, copy->eaObject);
    EXPECT_EQ(6, copy->eaObject->strengthLevel);
    ASSERT_EQ(1, copy->eaObject->addArray->count());
    EXPECT_NE(record.eaObject->addArray->objectAtIndex(0), copy->eaObject->addArray->objectAtIndex(0));
    record.eaObject->strengthLevel = 9;
    EXPECT_EQ(6, copy->eaObject->strengthLevel);

    // Starts from an empty message, so the values checked afterwards can only have come from
    // copyFrom.
    RankObject plain(game::MGoodObj{});
    plain.copyFrom(copy.get());
    EXPECT_EQ(90005, plain.sysId);
    EXPECT_EQ(6, plain.eaObject->strengthLevel);
    // A null source is reported in the log and must not be dereferenced.
    plain.copyFrom(nullptr);
    EXPECT_TRUE(log.contains("RankObject::copyFrom: no record to copy from"));
}

} // namespace
